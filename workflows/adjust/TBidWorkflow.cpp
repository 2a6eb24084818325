#include "workflows/adjust/TBidWorkflow.h"

#include <cctype>
#include <string>

#include "workflows/TWorkflowFrontEnd.h"
#include "workflows/adjust/AdjustSteps.h"
#include "workflows/print/TPrintWorkflows.h"
#include "commands/EepromMap.h"
#include "patterns/TPBid.h"

const std::array<TBidWorkflow::TRow, TBidWorkflow::RowCount>& TBidWorkflow::Rows() {
    using E = TPBid;
    static const std::array<TRow, RowCount> rows = {{
        {"vsd1-black", Eeprom::DotKindVsd1, E::Black, "BidVSD1BkInputCheckBox",
         "BidVSD1BkInputEdit", "BidVSD1BkInputUpDown", "BidVSD1BkPrnRequestCheckBox",
         "ShowBid1BkPnl", "ShowBid1BkPGPnl"},
        {"vsd1-color", Eeprom::DotKindVsd1, E::Color, "BidVSD1CLInputCheckBox",
         "BidVSD1CLInputEdit", "BidVSD1CLInputUpDown", "BidVSD1CLPrnRequestCheckBox",
         "ShowBid1ClPnl", "ShowBid1ClPGPnl"},
        {"vsd2-black", Eeprom::DotKindVsd2, E::Black, "BidVSD2BkInputCheckBox",
         "BidVSD2BkInputEdit", "BidVSD2BkInputUpDown", "BidVSD2BkPrnRequestCheckBox",
         "ShowBid2BkPnl", "ShowBid2BkPGPnl"},
        {"vsd2-color", Eeprom::DotKindVsd2, E::Color, "BidVSD2CLInputCheckBox",
         "BidVSD2CLInputEdit", "BidVSD2CLInputUpDown", "BidVSD2CLPrnRequestCheckBox",
         "ShowBid2ClPnl", "ShowBid2ClPGPnl"},
        {"vsd3-black", Eeprom::DotKindVsd3, E::Black, "BidVSD3BkInputCheckBox",
         "BidVSD3BkInputEdit", "BidVSD3BkInputUpDown", "BidVSD3BkPrnRequestCheckBox",
         "ShowBid3BkPnl", "ShowBid3BkPGPnl"},
        {"vsd3-color", Eeprom::DotKindVsd3, E::Color, "BidVSD3CLInputCheckBox",
         "BidVSD3CLInputEdit", "BidVSD3CLInputUpDown", "BidVSD3CLPrnRequestCheckBox",
         "ShowBid3ClPnl", "ShowBid3ClPGPnl"},
        {"eco-black", Eeprom::DotKindEco, E::Black, "BidECOBkInputCheckBox", "BidECOBkInputEdit",
         "BidECOBkInputUpDown", "BidECOBkPrnRequestCheckBox", "ShowBidECOBkPnl", nullptr},
        {"eco-color", Eeprom::DotKindEco, E::Color, "BidECOCLInputCheckBox", "BidECOCLInputEdit",
         "BidECOCLInputUpDown", "BidECOCLPrnRequestCheckBox", "ShowBidECOClPnl", nullptr},
    }};
    return rows;
}

std::string TBidWorkflow::RecordItem(const TRow& row, bool typ) {
    // "vsd1-black" -> "Bi-D VSD1 Black Typ"
    std::string name = row.name;
    const std::size_t dash = name.find('-');
    std::string dots = name.substr(0, dash);
    for (char& c : dots) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::string colour = name.substr(dash + 1);
    colour[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(colour[0])));
    return "Bi-D " + dots + " " + colour + (typ ? " Typ" : " PG-");
}

TBidWorkflow::TBidWorkflow(TWorkflowFrontEnd& frontEnd, TPBid& bid, TPrintWorkflows& prints)
    : frontEnd_(frontEnd), bid_(bid), prints_(prints) {}

ResultCode TBidWorkflow::BidPrintOKBtnClick(bool typ) {
    TBidItems items{};
    for (std::size_t i = 0; i < RowCount; ++i) {
        items[i] = frontEnd_.IsChecked(Rows()[i].printBox);
    }
    return prints_.BidPrint(typ, items);
}

