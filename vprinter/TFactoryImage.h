#pragma once

#include <array>
#include <cstdint>

#include "vprinter/TPrinterModel.h"

using TEepromImage = std::array<uint8_t, 256>;
using TInkLevels =
    std::array<int16_t, 6>;  // black, cyan, light cyan, magenta, light magenta, yellow

// What a printer of each model holds when it leaves the factory. Values and their meaning:
// docs/virtual-printer.md.
class TFactoryImage {
public:
    static TEepromImage Eeprom(TPrinterModel model);
    static TInkLevels Inks(TPrinterModel model);
};
