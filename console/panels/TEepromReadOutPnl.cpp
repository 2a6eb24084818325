/*
 * Builds the panel that offers to save all EEPROM data to a file.
 */
#include "console/panels/TEepromReadOutPnl.h"

#include <QPushButton>

TEepromReadOutPnl::TEepromReadOutPnl(QWidget* parent) : TItemPanel("EepromReadOutPnl", parent) {
    Title(nullptr, tr("Save all EEPROM data "));
    Text(nullptr, tr("Click the [OK] button to save all EEPROM data to file."));
    // Button() turns autoDefault off; in a dialog, Enter presses this one because it is made the
    // default here.
    Button("EepromReadoutBtn", tr("OK"))->setDefault(true);
    Stretch();
}
