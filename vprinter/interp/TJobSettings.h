#pragma once

#include <cstdint>

#include "vprinter/interp/TPageUnits.h"

// Print settings in force; ESC @ brings them all back to these defaults.
struct TJobSettings {
    bool graphics = false;
    // Units of the page set-up, vertical moves and horizontal positions, in page units.
    int64_t pageUnit = PageUnitsPerInch / 360;
    int64_t verticalUnit = PageUnitsPerInch / 360;
    int64_t horizontalUnit = PageUnitsPerInch / 360;
    uint8_t direction = 0;  // 0 bidirectional, 1 unidirectional, 3 the Bi-D test setting
    uint8_t dotSize = 0;
    uint8_t colorMode = 0;
    uint8_t textQuality = 0;
    // Raster resolution: dots 1/360 inch apart, lines one nozzle (1/120 inch) apart.
    int64_t dotPitch = PageUnitsPerInch / 360;
    int64_t linePitch = PageUnitsPerInch / 120;

    bool operator==(const TJobSettings&) const = default;
};
