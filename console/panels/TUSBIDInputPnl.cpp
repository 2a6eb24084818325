#include "console/panels/TUSBIDInputPnl.h"

TUSBIDInputPnl::TUSBIDInputPnl(QWidget* parent) : TItemPanel("USBIDInputPnl", parent) {
    Title(nullptr, "USB ID input ");
    Text(nullptr, "Enter the Serial No. and click the [Input] button to write USB ID in EEPROM.");
    Text(nullptr, "Click the [Read] button to read the present USB ID.");
    Caption("USB ID");
    Edit("USBIDInputEdit", 10, false, "", true);
    BeginRow();
    Button("USBIDInputOKBtn", "Input");
    Button("USBIDReadOutBtn", "Read");
    EndRow();
    Stretch();
}
