#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "commands/ResultCode.h"

class TPBid;
class TPrintWorkflows;
class TWorkflowFrontEnd;

// The "Bi-D adjustment" item: its print page (items, PG selection, print, paper feed) and its
// input page (eight rows of check box, edit and up-down, PG selection, write and read). The PG
// selection of each page is handed in: typ true for "Typ", false for "PG-".
class TBidWorkflow {
public:
    // One combination, in the order the pages list, write and read them.
    struct TRow {
        const char* name;  // as the terminal spells it: "vsd1-black"
        uint8_t dotKind;
        uint8_t colour;  // TPBid::Black or TPBid::Color
        const char* inputBox;
        const char* edit;
        const char* upDown;
        const char* printBox;
        const char* summaryTyp;
        const char* summaryPg;  // null: ECO has no PG- value
    };
    static constexpr std::size_t RowCount = 8;
    // The PG- page has the first six rows only.
    static constexpr std::size_t PgRowCount = 6;
    static const std::array<TRow, RowCount>& Rows();
    static std::size_t RowsOf(bool typ) { return typ ? RowCount : PgRowCount; }
    // The row's value as the service record names it: "Bi-D VSD1 Black Typ".
    static std::string RecordItem(const TRow& row, bool typ);

    TBidWorkflow(TWorkflowFrontEnd& frontEnd, TPBid& bid, TPrintWorkflows& prints);

    ResultCode BidPrintOKBtnClick(bool typ);
    ResultCode BidPrintPaperFeedBtnClick();
    // To the input page, which reads the present values of its PG selection at once.
    ResultCode BidPrintShowInputBtnClick(bool inputTyp);
    void BidInputShowPrintBtnClick();
    ResultCode BidInputOKBtnClick(bool typ);
    ResultCode BidInputCheckBtnClick(bool typ);
    ResultCode PGSelectInputRadioGrpClick(bool typ);
    void PGSelectRadioGrpClick(bool typ);
    // The edit's change handler: its box checked while it holds text.
    void InputEditChange(std::size_t row);

private:
    TWorkflowFrontEnd& frontEnd_;
    TPBid& bid_;
    TPrintWorkflows& prints_;
};
