#include "console/panels/TBidInputPnl.h"

#include "catalogue/TBidCatalogue.h"

TBidInputPnl::TBidInputPnl(QWidget* parent) : TItemPanel("BidInputPnl", parent) {
    Title("BidInputTitleLbl", "Bi-D adjustment ");
    Text("BidInputMsgLbl1",
         "Click the [Input] button to write the adjustment value of checked items.");
    Text("Label22", "The range of adjustment value is -35 to 35.");
    Text("Label172", "Please adjust with two kinds of PG.");
    // A row per Bi-D item of the catalogue.
    for (const TBidItemRow& row : TBidCatalogue::Rows()) {
        BeginRow();
        Check(row.inputBox, row.label, false);
        UpDown(row.upDown, Edit(row.edit, 3, false, "0", false), TBidCatalogue::ValueMin,
               TBidCatalogue::ValueMax);
        EndRow();
    }
    RadioGroup("PGSelectInputRadioGrp", "PG selection", {"Typ", "PG-"});
    BeginRow();
    Button("BidInputOKBtn", "Input");
    Button("BidInputCheckBtn", "Read");
    Button("BidInputReadSheetBtn", "Read sheet...");
    Button("BidInputShowPrintBtn", "Go to print page");
    Button("BidInputHowToAdjustBtn", "How to adjust");
    EndRow();
    Stretch();
}
