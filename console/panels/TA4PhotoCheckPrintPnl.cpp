#include "console/panels/TA4PhotoCheckPrintPnl.h"

TA4PhotoCheckPrintPnl::TA4PhotoCheckPrintPnl(QWidget* parent)
    : TItemPanel("A4PhotoCheckPrintPnl", parent) {
    Title("Label160", "A4 photo paper/glossy photo paper print ");
    Text("Label161",
         "Click the [Print] button to print A4 photo paper/glossy photo paper check pattern.");
    Text("Label171", "Use Photo Paper/Glossy Photo Paper (A4/Letter size)");
    Text(nullptr, "- Top margin adjustment");
    Text(nullptr, "- First dot adjustment");
    Text(nullptr, "- Bi-D adjustment (PG-)");
    Text(nullptr, "- Accumulated pitch line");
    BeginRow();
    Button("A4PhotoPrintBtn", "Print");
    Button("HowToPhotoPaperPrint", "How to check");
    EndRow();
    Stretch();
}
