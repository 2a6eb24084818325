/*
 * Builds the Bi-D print page: a box per catalogue item, the PG selection and the buttons, which
 * the adjustment wiring finds by name.
 */
#include "console/panels/TBidPrintPnl.h"

#include "catalogue/TBidCatalogue.h"
#include "console/TDisplayText.h"

TBidPrintPnl::TBidPrintPnl(QWidget* parent) : TItemPanel("BidPrintPnl", parent) {
    Title("BidPrintTitleLbl", tr("Bi-D adjustment "));
    Text("BidPrintMsgLbl1",
         tr("Click the [Print] button to print Bi-D adjustment pattern of checked items."));
    // The literal is also the key for tr, so a change to its spaces would lose an existing
    // translation.
    BrokenText("BidPrintMsgLbl2",
               tr("Typ: Use Normal Paper (A4/Letter size)                          PG-: Use Photo "
                  "Paper/Glossy Photo Paper (A4/Letter size)"));
    Text("Label173", tr("Please adjust with two kinds of PG."));
    for (const TBidItemRow& row : TBidCatalogue::Rows()) {
        // Items start checked here, while those on the input page start unchecked.
        Check(row.printBox, TDisplayText::Catalogue(row.label), true);
    }
    RadioGroup("PGSelectRadioGrp", tr("PG selection"), {"Typ", "PG-"});
    BeginRow();
    Button("BidPrintOKBtn", tr("Print"));
    Button("BidPrintPaperFeedBtn", tr("Paper feed"));
    Button("BidPrintShowInputBtn", tr("Go to input page"));
    Button("BidPrintHowToAdjustBtn", tr("How to adjust"));
    EndRow();
    Stretch();
}
