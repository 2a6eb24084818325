#include "console/panels/TAPGCheckPnl.h"

TAPGCheckPnl::TAPGCheckPnl(QWidget* parent) : TItemPanel("APGCheckPnl", parent) {
    Title("Label6", "APG check ");
    Text("Label136", "Click the [OK] button to perform APG check.");
    Button("APGCheckBtn", "OK");
    Stretch();
}
