/*
 * Builds the ink charge panel: the expected ink use and time, then the OK button that
 * TMaintenancePanelWiring connects by the name InkChargeOKBtn.
 */
#include "console/panels/TInkChargePnl.h"

TInkChargePnl::TInkChargePnl(QWidget* parent) : TItemPanel("InkChargePnl", parent) {
    Title("InkChargeTitleLbl", tr("Ink charge "));
    Text("InkChargeMsgLbl1", tr("Click the [OK] button to perform ink charge."));
    Text("Label69", tr("About 15% of bland-new I/C is consumed each color."));
    Text("Label71", tr("It takes about 70 seconds to perform this function."));
    Button("InkChargeOKBtn", tr("OK"));
    Stretch();
}
