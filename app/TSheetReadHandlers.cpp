#include "app/TSheetReadHandlers.h"

#include <cstdio>
#include "app/TSheetSource.h"
#include "catalogue/TBidCatalogue.h"

#include "console/TPanelControls.h"
#include "scan/TSheetReader.h"
#include "workflows/TServiceRecorder.h"

namespace {

// "vsd1-black=8 (clarity 0.93); vsd2-black not readable"
std::string Proposed(const TSheetReading& reading) {
    std::string text;
    for (const TSheetItem& item : reading.items) {
        text += text.empty() ? "" : "; ";
        if (!item.readable) {
            text += item.name + " not readable";
            continue;
        }
        char clarity[16];
        std::snprintf(clarity, sizeof clarity, "%.2f", item.clarity);
        text += item.name + "=" + (item.text.empty() ? std::to_string(item.value) : item.text) +
                " (clarity " + clarity + ")";
    }
    return text;
}

}  // namespace

TSheetReadHandlers::TSheetReadHandlers(TPanelControls& window, TSheetSource& source,
                                       TServiceRecorder& record)
    : window_(window), source_(source), record_(record) {}

std::string TSheetReadHandlers::RecordItem(const std::string& page, bool typ) {
    if (page == "bid") {
        return std::string("Bi-D sheet ") + (typ ? "Typ" : "PG-");
    }
    return page + " sheet";
}

bool TSheetReadHandlers::HasReader(const std::string& page) {
    for (const TSheetReader::TPage& p : TSheetReader::Pages()) {
        if (page == p.name) {
            return true;
        }
    }
    return false;
}

bool TSheetReadHandlers::ReadSheetBtnClick(const std::string& page, bool typ,
                                           TSheetReading& reading) {
    reading = TSheetReading();
    cv::Mat scan;
    std::string error;
    if (!source_.Acquire(page, scan, error)) {
        if (!error.empty()) {
            source_.Refused(error);
        }
        return false;
    }
    reading = TSheetReader::Read(scan, page, typ);
    if (!reading.ok) {
        source_.Refused(reading.error);
        return false;
    }
    if (!source_.Review(scan, reading)) {
        return false;
    }
    Fill(reading, typ);
    TRecordEntry entry;
    entry.kind = TRecordKind::Reading;
    entry.item = RecordItem(page, typ);
    entry.value = "proposed";
    entry.message = Proposed(reading);
    record_.Record(entry);
    if (page == "bid") {
        taken_ = reading;
        takenTyp_ = typ;
    }
    return true;
}

void TSheetReadHandlers::Fill(const TSheetReading& reading, bool typ) {
    if (reading.page != "bid") {
        return;  // a page without edits (the nozzle check): the review is the answer
    }
    for (const TSheetItem& item : reading.items) {
        const TBidItemRow* row = TBidCatalogue::FindName(item.name);
        if (row == nullptr || (!typ && !row->HasPg())) {
            continue;
        }
        // An unreadable item is left empty and unticked, so Input cannot write a guess.
        window_.SetEditText(row->edit, item.readable ? std::to_string(item.value) : "");
        window_.SetChecked(row->inputBox, item.readable);
    }
}

void TSheetReadHandlers::BidInputOKBtnClick(bool typ) {
    if (taken_.items.empty() || typ != takenTyp_) {
        return;
    }
    std::string kept, changed;
    for (const TSheetItem& item : taken_.items) {
        const TBidItemRow* row = TBidCatalogue::FindName(item.name);
        if (!item.readable || row == nullptr) {
            continue;
        }
        std::string& list = window_.IsChecked(row->inputBox) &&
                                    window_.EditText(row->edit) == std::to_string(item.value)
                                ? kept
                                : changed;
        list += (list.empty() ? "" : ", ") + item.name;
    }
    TRecordEntry entry;
    entry.kind = TRecordKind::Reading;
    entry.item = RecordItem("bid", typ);
    entry.value = changed.empty() ? "written as proposed"
                  : kept.empty()  ? "not written"
                                  : "written in part";
    entry.message = (kept.empty() ? "" : "written: " + kept) +
                    (kept.empty() || changed.empty() ? "" : "; ") +
                    (changed.empty() ? "" : "changed or unchecked: " + changed);
    record_.Record(entry);
    taken_ = TSheetReading();
}
