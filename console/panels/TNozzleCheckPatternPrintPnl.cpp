#include "console/panels/TNozzleCheckPatternPrintPnl.h"

TNozzleCheckPatternPrintPnl::TNozzleCheckPatternPrintPnl(QWidget* parent)
    : TItemPanel("NozzleCheckPatternPrintPnl", parent) {
    Title("Label28", "Nozzle check pattern print ");
    Text("Label15", "Click the [Print] button to print nozzle check pattern.");
    Text("Label12", "Use Nomal Paper (A4/Letter size)");
    BeginRow();
    Button("NozzleCheckPatternPrintBtn", "Print ");
    Button("NozzleCheckPaperFeedBtn", "Paper feed");
    Button("NozzleCheckReadSheetBtn", "Read sheet...");
    EndRow();
    Stretch();
}
