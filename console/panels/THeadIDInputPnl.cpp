/*
 * Builds the head ID input page: an edit for the ID and buttons to write it, read it and go to the
 * print page.
 */
#include "console/panels/THeadIDInputPnl.h"

THeadIDInputPnl::THeadIDInputPnl(QWidget* parent) : TItemPanel("HeadIDInputPnl", parent) {
    Title(nullptr, tr("Head ID input "));
    Text(nullptr, tr("Enter the Head ID (15 digits) and click the [Input] button to write Head ID "
                     "in EEPROM."));
    BeginRow();
    Text(nullptr, tr("Head ID"));
    // The edit caps the entry at 15 characters but does not itself demand that many.
    Edit("HeadIDInputEdit", 15, false, "", true);
    EndRow();
    BeginRow();
    Button("HeadIDInputOKBtn", tr("Input"));
    Button("HeadIDReadBtn", tr("Read"));
    Button("HeadCheckPrintShowBtn", tr("Go to print page"));
    EndRow();
    Stretch();
}
