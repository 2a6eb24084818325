#pragma once

#include <string>

#include "scan/TSheetReading.h"
#include "workflows/TServiceRecorder.h"

// How the service record keeps a sheet reading: the page by the record's name for it, and
// what was proposed with its clarity. The window then records whether Input wrote it.
class TReadingEntry {
public:
    // "Bi-D sheet Typ", "head-angular sheet".
    static std::string Item(const std::string& page, bool typ);
    // value "proposed"; message "vsd1-black=8 (clarity 0.93); vsd2-black not readable".
    static TRecordEntry Proposed(const TSheetReading& reading, bool typ);
};
