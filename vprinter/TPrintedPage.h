#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vprinter/body/TNozzles.h"
#include "vprinter/interp/TPageModel.h"

// One sheet as it left the printer: what the job put on it and what the printer printed of
// its own there (the nozzle check and firmware version pages of remote commands "NC", "VI").
struct TPrintedPage {
    struct TOwnPrint {
        std::string command;  // "NC" or "VI"
        int64_t x = 0;        // print position when the command came, page units
        int64_t y = 0;
        TNozzles nozzles;  // the head as it was then: what the nozzle check shows
    };

    uint64_t number = 0;    // sheets printed since the printer started, from 1
    int64_t ejectedMs = 0;  // on the printer's clock
    uint8_t platenGap = 0;  // position 1 to 4 while it printed
    TPageModel page;
    std::vector<TOwnPrint> ownPrints;
};
