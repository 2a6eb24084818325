#include "console/panels/TEepromDataCopyPnl.h"

TEepromDataCopyPnl::TEepromDataCopyPnl(QWidget* parent) : TItemPanel("EepromDataCopyPnl", parent) {
    Title(nullptr, "EEPROM data copy ");
    Text(nullptr,
         "This function is to copy the specific EEPROM data from old main board to new one.");
    BeginGroup(nullptr, "How to use");
    Text(nullptr, "1. Click the [EEPROM data backup] button.");
    Text(nullptr, "2. Turn off the printer and replace the defective main board with new one.");
    Text(nullptr, "3. Turn on the printer and click the [Get Status] button.");
    Text(nullptr, "4. Click the [EEPROM data restore] button.");
    Text(nullptr,
         "5. Perform A4 normal paper print, A4 photo quality ink jet paper print and A4 photo "
         "paper/glossy photo paper print.");
    Text(nullptr,
         "6. Check the print patterns and perform necessary adjustments, if print result is NG.");
    EndGroup();
    BeginRow();
    Button("EepDataCopyBackUpStartPnl", "EEPROM data backup");
    Button("EepDataCopyLoadStartPnl", "EEPROM data restore");
    EndRow();
    Stretch();
}
