#include "console/panels/TInkChargePnl.h"

TInkChargePnl::TInkChargePnl(QWidget* parent) : TItemPanel("InkChargePnl", parent) {
    Title("InkChargeTitleLbl", "Ink charge ");
    Text("InkChargeMsgLbl1", "Click the [OK] button to perform ink charge.");
    Text("Label69", "About 15% of bland-new I/C is consumed each color.");
    Text("Label71", "It takes about 70 seconds to perform this function.");
    Button("InkChargeOKBtn", "OK");
    Stretch();
}
