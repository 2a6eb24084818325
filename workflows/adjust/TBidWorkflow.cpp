/*
 * Writes and reads a model's Bi-D values item by item through the Bi-D module, and passes pattern
 * print and paper feed on to the print workflows. The item list for the PG selection sets the
 * order of both transfers. A write checks all the ids before it sends a value, and both directions
 * stop at the first failure, which goes to the result handler under the name set by the
 * TRecordScope.
 */
#include "workflows/adjust/TBidWorkflow.h"

#include "catalogue/TranslatableText.h"

#include <algorithm>

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TModelCatalogue.h"
#include "patterns/TPBid.h"
#include "workflows/TWorkflowFrontEnd.h"
#include "workflows/adjust/AdjustSteps.h"
#include "workflows/print/TPrintWorkflows.h"

TBidWorkflow::TBidWorkflow(TWorkflowFrontEnd& frontEnd, TPBid& bid, TPrintWorkflows& prints)
    : frontEnd_(frontEnd), bid_(bid), prints_(prints) {}

std::vector<const TBidItemRow*> TBidWorkflow::Items(bool typ) const {
    return TModelCatalogue::BidItems(frontEnd_.ModelIndex(), typ);
}

ResultCode TBidWorkflow::Print(bool typ, const std::vector<int>& items) {
    return prints_.BidPrint(typ, items);
}

ResultCode TBidWorkflow::PaperFeed() {
    return prints_.PaperFeed(TPrintWorkflows::BidFeedLines);
}

ResultCode TBidWorkflow::Write(bool typ, const std::vector<TBidValue>& values,
                               std::vector<TBidWritten>& written) {
    TRecordScope scope(frontEnd_.Recorder(), "Bi-D input");
    written.clear();
    // In page order, each item once: the last value given for it counts.
    std::vector<std::pair<const TBidItemRow*, std::string>> toWrite;
    for (const TBidItemRow* row : Items(typ)) {
        // Searching from the back finds the latest value first: with "1" and then "2" given for
        // the same item, "2" is written and the item has one entry.
        const auto given = std::find_if(values.rbegin(), values.rend(),
                                        [row](const TBidValue& v) { return v.item == row->id; });
        if (given != values.rend()) {
            toWrite.emplace_back(row, given->value);
            // Grows together with toWrite, so index i means the same item in both. Starting as
            // NotReached lets the early returns below leave correct outcomes without touching the
            // later entries.
            written.push_back({row->id, TWriteOutcome::NotReached, {}});
        }
    }
    // Runs before the first BidWrite, so one unknown id refuses the whole call and the printer
    // keeps its values.
    for (const TBidValue& v : values) {
        const bool offered = std::any_of(toWrite.begin(), toWrite.end(), [&v](const auto& item) {
            return item.first->id == v.item;
        });
        if (!offered) {
            // The front end offered an item this page does not have.
            Reported(frontEnd_, ResultBadRequest);
            return ResultBadRequest;
        }
    }
    // Reached only when values itself is empty, since an unknown id has already returned above.
    if (toWrite.empty()) {
        frontEnd_.ShowStatus(StatusError, SVC_TRANSLATE_NOOP("Status", "Please select item."));
        return ResultOk;
    }
    ResultCode r =
        frontEnd_.ShowStatus(StatusBusyAfterWait, SVC_TRANSLATE_NOOP("Status", "Writing now..."));
    if (Reported(frontEnd_, r)) {
        return r;
    }
    const uint8_t mode = typ ? TPBid::KindTyp : TPBid::KindPg;
    for (std::size_t i = 0; i < toWrite.size(); ++i) {
        const auto& [row, value] = toWrite[i];
        r = bid_.BidWrite(row->black ? TPBid::Black : TPBid::Color, row->dotKind, value, mode);
        // Must come before the return below. Other failures keep the NotReached set at the start:
        // if the second of three items is out of range, the outcomes are Written, Refused,
        // NotReached.
        if (r == ResultBidInput) {
            written[i] = {row->id, TWriteOutcome::Refused, row->error};
        }
        if (Reported(frontEnd_, r)) {
            return r;
        }
        written[i].outcome = TWriteOutcome::Written;
        // Recorded inside the loop, so the items already written are in the record even if a later
        // one fails.
        frontEnd_.Recorder().Written(row->RecordName(typ), value);
    }
    return frontEnd_.ShowStatus(
        StatusDoneAfterWait,
        SVC_TRANSLATE_NOOP("Status", "The Bi-D adjustment value has been written properly."));
}

ResultCode TBidWorkflow::Read(bool typ, std::vector<TBidValue>& values) {
    TRecordScope scope(frontEnd_.Recorder(), "Bi-D read");
    values.clear();
    ResultCode r =
        frontEnd_.ShowStatus(StatusBusyAfterWait, SVC_TRANSLATE_NOOP("Status", "Reading now..."));
    if (Reported(frontEnd_, r)) {
        return r;
    }
    // Collected apart from the caller's list, which stays empty if an item fails halfway.
    std::vector<TBidValue> read;
    for (const TBidItemRow* row : Items(typ)) {
        std::string text;
        r = bid_.BidRead(row->black ? TPBid::Black : TPBid::Color, row->dotKind, text,
                         typ ? TPBid::KindTyp : TPBid::KindPg);
        if (Reported(frontEnd_, r)) {
            return r;
        }
        read.push_back({row->id, text});
    }
    frontEnd_.ShowStatus(
        StatusDone,
        SVC_TRANSLATE_NOOP("Status", "The Bi-D adjustment value has been read properly."));
    // Recorded once all items have been read, so a read that breaks off leaves no Read entries,
    // unlike a write.
    for (const TBidValue& v : read) {
        frontEnd_.Recorder().Read(TBidCatalogue::Find(v.item)->RecordName(typ), v.value);
    }
    values = std::move(read);
    return ResultOk;
}
