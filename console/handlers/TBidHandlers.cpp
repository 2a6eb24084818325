/*
 * Connects the Bi-D print and input pages to the workflow, with the catalogue's rows naming the
 * controls of each item. Ticked boxes choose what is printed or written. Reading clears the input
 * page, fills in the values found and leaves the boxes unticked, so a value is written only once
 * its box is ticked again. Changing an edit sets its box to match.
 */
#include "console/handlers/TBidHandlers.h"

#include <vector>

#include "catalogue/TBidCatalogue.h"
#include "console/TPanelControls.h"
#include "workflows/adjust/TBidWorkflow.h"

TBidHandlers::TBidHandlers(TPanelControls& window, TBidWorkflow& bid)
    : window_(window), bid_(bid) {}

ResultCode TBidHandlers::BidPrintOKBtnClick(bool typ) {
    std::vector<int> items;
    for (const TBidItemRow& row : TBidCatalogue::Rows()) {
        if (window_.IsChecked(row.printBox)) {
            items.push_back(row.id);
        }
    }
    return bid_.Print(typ, items);
}

ResultCode TBidHandlers::BidPrintPaperFeedBtnClick() {
    return bid_.PaperFeed();
}

ResultCode TBidHandlers::BidPrintShowInputBtnClick(bool inputTyp) {
    window_.ShowPanel("BidInputPnl");
    // Reads at once, so the page does not open with values left from an earlier showing.
    return BidInputCheckBtnClick(inputTyp);
}

void TBidHandlers::BidInputShowPrintBtnClick() {
    window_.ShowPanel("BidPrintPnl");
}

ResultCode TBidHandlers::BidInputOKBtnClick(bool typ) {
    std::vector<TBidValue> values;
    // Goes through the workflow's items for this typ, not all rows, so a box ticked on a row
    // outside them is ignored.
    for (const TBidItemRow* row : bid_.Items(typ)) {
        if (window_.IsChecked(row->inputBox)) {
            values.push_back({row->id, window_.EditText(row->edit)});
        }
    }
    std::vector<TBidWritten> written;
    const ResultCode r = bid_.Write(typ, values, written);
    // A failed write leaves the whole summary as it was, whatever outcomes were filled in.
    if (r != ResultOk) {
        return r;
    }
    for (const TBidWritten& w : written) {
        const TBidItemRow* row = TBidCatalogue::Find(w.item);
        // An overall ResultOk does not mean that each item was written, so the outcome is checked
        // per item. The typ picks which of the row's two summary panels is set.
        if (w.outcome == TWriteOutcome::Written) {
            window_.SetSummaryValue(typ ? row->summaryTyp : row->summaryPg,
                                    window_.EditText(row->edit));
        }
    }
    return ResultOk;
}

ResultCode TBidHandlers::BidInputCheckBtnClick(bool typ) {
    // Clears all rows, not just those about to be read, so no value from the other typ stays on
    // the page. After a failed read the page stays empty.
    for (const TBidItemRow& row : TBidCatalogue::Rows()) {
        window_.SetEditText(row.edit, "");
        window_.SetChecked(row.inputBox, false);
    }
    window_.Repaint();
    std::vector<TBidValue> values;
    const ResultCode r = bid_.Read(typ, values);
    if (r != ResultOk) {
        return r;
    }
    for (const TBidValue& v : values) {
        window_.SetEditText(TBidCatalogue::Find(v.item)->edit, v.value);
    }
    // Values read are not yet values to write.
    for (const TBidItemRow& row : TBidCatalogue::Rows()) {
        // Needed although the boxes were cleared above: where filling an edit leads to
        // InputEditChange, that ticks its box.
        window_.SetChecked(row.inputBox, false);
    }
    return ResultOk;
}

ResultCode TBidHandlers::PGSelectInputRadioGrpClick(bool typ) {
    for (const TBidItemRow& row : TBidCatalogue::Rows()) {
        // Rows without a PG can be used only while typ is true; the other rows are left alone.
        if (!row.HasPg()) {
            for (const char* control : {row.inputBox, row.edit, row.upDown}) {
                window_.SetControlEnabled(control, typ);
            }
        }
    }
    return BidInputCheckBtnClick(typ);
}

void TBidHandlers::PGSelectRadioGrpClick(bool typ) {
    for (const TBidItemRow& row : TBidCatalogue::Rows()) {
        if (!row.HasPg()) {
            window_.SetControlEnabled(row.printBox, typ);
        }
    }
}

void TBidHandlers::InputEditChange(int item) {
    // An item the catalogue does not know is ignored. Emptying an edit unticks its box again.
    if (const TBidItemRow* row = TBidCatalogue::Find(item)) {
        window_.SetChecked(row->inputBox, !window_.EditText(row->edit).empty());
    }
}
