/*
 * Builds the print page of the head ID item: the contents of the head check pattern and a row of
 * buttons. HeadIDInputShowBtn leads to the input page, and THeadIDInputPnl holds the button for
 * the other direction.
 */
#include "console/panels/THeadCheckPrintPnl.h"

THeadCheckPrintPnl::THeadCheckPrintPnl(QWidget* parent) : TItemPanel("HeadCheckPrintPnl", parent) {
    Title(nullptr, tr("Print the head check pattern "));
    Text(nullptr, tr("Click the [Print] button to print the head check pattern."));
    Text(nullptr, tr("Use Normal Paper (A4/Letter size)"));
    Text(nullptr, tr("- Dot mis-alignment(Horizontal)/BendLine"));
    Text(nullptr, tr("- Nozzle Column Shift"));
    Text(nullptr, tr("- VSD2 Variable Dot"));
    BeginRow();
    Button("HeadIDInputShowBtn", tr("Go to input page"));
    Button("HeadCheckPrintBtn", tr("Print"));
    Button("HeadCheckPaperFeedBtn", tr("Paper feed"));
    EndRow();
    Stretch();
}
