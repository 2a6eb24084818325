#include "console/panels/TBidPrintPnl.h"

TBidPrintPnl::TBidPrintPnl(QWidget* parent) : TItemPanel("BidPrintPnl", parent) {
    Title("BidPrintTitleLbl", "Bi-D adjustment ");
    Text("BidPrintMsgLbl1",
         "Click the [Print] button to print Bi-D adjustment pattern of checked items.");
    Text("BidPrintMsgLbl2",
         "Typ: Use Normal Paper (A4/Letter size)                          PG-: Use Photo "
         "Paper/Glossy Photo Paper (A4/Letter size)");
    Text("Label173", "Please adjust with two kinds of PG.");
    Check("BidVSD1BkPrnRequestCheckBox", "VSD1 Black", true);
    Check("BidVSD1CLPrnRequestCheckBox", "VSD1 Color", true);
    Check("BidVSD2BkPrnRequestCheckBox", "VSD2 Black", true);
    Check("BidVSD2CLPrnRequestCheckBox", "VSD2 Color", true);
    Check("BidVSD3BkPrnRequestCheckBox", "VSD3 Black", true);
    Check("BidVSD3CLPrnRequestCheckBox", "VSD3 Color", true);
    Check("BidECOBkPrnRequestCheckBox", "ECO Black", true);
    Check("BidECOCLPrnRequestCheckBox", "ECO Color", true);
    RadioGroup("PGSelectRadioGrp", "PG selection", {"Typ", "PG-"});
    BeginRow();
    Button("BidPrintOKBtn", "Print");
    Button("BidPrintPaperFeedBtn", "Paper feed");
    Button("BidPrintShowInputBtn", "Go to input page");
    Button("BidPrintHowToAdjustBtn", "How to adjust");
    EndRow();
    Stretch();
}
