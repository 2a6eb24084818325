#pragma once

#include <cstdint>
#include <string>

#include "catalogue/TPwEdgeCatalogue.h"
#include "commands/ResultCode.h"

class TPFactory;
class TPRaster;
class TPRemoteComm;

// The PW (paper width) sensor adjustment page: its eight EEPROM corrections cleared, two
// staircases and two scales framing 28 numbered rows whose marks step two dots right from row
// to row, printed once under each sensor setting. One instance for the run.
class TPPWAdjust {
public:
    static constexpr int FirstRowValue = -8;
    static constexpr int RowCount = 28;

    // The four edges of PWWrite and PWRead.
    static constexpr int Right = TPwEdgeCatalogue::Right;
    static constexpr int Left = TPwEdgeCatalogue::Left;
    static constexpr int Top = TPwEdgeCatalogue::Top;
    static constexpr int Bottom = TPwEdgeCatalogue::Bottom;
    static constexpr int EdgeCount = TPwEdgeCatalogue::EdgeCount;
    // What an entry that is not a number counts as: outside every edge's range.
    static constexpr int NotANumber = 50;

    TPPWAdjust(TPRaster& raster, TPFactory& factory, TPRemoteComm& remote);

    // Right and left take -8..19, stored x4; top and bottom -10..10, stored x6; each to its
    // primary address, then to its copy. Out of range: ResultPwSensorInput with ErrorKind
    // edge + 1, nothing sent. An edge outside 0..3: ResultBadRequest.
    ResultCode PWWrite(int edge, int value);
    // The primary byte, signed, divided by the edge's scale toward zero, as decimal text.
    ResultCode PWRead(int edge, std::string& text);
    int16_t GetErrorKind() const { return errorKind_; }

    // The edge's row of the catalogue; edge must be 0..3.
    static int MinValue(int edge) { return Edge(edge).min; }
    static int MaxValue(int edge) { return Edge(edge).max; }
    static int Scale(int edge) { return Edge(edge).scale; }
    static uint8_t PrimaryAddress(int edge) { return Edge(edge).address; }
    static uint8_t CopyAddress(int edge) { return Edge(edge).copy; }

    ResultCode PwSensorPatternPrint();

    // The 76 characters of the row label of value v: v right-aligned in three columns, 70
    // blanks, v again.
    static std::string RowLabelText(int v);

private:
    static const TPwEdgeRow& Edge(int edge) { return *TPwEdgeCatalogue::Find(edge); }
    ResultCode Page();
    ResultCode Staircase(bool upper);
    ResultCode MarkBlock(int k);
    ResultCode LabelBlock(const std::string* texts, int count, uint8_t colour);

    TPRaster& raster_;
    TPFactory& factory_;
    TPRemoteComm& remote_;
    int16_t errorKind_ = 0;
};
