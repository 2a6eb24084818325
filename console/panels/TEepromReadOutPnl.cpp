#include "console/panels/TEepromReadOutPnl.h"

#include <QPushButton>

TEepromReadOutPnl::TEepromReadOutPnl(QWidget* parent) : TItemPanel("EepromReadOutPnl", parent) {
    Title(nullptr, "Save all EEPROM data ");
    Text(nullptr, "Click the [OK] button to save all EEPROM data to file.");
    Button("EepromReadoutBtn", "OK")->setDefault(true);
    Stretch();
}
