#include "console/panels/THeadIDInputPnl.h"

THeadIDInputPnl::THeadIDInputPnl(QWidget* parent) : TItemPanel("HeadIDInputPnl", parent) {
    Title(nullptr, "Head ID input ");
    Text(nullptr,
         "Enter the Head ID (15 digits) and click the [Input] button to write Head ID in EEPROM.");
    BeginRow();
    Text(nullptr, "Head ID");
    Edit("HeadIDInputEdit", 15, false, "", true);
    EndRow();
    BeginRow();
    Button("HeadIDInputOKBtn", "Input");
    Button("HeadIDReadBtn", "Read");
    Button("HeadCheckPrintShowBtn", "Go to print page");
    EndRow();
    Stretch();
}
