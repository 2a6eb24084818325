#include "console/panels/TBidInputPnl.h"

TBidInputPnl::TBidInputPnl(QWidget* parent) : TItemPanel("BidInputPnl", parent) {
    Title("BidInputTitleLbl", "Bi-D adjustment ");
    Text("BidInputMsgLbl1",
         "Click the [Input] button to write the adjustment value of checked items.");
    Text("Label22", "The range of adjustment value is -35 to 35.");
    Text("Label172", "Please adjust with two kinds of PG.");
    BeginRow();
    Check("BidVSD1BkInputCheckBox", "VSD1 Black", false);
    UpDown("BidVSD1BkInputUpDown", Edit("BidVSD1BkInputEdit", 3, false, "0", false), -35, 35);
    EndRow();
    BeginRow();
    Check("BidVSD1CLInputCheckBox", "VSD1 Color", false);
    UpDown("BidVSD1CLInputUpDown", Edit("BidVSD1CLInputEdit", 3, false, "0", false), -35, 35);
    EndRow();
    BeginRow();
    Check("BidVSD2BkInputCheckBox", "VSD2 Black", false);
    UpDown("BidVSD2BkInputUpDown", Edit("BidVSD2BkInputEdit", 3, false, "0", false), -35, 35);
    EndRow();
    BeginRow();
    Check("BidVSD2CLInputCheckBox", "VSD2 Color", false);
    UpDown("BidVSD2CLInputUpDown", Edit("BidVSD2CLInputEdit", 3, false, "0", false), -35, 35);
    EndRow();
    BeginRow();
    Check("BidVSD3BkInputCheckBox", "VSD3 Black", false);
    UpDown("BidVSD3BkInputUpDown", Edit("BidVSD3BkInputEdit", 3, false, "0", false), -35, 35);
    EndRow();
    BeginRow();
    Check("BidVSD3CLInputCheckBox", "VSD3 Color", false);
    UpDown("BidVSD3CLInputUpDown", Edit("BidVSD3CLInputEdit", 3, false, "0", false), -35, 35);
    EndRow();
    BeginRow();
    Check("BidECOBkInputCheckBox", "ECO Black", false);
    UpDown("BidECOBkInputUpDown", Edit("BidECOBkInputEdit", 3, false, "0", false), -35, 35);
    EndRow();
    BeginRow();
    Check("BidECOCLInputCheckBox", "ECO Color", false);
    UpDown("BidECOCLInputUpDown", Edit("BidECOCLInputEdit", 3, false, "0", false), -35, 35);
    EndRow();
    RadioGroup("PGSelectInputRadioGrp", "PG selection", {"Typ", "PG-"});
    BeginRow();
    Button("BidInputOKBtn", "Input");
    Button("BidInputCheckBtn", "Read");
    Button("BidInputShowPrintBtn", "Go to print page");
    Button("BidInputHowToAdjustBtn", "How to adjust");
    EndRow();
    Stretch();
}
