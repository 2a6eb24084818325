#pragma once

#include <string>
#include <vector>

#include "catalogue/TranslatableText.h"

// What the reader made of one sheet: for each item of the page its value with how clear it
// was, or why it could not be read. A value is proposed only when the sheet shows it clearly.
struct TSheetItem {
    std::string name;  // the name the matching write command takes ("vsd1-black", "right")
    bool readable = false;
    int value = 0;        // the value to enter; only when readable
    std::string text;     // a reading that is no number (the nozzle check's "17,40"): shown for it
    double clarity = 0;   // 0..1: how far the evidence stands from the nearest other answer
    std::string verdict;  // what was seen, for the technician
    // The area of the sheet the verdict stands on, millimetres from the paper's top left.
    double xMm = 0, yMm = 0, widthMm = 0, heightMm = 0;
};

struct TSheetReading {
    // Why a scan too coarse for the page (%1) is refused, at the resolution it has (%2).
    static constexpr const char* CoarseScanText = SVC_TRANSLATE_NOOP(
        "Dialogs",
        "the %1 page needs a scan at 600 dpi or more (this one is %2 dpi): scan it again at 600 "
        "dpi");

    bool ok = false;  // false: the sheet was refused (error says why), no items
    std::string error;
    std::string page;  // the page that was read ("bid", "head-angular", ...)
    int dpi = 0;       // the scan's resolution as the paper's size shows it
    std::vector<TSheetItem> items;
    std::vector<std::string> warnings;  // advice that goes with the items (print again, ...)

    bool AllRead() const {
        for (const TSheetItem& item : items) {
            if (!item.readable) {
                return false;
            }
        }
        return ok;
    }
};
