/*
 * Builds the market setting panel: three notes above one row with the write and check buttons.
 * Only the two buttons get an objectName, which TEepromPanelWiring looks them up by; the null
 * names leave the labels unnamed.
 */
#include "console/panels/TDefaultSetPnl.h"

TDefaultSetPnl::TDefaultSetPnl(QWidget* parent) : TItemPanel("DefaultSetPnl", parent) {
    Title(nullptr, tr("Market setting "));
    Text(nullptr, tr("Click the [OK] button to write the specific data in EEPROM."));
    Text(nullptr, tr("Click the [Check] button to check market and model name."));
    Text(nullptr, tr("Make sure to perform this function when replacing the defective main board "
                     "with new one."));
    BeginRow();
    Button("DefaultSetOKBtn", tr("OK"));
    Button("DestCheckBtn", tr("Check"));
    EndRow();
    Stretch();
}
