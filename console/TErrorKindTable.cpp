/*
 * Turns a result code and its kind number into the message lines that tell the technician which
 * input was wrong. UsesErrorKind says whether a code has kinds at all, and Find then picks the
 * row. Both depend on the same set of codes, so the switch and the table have to change together.
 */
#include "console/TErrorKindTable.h"

// The table is built on the first call and lives until the program ends, so the pointers that Find
// returns into it stay valid.
const std::vector<TErrorKindRow>& TErrorKindTable::Rows() {
    // A kind has meaning only together with its code: 16 is a digit count under ResultHeadIdInput
    // but a wrong ID under ResultUsbIdInput. The numbers have gaps, so a row's position says
    // nothing about its kind. Rows for one input field carry that edit's name, the others null.
    static const std::vector<TErrorKindRow> rows = {
        {ResultHeadIdInput, 1, nullptr, "The read head ID is invalid.",
         "Restart the printer and try again."},
        {ResultHeadIdInput, 16, nullptr, "The number of digit is wrong.", nullptr},
        {ResultHeadIdInput, 17, nullptr, "First and second digit are wrong.", nullptr},
        {ResultHeadIdInput, 19, nullptr, "Third and fourth digit are wrong.", nullptr},
        {ResultHeadIdInput, 21, nullptr, "Fifth and sixth digit are wrong.", nullptr},
        {ResultHeadIdInput, 23, nullptr, "Seventh digit is wrong.", nullptr},
        {ResultHeadIdInput, 24, nullptr, "Eighth digit is wrong.", nullptr},
        {ResultHeadIdInput, 25, nullptr, "Ninth digit is wrong.", nullptr},
        {ResultHeadIdInput, 26, nullptr, "Tenth digit is wrong.", nullptr},
        {ResultHeadIdInput, 27, nullptr, "11th digit is wrong.", nullptr},
        {ResultHeadIdInput, 28, nullptr, "12th digit is wrong.", nullptr},
        {ResultHeadIdInput, 29, nullptr, "13th digit is wrong.", nullptr},
        {ResultHeadIdInput, 30, nullptr, "14th digit is wrong.", nullptr},
        {ResultHeadIdInput, 41, nullptr, "Check ID is wrong.", nullptr},

        {ResultUsbIdInput, 1, nullptr, "The number of digit is wrong.", nullptr},
        {ResultUsbIdInput, 2, nullptr, "Parameter is only number & alphabet.", nullptr},
        {ResultUsbIdInput, 16, nullptr, "The USB ID is wrong.", nullptr},

        {ResultBidInput, 1, "BidVSD1BkInputEdit", "VSD1 Black value is wrong.", nullptr},
        {ResultBidInput, 2, "BidVSD2BkInputEdit", "VSD2 Black value is wrong.", nullptr},
        {ResultBidInput, 3, "BidVSD3BkInputEdit", "VSD3 Black value is wrong.", nullptr},
        {ResultBidInput, 5, "BidECOBkInputEdit", "ECO Black value is wrong.", nullptr},
        {ResultBidInput, 6, "BidVSD1CLInputEdit", "VSD1 Color value is wrong.", nullptr},
        {ResultBidInput, 7, "BidVSD2CLInputEdit", "VSD2 Color value is wrong.", nullptr},
        {ResultBidInput, 8, "BidVSD3CLInputEdit", "VSD3 Color value is wrong.", nullptr},
        {ResultBidInput, 10, "BidECOCLInputEdit", "ECO Color value is wrong.", nullptr},

        {ResultHeadAngularInput, 1, "HeadAngularInputEdit", "Head angular value is wrong.",
         nullptr},
        {ResultHeatProtectInput, 1, nullptr, "Ave_Ti value out of range.", nullptr},

        {ResultPwSensorInput, 1, "PWSensorHMXUEdit", "A range of input value is -8 to 19.",
         nullptr},
        {ResultPwSensorInput, 2, "PWSensorHMXDEdit", "A range of input value is -8 to 19.",
         nullptr},
        {ResultPwSensorInput, 3, "PWSensorHMYUEdit", "A range of input value is -10 to 10.",
         nullptr},
        {ResultPwSensorInput, 4, "PWSensorHMYDEdit", "A range of input value is -10 to 10.",
         nullptr},

        {ResultEepromCopy, 2, nullptr, "Cannot create file.", nullptr},
        {ResultEepromCopy, 3, nullptr, "Cannot read data from file.", nullptr},
    };
    return rows;
}

// Lists exactly the codes that have rows above. A code with rows but no case here is reported as
// having no kinds.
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

// Returns the first row that matches both values, or null. Null is possible even where
// UsesErrorKind is true: ResultEepromCopy has rows for kinds 2 and 3, so kind 1 finds nothing.
const TErrorKindRow* TErrorKindTable::Find(ResultCode code, int16_t kind) {
    for (const TErrorKindRow& row : Rows()) {
        if (row.code == code && row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}
