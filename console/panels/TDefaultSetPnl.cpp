#include "console/panels/TDefaultSetPnl.h"

TDefaultSetPnl::TDefaultSetPnl(QWidget* parent) : TItemPanel("DefaultSetPnl", parent) {
    Title(nullptr, "Market setting ");
    Text(nullptr, "Click the [OK] button to write the specific data in EEPROM.");
    Text(nullptr, "Click the [Check] button to check market and model name.");
    Text(
        nullptr,
        "Make sure to perform this function when replacing the defective main board with new one.");
    BeginRow();
    Button("DefaultSetOKBtn", "OK");
    Button("DestCheckBtn", "Check");
    EndRow();
    Stretch();
}
