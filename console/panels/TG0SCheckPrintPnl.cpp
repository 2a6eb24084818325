#include "console/panels/TG0SCheckPrintPnl.h"

TG0SCheckPrintPnl::TG0SCheckPrintPnl(QWidget* parent) : TItemPanel("G0SCheckPrintPnl", parent) {
    Title("A4CheckPrintTitleLbl", "A4 normal paper print ");
    Text("Label153", "Click the [Print] button to print A4 normal paper check pattern.");
    Text("Label168", "Use Normal Paper (A4/Letter size)");
    Text(nullptr, "- PW sensor adjustment");
    Text(nullptr, "- Beta pattern");
    Text(nullptr, "- Dot pattern");
    Text(nullptr, "- Waste ink pad counter value");
    Text(nullptr, "- Head ID");
    Text(nullptr, "- USB ID");
    Text(nullptr, "- Market destination");
    Text(nullptr, "- Ink quantity");
    BeginRow();
    Button("G0SCheckPrintBtn", "Print");
    Button("HowToCheckA4PatNormal", "How to check");
    EndRow();
    Stretch();
}
