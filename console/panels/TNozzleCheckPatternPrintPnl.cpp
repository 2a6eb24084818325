/*
 * Builds the nozzle check pattern panel: the paper to use and one row with print, paper feed and
 * sheet reading buttons, the first two connected by TMaintenancePanelWiring.
 */
#include "console/panels/TNozzleCheckPatternPrintPnl.h"

TNozzleCheckPatternPrintPnl::TNozzleCheckPatternPrintPnl(QWidget* parent)
    : TItemPanel("NozzleCheckPatternPrintPnl", parent) {
    Title("Label28", tr("Nozzle check pattern print "));
    Text("Label15", tr("Click the [Print] button to print nozzle check pattern."));
    Text("Label12", tr("Use Nomal Paper (A4/Letter size)"));
    BeginRow();
    Button("NozzleCheckPatternPrintBtn", tr("Print "));
    Button("NozzleCheckPaperFeedBtn", tr("Paper feed"));
    Button("NozzleCheckReadSheetBtn", tr("Read sheet..."));
    EndRow();
    Stretch();
}
