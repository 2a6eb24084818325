/*
 * Builds the APG check page: a title, one instruction and the OK button.
 */
#include "console/panels/TAPGCheckPnl.h"

TAPGCheckPnl::TAPGCheckPnl(QWidget* parent) : TItemPanel("APGCheckPnl", parent) {
    Title("Label6", tr("APG check "));
    Text("Label136", tr("Click the [OK] button to perform APG check."));
    Button("APGCheckBtn", tr("OK"));
    Stretch();
}
