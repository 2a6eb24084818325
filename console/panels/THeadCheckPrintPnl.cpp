#include "console/panels/THeadCheckPrintPnl.h"

THeadCheckPrintPnl::THeadCheckPrintPnl(QWidget* parent) : TItemPanel("HeadCheckPrintPnl", parent) {
    Title(nullptr, "Print the head check pattern ");
    Text(nullptr, "Click the [Print] button to print the head check pattern.");
    Text(nullptr, "Use Normal Paper (A4/Letter size)");
    Text(nullptr, "- Dot mis-alignment(Horizontal)/BendLine");
    Text(nullptr, "- Nozzle Column Shift");
    Text(nullptr, "- VSD2 Variable Dot");
    BeginRow();
    Button("HeadIDInputShowBtn", "Go to input page");
    Button("HeadCheckPrintBtn", "Print");
    Button("HeadCheckPaperFeedBtn", "Paper feed");
    EndRow();
    Stretch();
}
