/*
 * Turns a result code and an ErrorKind into the message row to show. Most codes have their rows in
 * a fixed table; for Bi-D and PW sensor codes the item is looked up in its own catalogue, and a
 * message row is built from it on first request. Either way the caller gets a pointer that stays
 * valid and does not own it.
 */
#include "catalogue/TErrorKindTable.h"

#include <deque>
#include <vector>

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TPwEdgeCatalogue.h"
#include "catalogue/TranslatableText.h"

namespace {

// The kinds are numbered separately under each code: kind 1 is an unreadable head ID for
// ResultHeadIdInput but a wrong digit count for ResultUsbIdInput. A row is therefore identified by
// the pair, which must be unique because Find stops at the first match.
const std::vector<TErrorKindRow>& OwnRows() {
    static const std::vector<TErrorKindRow> rows = {
        {ResultHeadIdInput, 1, nullptr,
         SVC_TRANSLATE_NOOP("Status", "The read head ID is invalid."),
         SVC_TRANSLATE_NOOP("Status", "Restart the printer and try again.")},
        {ResultHeadIdInput, 16, nullptr,
         SVC_TRANSLATE_NOOP("Status", "The number of digit is wrong."), nullptr},
        {ResultHeadIdInput, 17, nullptr,
         SVC_TRANSLATE_NOOP("Status", "First and second digit are wrong."), nullptr},
        {ResultHeadIdInput, 19, nullptr,
         SVC_TRANSLATE_NOOP("Status", "Third and fourth digit are wrong."), nullptr},
        {ResultHeadIdInput, 21, nullptr,
         SVC_TRANSLATE_NOOP("Status", "Fifth and sixth digit are wrong."), nullptr},
        {ResultHeadIdInput, 23, nullptr, SVC_TRANSLATE_NOOP("Status", "Seventh digit is wrong."),
         nullptr},
        {ResultHeadIdInput, 24, nullptr, SVC_TRANSLATE_NOOP("Status", "Eighth digit is wrong."),
         nullptr},
        {ResultHeadIdInput, 25, nullptr, SVC_TRANSLATE_NOOP("Status", "Ninth digit is wrong."),
         nullptr},
        {ResultHeadIdInput, 26, nullptr, SVC_TRANSLATE_NOOP("Status", "Tenth digit is wrong."),
         nullptr},
        {ResultHeadIdInput, 27, nullptr, SVC_TRANSLATE_NOOP("Status", "11th digit is wrong."),
         nullptr},
        {ResultHeadIdInput, 28, nullptr, SVC_TRANSLATE_NOOP("Status", "12th digit is wrong."),
         nullptr},
        {ResultHeadIdInput, 29, nullptr, SVC_TRANSLATE_NOOP("Status", "13th digit is wrong."),
         nullptr},
        {ResultHeadIdInput, 30, nullptr, SVC_TRANSLATE_NOOP("Status", "14th digit is wrong."),
         nullptr},
        {ResultHeadIdInput, 41, nullptr, SVC_TRANSLATE_NOOP("Status", "Check ID is wrong."),
         nullptr},

        {ResultUsbIdInput, 1, nullptr,
         SVC_TRANSLATE_NOOP("Status", "The number of digit is wrong."), nullptr},
        {ResultUsbIdInput, 2, nullptr,
         SVC_TRANSLATE_NOOP("Status", "Parameter is only number & alphabet."), nullptr},
        {ResultUsbIdInput, 16, nullptr, SVC_TRANSLATE_NOOP("Status", "The USB ID is wrong."),
         nullptr},

        {ResultHeadAngularInput, 1, "HeadAngularInputEdit",
         SVC_TRANSLATE_NOOP("Status", "Head angular value is wrong."), nullptr},
        {ResultHeatProtectInput, 1, nullptr,
         SVC_TRANSLATE_NOOP("Status", "Ave_Ti value out of range."), nullptr},

        {ResultEepromCopy, 2, nullptr, SVC_TRANSLATE_NOOP("Status", "Cannot create file."),
         nullptr},
        {ResultEepromCopy, 3, nullptr, SVC_TRANSLATE_NOOP("Status", "Cannot read data from file."),
         nullptr},
    };
    return rows;
}

// One row per item, made once and kept while the program runs (rows handed out stay valid).
const TErrorKindRow* ItemRow(ResultCode code, int16_t kind, const char* focus, const char* error) {
    // A deque keeps earlier rows in place while new ones are appended, which the returned pointers
    // rely on.
    static std::deque<TErrorKindRow> made;
    // Looking first keeps the store at one row per code and kind, however often the same value is
    // refused. Focus and error are not compared, so the texts of the first request remain.
    for (const TErrorKindRow& row : made) {
        if (row.code == code && row.kind == kind) {
            return &row;
        }
    }
    made.push_back({code, kind, focus, error, nullptr});
    return &made.back();
}

}  // namespace

// Find does not ask this method, so a code that gains rows in OwnRows needs its case here too.
bool TErrorKindTable::UsesErrorKind(ResultCode code) {
    switch (code) {
        case ResultHeadIdInput:
        case ResultBidInput:
        case ResultUsbIdInput:
        case ResultHeadAngularInput:
        case ResultHeatProtectInput:
        case ResultPwSensorInput:
        case ResultEepromCopy:
            return true;
        default:
            return false;
    }
}

const TErrorKindRow* TErrorKindTable::Find(ResultCode code, int16_t kind) {
    // These two codes have no rows in OwnRows, so an unknown kind ends here with null. Bi-D kind
    // 1, for example, yields the focus "BidVSD1BkInputEdit" and the text "VSD1 Black value is
    // wrong."
    if (code == ResultBidInput) {
        const TBidItemRow* item = TBidCatalogue::FindErrorKind(kind);
        return item != nullptr ? ItemRow(code, kind, item->edit, item->error) : nullptr;
    }
    if (code == ResultPwSensorInput) {
        const TPwEdgeRow* edge = TPwEdgeCatalogue::FindErrorKind(kind);
        return edge != nullptr ? ItemRow(code, kind, edge->edit, edge->error) : nullptr;
    }
    for (const TErrorKindRow& row : OwnRows()) {
        if (row.code == code && row.kind == kind) {
            return &row;
        }
    }
    // Gaps in the numbering end here: head ID kind 18 has no row, for instance.
    return nullptr;
}
