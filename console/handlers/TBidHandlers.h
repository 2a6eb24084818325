#pragma once

#include <cstddef>

#include "commands/ResultCode.h"

class TBidWorkflow;
class TPanelControls;

// The Bi-D item's two pages in the window: the print page (items, PG selection, print, paper
// feed) and the input page (a row of check box, edit and up-down per item, PG selection, write
// and read). Each handler reads the page's controls, calls the Bi-D workflow and shows what it
// answers. The PG selection of each page is handed in: typ true for "Typ", false for "PG-".
class TBidHandlers {
public:
    TBidHandlers(TPanelControls& window, TBidWorkflow& bid);

    ResultCode BidPrintOKBtnClick(bool typ);
    ResultCode BidPrintPaperFeedBtnClick();
    // To the input page, which reads the present values of its PG selection at once.
    ResultCode BidPrintShowInputBtnClick(bool inputTyp);
    void BidInputShowPrintBtnClick();
    ResultCode BidInputOKBtnClick(bool typ);
    ResultCode BidInputCheckBtnClick(bool typ);
    ResultCode PGSelectInputRadioGrpClick(bool typ);
    void PGSelectRadioGrpClick(bool typ);
    // An edit's change handler, by the item's id: its box checked while it holds text.
    void InputEditChange(int item);

private:
    TPanelControls& window_;
    TBidWorkflow& bid_;
};
