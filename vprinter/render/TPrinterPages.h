#pragma once

#include <cstdint>
#include <string>

#include "vprinter/body/TNozzles.h"
#include "vprinter/interp/TPageModel.h"
#include "vprinter/interp/TPageUnits.h"

// What the printer prints by itself when the host asks in remote mode: "NC" the nozzle check,
// "VI" its firmware version. Both print at the paper's current place on the sheet being
// printed, in the raster resolution the jobs use (dots 1/360 inch, nozzles 1/120 inch).
//
// The nozzle check: for each colour, in the order BK C LC M LM Y, its name and below it a
// staircase in which every one of the colour's 90 nozzles draws its own short dash: nozzle n
// (line n of the block) fires 12 large dots at dot 12 x (n mod 9), so the dashes step right
// nine times and start over ten times, and a missing dash names the nozzle that failed. A
// clogged nozzle (TNozzles) draws no dash; a partly clogged one draws it broken, its middle
// third missing.
class TPrinterPages {
public:
    static constexpr int NozzlesPerColor = 90;
    static constexpr int StaircaseSteps = 9;
    static constexpr int DashDots = 12;
    static constexpr int64_t ColorSpacing = PageUnitsPerInch / 2;
    static constexpr const char* DefaultFirmwareVersion = "CP51A3 2004.07.03";

    // The line the firmware version page prints.
    static std::string FirmwareVersionText(const std::string& version);

    // Print onto the page from top (page units from its top) down; bottom gets the place
    // below what was printed. False, and nothing printed, when the page has no room left.
    static bool AddNozzleCheck(TPageModel& page, int64_t top, int64_t& bottom);
    static bool AddNozzleCheck(TPageModel& page, int64_t top, const TNozzles& nozzles,
                               int64_t& bottom);
    static bool AddFirmwareVersion(TPageModel& page, int64_t top, const std::string& version,
                                   int64_t& bottom);

    // The same alone on a sheet, from its top.
    static TPageModel NozzleCheckPage();
    static TPageModel FirmwareVersionPage(const std::string& version = DefaultFirmwareVersion);
};
