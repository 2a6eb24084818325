#pragma once

#include <cstdint>

#include "catalogue/ResultCodes.h"

// The messages of the input-checking codes, by the reporting module's ErrorKind: which edit
// gets the focus, the error text and an optional line after it.
struct TErrorKindRow {
    ResultCode code;
    int16_t kind;
    const char* focus;  // null: the focus stays where it is
    const char* error;
    const char* line;  // null: no second line
};

class TErrorKindTable {
public:
    // The codes whose message depends on an ErrorKind.
    static bool UsesErrorKind(ResultCode code);
    // The row for code and kind; null when the kind has no message. The Bi-D and PW sensor
    // rows come from their items' rows (TBidCatalogue, TPwEdgeCatalogue).
    static const TErrorKindRow* Find(ResultCode code, int16_t kind);
    // A USB ID refusal of a kind without a message still writes an (empty) error text.
    static bool UnknownKindShowsEmptyError(ResultCode code) { return code == ResultUsbIdInput; }
};
