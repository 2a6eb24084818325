#pragma once

#include <cstdint>

#include "vprinter/interp/TPageUnits.h"

// The printer's resident text font: a 5 x 7 dot matrix with one row for descenders, in a cell
// of 6 x 8 matrix places on the 10-characters-per-inch grid. A matrix place is 1/60 inch
// wide and 1/72 inch tall; the glyph stands at the top of its print line.
class TResidentFont {
public:
    static constexpr int Columns = 5;
    static constexpr int Rows = 8;
    static constexpr int64_t ColumnPitch = TextCharPitch / 6;
    static constexpr int64_t RowPitch = PageUnitsPerInch / 72;

    // Row r (0 top .. 7 descender) of the glyph, bit 4 the leftmost column. Characters
    // outside printable ASCII show as a hollow box.
    static uint8_t GlyphRow(char c, int row);
    static bool Dot(char c, int column, int row) {
        return column >= 0 && column < Columns && ((GlyphRow(c, row) >> (4 - column)) & 1);
    }
};
