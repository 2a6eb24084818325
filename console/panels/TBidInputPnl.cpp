/*
 * Builds the Bi-D input page: one row per catalogue item with a box, an edit and an up-down, then
 * the PG selection and the buttons. The adjustment wiring later finds these controls by name, so a
 * name changed here must change there or in the catalogue too.
 */
#include "console/panels/TBidInputPnl.h"

#include "catalogue/TBidCatalogue.h"
#include "console/TDisplayText.h"

TBidInputPnl::TBidInputPnl(QWidget* parent) : TItemPanel("BidInputPnl", parent) {
    Title("BidInputTitleLbl", tr("Bi-D adjustment "));
    Text("BidInputMsgLbl1",
         tr("Click the [Input] button to write the adjustment value of checked items."));
    Text("Label22", tr("The range of adjustment value is -35 to 35."));
    Text("Label172", tr("Please adjust with two kinds of PG."));
    // A row per Bi-D item of the catalogue.
    for (const TBidItemRow& row : TBidCatalogue::Rows()) {
        BeginRow();
        Check(row.inputBox, TDisplayText::Catalogue(row.label), false);
        // Edit returns the new edit, which the up-down is then tied to, with the catalogue's
        // limits.
        UpDown(row.upDown, Edit(row.edit, 3, false, "0", false), TBidCatalogue::ValueMin,
               TBidCatalogue::ValueMax);
        EndRow();
    }
    // "Typ" must stay first, because the wiring takes the first button as Typ.
    RadioGroup("PGSelectInputRadioGrp", tr("PG selection"), {"Typ", "PG-"});
    BeginRow();
    Button("BidInputOKBtn", tr("Input"));
    Button("BidInputCheckBtn", tr("Read"));
    Button("BidInputReadSheetBtn", tr("Read sheet..."));
    Button("BidInputShowPrintBtn", tr("Go to print page"));
    Button("BidInputHowToAdjustBtn", tr("How to adjust"));
    EndRow();
    Stretch();
}