ResultCode TBidWorkflow::BidPrintPaperFeedBtnClick() {
    return prints_.PaperFeed(TPrintWorkflows::BidFeedLines);
}

ResultCode TBidWorkflow::BidPrintShowInputBtnClick(bool inputTyp) {
    frontEnd_.ShowPanel("BidInputPnl");
    return BidInputCheckBtnClick(inputTyp);
}

void TBidWorkflow::BidInputShowPrintBtnClick() {
    frontEnd_.ShowPanel("BidPrintPnl");
}

ResultCode TBidWorkflow::BidInputOKBtnClick(bool typ) {
    TRecordScope scope(frontEnd_.Recorder(), "Bi-D input");
    const std::size_t count = RowsOf(typ);
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        any = any || frontEnd_.IsChecked(Rows()[i].inputBox);
    }
    if (!any) {
        frontEnd_.ShowStatus(StatusError, "Please select item.");
        return ResultOk;
    }
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, "Writing now...");
    if (Reported(frontEnd_, r)) {
        return r;
    }
    const uint8_t mode = typ ? TPBid::KindTyp : TPBid::KindPg;
    for (std::size_t i = 0; i < count; ++i) {
        const TRow& row = Rows()[i];
        if (!frontEnd_.IsChecked(row.inputBox)) {
            continue;
        }
        r = bid_.BidWrite(row.colour, row.dotKind, frontEnd_.EditText(row.edit), mode);
        if (Reported(frontEnd_, r)) {
            return r;
        }
        frontEnd_.Recorder().Written(RecordItem(row, typ), frontEnd_.EditText(row.edit));
    }
    r = frontEnd_.ShowStatus(StatusDoneAfterWait,
                             "The Bi-D adjustment value has been written properly.");
    if (r != ResultOk) {
        return r;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const TRow& row = Rows()[i];
        if (frontEnd_.IsChecked(row.inputBox)) {
            frontEnd_.SetSummaryValue(typ ? row.summaryTyp : row.summaryPg,
                                      frontEnd_.EditText(row.edit));
        }
    }
    return ResultOk;
}

ResultCode TBidWorkflow::BidInputCheckBtnClick(bool typ) {
    TRecordScope scope(frontEnd_.Recorder(), "Bi-D read");
    for (const TRow& row : Rows()) {
        SetCheckedEdit(frontEnd_, row.edit, row.inputBox, "");
    }
    frontEnd_.Repaint();
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, "Reading now...");
    if (Reported(frontEnd_, r)) {
        return r;
    }
    const std::size_t count = RowsOf(typ);
    std::array<std::string, RowCount> texts;
    for (std::size_t i = 0; i < count; ++i) {
        const TRow& row = Rows()[i];
        r = bid_.BidRead(row.colour, row.dotKind, texts[i], typ ? TPBid::KindTyp : TPBid::KindPg);
        if (Reported(frontEnd_, r)) {
            return r;
        }
    }
    frontEnd_.ShowStatus(StatusDone, "The Bi-D adjustment value has been read properly.");
    for (std::size_t i = 0; i < count; ++i) {
        frontEnd_.SetEditText(Rows()[i].edit, texts[i]);
        frontEnd_.Recorder().Read(RecordItem(Rows()[i], typ), texts[i]);
    }
    // Values read are not yet values to write.
    for (const TRow& row : Rows()) {
        frontEnd_.SetChecked(row.inputBox, false);
    }
    return ResultOk;
}

ResultCode TBidWorkflow::PGSelectInputRadioGrpClick(bool typ) {
    for (std::size_t i = PgRowCount; i < RowCount; ++i) {
        const TRow& row = Rows()[i];
        for (const char* control : {row.inputBox, row.edit, row.upDown}) {
            frontEnd_.SetControlEnabled(control, typ);
        }
    }
    return BidInputCheckBtnClick(typ);
}

void TBidWorkflow::PGSelectRadioGrpClick(bool typ) {
    for (std::size_t i = PgRowCount; i < RowCount; ++i) {
        frontEnd_.SetControlEnabled(Rows()[i].printBox, typ);
    }
}

void TBidWorkflow::InputEditChange(std::size_t row) {
    if (row < RowCount) {
        const TRow& r = Rows()[row];
        frontEnd_.SetChecked(r.inputBox, !frontEnd_.EditText(r.edit).empty());
    }
}
