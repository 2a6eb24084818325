/*
 * Builds the panel of the A4 normal paper check print: the paper to use, a list of what the
 * pattern covers, and a row with the print and help buttons. Each list line is a separate label
 * without an objectName, so it cannot be looked up by name.
 */
#include "console/panels/TG0SCheckPrintPnl.h"

TG0SCheckPrintPnl::TG0SCheckPrintPnl(QWidget* parent) : TItemPanel("G0SCheckPrintPnl", parent) {
    Title("A4CheckPrintTitleLbl", tr("A4 normal paper print "));
    Text("Label153", tr("Click the [Print] button to print A4 normal paper check pattern."));
    Text("Label168", tr("Use Normal Paper (A4/Letter size)"));
    Text(nullptr, tr("- PW sensor adjustment"));
    Text(nullptr, tr("- Beta pattern"));
    Text(nullptr, tr("- Dot pattern"));
    Text(nullptr, tr("- Waste ink pad counter value"));
    Text(nullptr, tr("- Head ID"));
    Text(nullptr, tr("- USB ID"));
    Text(nullptr, tr("- Market destination"));
    Text(nullptr, tr("- Ink quantity"));
    BeginRow();
    Button("G0SCheckPrintBtn", tr("Print"));
    Button("HowToCheckA4PatNormal", tr("How to check"));
    EndRow();
    Stretch();
}
