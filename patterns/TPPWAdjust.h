#pragma once

#include <cstdint>
#include <string>

#include "link/ResultCode.h"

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

    TPPWAdjust(TPRaster& raster, TPFactory& factory, TPRemoteComm& remote);

    ResultCode PwSensorPatternPrint();

    // The 76 characters of the row label of value v: v right-aligned in three columns, 70
    // blanks, v again.
    static std::string RowLabelText(int v);

private:
    ResultCode Page();
    ResultCode Staircase(bool upper);
    ResultCode MarkBlock(int k);
    ResultCode LabelBlock(const std::string* texts, int count, uint8_t colour);

    TPRaster& raster_;
    TPFactory& factory_;
    TPRemoteComm& remote_;
};
