/*
 * Builds the EEPROM data copy panel: a boxed list of the steps around a main board replacement,
 * then one row with the backup and restore buttons. It only lays out the controls;
 * TEepromPanelWiring connects the clicks.
 */
#include "console/panels/TEepromDataCopyPnl.h"

TEepromDataCopyPnl::TEepromDataCopyPnl(QWidget* parent) : TItemPanel("EepromDataCopyPnl", parent) {
    Title(nullptr, tr("EEPROM data copy "));
    Text(nullptr,
         tr("This function is to copy the specific EEPROM data from old main board to new one."));
    BeginGroup(nullptr, tr("How to use"));
    Text(nullptr, tr("1. Click the [EEPROM data backup] button."));
    Text(nullptr, tr("2. Turn off the printer and replace the defective main board with new one."));
    Text(nullptr, tr("3. Turn on the printer and click the [Get Status] button."));
    Text(nullptr, tr("4. Click the [EEPROM data restore] button."));
    Text(nullptr,
         tr("5. Perform A4 normal paper print, A4 photo quality ink jet paper print and A4 photo "
            "paper/glossy photo paper print."));
    Text(nullptr, tr("6. Check the print patterns and perform necessary adjustments, if print "
                     "result is NG."));
    EndGroup();
    BeginRow();
    // The names end in Pnl but belong to push buttons. TEepromPanelWiring uses them for both the
    // click and the hand cursor, so a change here must be made there too.
    Button("EepDataCopyBackUpStartPnl", tr("EEPROM data backup"));
    Button("EepDataCopyLoadStartPnl", tr("EEPROM data restore"));
    EndRow();
    Stretch();
}
