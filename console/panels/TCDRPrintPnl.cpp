#include "console/panels/TCDRPrintPnl.h"

TCDRPrintPnl::TCDRPrintPnl(QWidget* parent) : TItemPanel("CDRPrintPnl", parent) {
    Title("Label68", "CD-R print ");
    Text("Label103", "Print CD-R check pattern with the following procedure.");
    Text("Label140", "1.Open CD/DVD Guide.");
    BrokenText("Label158", "2.Set paper (Sheet CD-R Dummy) on              CD/DVD Tray.");
    BrokenText("Label141",
               "3.Set CD/DVD Tray on CD/DVD Guide          with matching the triangle marker.");
    BrokenText("Label142", "4.Click the [OK] button to print CD-R             check pattern.");
    Text("Label165", "Use Sheet CD-R Dummy");
    BeginRow();
    Button("CDRPrintBtn", "OK");
    Button("HowToCheckCDRBtn", "How to check");
    EndRow();
    Stretch();
}
