#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "scan/TSheetFrame.h"

// Reads the numbers the printer prints beside its marks: its resident 5 x 7 dot-matrix font on
// the grid of 10 characters per inch, a matrix place 1/60 inch wide and 1/72 inch tall, the
// glyph at the top of its print line. Only digits, the minus sign and the few letters the readers
// look for (B, C, /); each character must match one glyph clearly better than every other, or the
// number is not read.
class TPrintedText {
public:
    static constexpr int64_t CharPitch = TSheetFrame::UnitsPerInch / 10;
    static constexpr int64_t PlaceWidth = CharPitch / 6;
    static constexpr int64_t PlaceHeight = TSheetFrame::UnitsPerInch / 72;

    // The text of the character cells [first, first + count) of the print line whose top is y
    // and whose grid starts at x (sheet units); blanks as ' ', an unclear cell as '?'.
    static std::string ReadCells(const TSheetFrame& frame, int64_t x, int64_t y, int first,
                                 int count);
    // The signed number that ends on the last of those cells; nothing when there is none.
    static std::optional<int> ReadNumber(const TSheetFrame& frame, int64_t x, int64_t y, int first,
                                         int count);
};
