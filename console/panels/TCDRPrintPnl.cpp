/*
 * Builds the CD-R print page: four numbered steps, the paper to use, and a row with the OK and
 * guidance buttons.
 */
#include "console/panels/TCDRPrintPnl.h"

TCDRPrintPnl::TCDRPrintPnl(QWidget* parent) : TItemPanel("CDRPrintPnl", parent) {
    Title("Label68", tr("CD-R print "));
    Text("Label103", tr("Print CD-R check pattern with the following procedure."));
    Text("Label140", tr("1.Open CD/DVD Guide."));
    // The runs of spaces belong to the translation key, so they must match the translation files
    // exactly.
    BrokenText("Label158", tr("2.Set paper (Sheet CD-R Dummy) on              CD/DVD Tray."));
    BrokenText("Label141",
               tr("3.Set CD/DVD Tray on CD/DVD Guide          with matching the triangle marker."));
    BrokenText("Label142", tr("4.Click the [OK] button to print CD-R             check pattern."));
    Text("Label165", tr("Use Sheet CD-R Dummy"));
    BeginRow();
    Button("CDRPrintBtn", tr("OK"));
    Button("HowToCheckCDRBtn", tr("How to check"));
    EndRow();
    Stretch();
}
