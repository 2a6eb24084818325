/*
 * Builds the photo paper and glossy photo paper print page in its constructor: instructions, the
 * adjustments on the pattern, and two buttons in a row. It connects no handlers itself.
 */
#include "console/panels/TA4PhotoCheckPrintPnl.h"

TA4PhotoCheckPrintPnl::TA4PhotoCheckPrintPnl(QWidget* parent)
    : TItemPanel("A4PhotoCheckPrintPnl", parent) {
    Title("Label160", tr("A4 photo paper/glossy photo paper print "));
    Text("Label161",
         tr("Click the [Print] button to print A4 photo paper/glossy photo paper check pattern."));
    // The paper differs from the photo quality ink jet page, and the Bi-D line below names PG-
    // instead of Typ.
    Text("Label171", tr("Use Photo Paper/Glossy Photo Paper (A4/Letter size)"));
    Text(nullptr, tr("- Top margin adjustment"));
    Text(nullptr, tr("- First dot adjustment"));
    Text(nullptr, tr("- Bi-D adjustment (PG-)"));
    Text(nullptr, tr("- Accumulated pitch line"));
    BeginRow();
    Button("A4PhotoPrintBtn", tr("Print"));
    Button("HowToPhotoPaperPrint", tr("How to check"));
    EndRow();
    Stretch();
}
