#include "console/panels/TBidPrintPnl.h"

#include "catalogue/TBidCatalogue.h"

TBidPrintPnl::TBidPrintPnl(QWidget* parent) : TItemPanel("BidPrintPnl", parent) {
    Title("BidPrintTitleLbl", "Bi-D adjustment ");
    Text("BidPrintMsgLbl1",
         "Click the [Print] button to print Bi-D adjustment pattern of checked items.");
    BrokenText("BidPrintMsgLbl2",
               "Typ: Use Normal Paper (A4/Letter size)                          PG-: Use Photo "
               "Paper/Glossy Photo Paper (A4/Letter size)");
    Text("Label173", "Please adjust with two kinds of PG.");
    for (const TBidItemRow& row : TBidCatalogue::Rows()) {
        Check(row.printBox, row.label, true);
    }
    RadioGroup("PGSelectRadioGrp", "PG selection", {"Typ", "PG-"});
    BeginRow();
    Button("BidPrintOKBtn", "Print");
    Button("BidPrintPaperFeedBtn", "Paper feed");
    Button("BidPrintShowInputBtn", "Go to input page");
    Button("BidPrintHowToAdjustBtn", "How to adjust");
    EndRow();
    Stretch();
}
