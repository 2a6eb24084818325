#include "console/panels/TA4CheckPrintPnl.h"

TA4CheckPrintPnl::TA4CheckPrintPnl(QWidget* parent) : TItemPanel("A4CheckPrintPnl", parent) {
    Title("Label120", "A4 photo quality ink jet paper print ");
    Text("Label116",
         "Click the [Print] button to print A4 photo quality ink jet paper check pattern.");
    Text("Label170", "Use Photo Quality Ink Jet Paper (A4/Letter size)");
    Text(nullptr, "- Top margin adjustment");
    Text(nullptr, "- First dot adjustment");
    Text(nullptr, "- Head angular adjustment");
    Text(nullptr, "- Bi-D adjustment (Typ)");
    Text(nullptr, "- Accumulated pitch line");
    BeginRow();
    Button("A4PrintBtn", "Print");
    Button("HowToCheckA4Pat", "How to check");
    EndRow();
    Stretch();
}
