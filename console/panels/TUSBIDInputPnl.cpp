/*
 * Lays out the USB ID page: instructions, one edit and a row with the Input and Read buttons.
 * Title and instructions pass nullptr where the controls pass a name.
 */
#include "console/panels/TUSBIDInputPnl.h"

TUSBIDInputPnl::TUSBIDInputPnl(QWidget* parent) : TItemPanel("USBIDInputPnl", parent) {
    Title(nullptr, tr("USB ID input "));
    Text(nullptr,
         tr("Enter the Serial No. and click the [Input] button to write USB ID in EEPROM."));
    Text(nullptr, tr("Click the [Read] button to read the present USB ID."));
    Caption(tr("USB ID"));
    Edit("USBIDInputEdit", 10, false, "", true);
    BeginRow();
    Button("USBIDInputOKBtn", tr("Input"));
    Button("USBIDReadOutBtn", tr("Read"));
    EndRow();
    Stretch();
}
