/*
 * Builds the head cleaning panel from the pieces of TItemPanel; TMaintenancePanelWiring finds its
 * OK button by the name CleaningOKBtn.
 */
#include "console/panels/TCleaningPnl.h"

TCleaningPnl::TCleaningPnl(QWidget* parent) : TItemPanel("CleaningPnl", parent) {
    Title("CleaningTitleLbl", tr("Head cleaning "));
    Text("CleaningMsgLbl1", tr("Click the [OK] button to perform head cleaning."));
    Text("Label63", tr("About 7% of bland-new I/C is consumed each color."));
    Text("Label76", tr("It takes about 41 seconds to perform this function."));
    Button("CleaningOKBtn", tr("OK"));
    Stretch();
}
