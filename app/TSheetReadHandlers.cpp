#include "app/TSheetReadHandlers.h"

#include "app/TSheetSource.h"
#include "catalogue/TBidCatalogue.h"
#include "console/TPanelControls.h"
#include "scan/TSheetReader.h"

TSheetReadHandlers::TSheetReadHandlers(TPanelControls& window, TSheetSource& source)
    : window_(window), source_(source) {}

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
