/*
 * Builds the A4 photo quality ink jet paper print page in its constructor: instructions, the list
 * of adjustments on the pattern, and a row with the print and guidance buttons. It holds no state
 * and connects no handlers itself.
 */
#include "console/panels/TA4CheckPrintPnl.h"

TA4CheckPrintPnl::TA4CheckPrintPnl(QWidget* parent) : TItemPanel("A4CheckPrintPnl", parent) {
    Title("Label120", tr("A4 photo quality ink jet paper print "));
    Text("Label116",
         tr("Click the [Print] button to print A4 photo quality ink jet paper check pattern."));
    Text("Label170", tr("Use Photo Quality Ink Jet Paper (A4/Letter size)"));
    // These list lines get nullptr for a name, so they cannot be looked up by one.
    Text(nullptr, tr("- Top margin adjustment"));
    Text(nullptr, tr("- First dot adjustment"));
    Text(nullptr, tr("- Head angular adjustment"));
    Text(nullptr, tr("- Bi-D adjustment (Typ)"));
    Text(nullptr, tr("- Accumulated pitch line"));
    BeginRow();
    Button("A4PrintBtn", tr("Print"));
    Button("HowToCheckA4Pat", tr("How to check"));
    EndRow();
    Stretch();
}
