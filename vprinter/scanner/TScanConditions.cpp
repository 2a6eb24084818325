/*
 * Draws a set of scan conditions from a seed and checks that a resolution fits the page-unit grid.
 */
#include "vprinter/scanner/TScanConditions.h"

#include <random>

#include "vprinter/interp/TPageUnits.h"

TScanConditions TScanConditions::Random(uint32_t seed, int dpi, bool colour) {
    std::mt19937 random(seed);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    TScanConditions c;
    c.dpi = dpi;
    c.colour = colour;
    c.seed = seed;
    // All draws share one generator, so their order is part of the result: adding or moving one
    // changes what the later lines get from the same seed.
    c.skewDegrees = uniform(-3, 3);
    // The glass leaves a few millimetres either way once the sheet is turned.
    c.offsetXMm = uniform(-4, 4);
    c.offsetYMm = uniform(-8, 8);
    c.upsideDown = uniform(0, 1) < 0.2;
    c.blurMicrons = uniform(20, 45);
    c.noise = uniform(1, 4);
    c.lightFalloff = uniform(0, 0.12);
    // The quality is drawn only when the first draw asks for JPEG, and the cast cuts it to 80 to
    // 94.
    c.jpegQuality = uniform(0, 1) < 0.5 ? 0 : static_cast<int>(uniform(80, 95));
    c.paperWhite = uniform(0.88, 0.97);
    c.paperWarmth = uniform(0, 0.06);
    return c;
}

bool TScanConditions::ValidDpi(int dpi, std::string& error) {
    if (dpi < MinDpi || dpi > MaxDpi || PageUnitsPerInch % dpi != 0) {
        error = "the virtual scanner scans at 75 to 1200 dpi, at a resolution that divides " +
                std::to_string(PageUnitsPerInch) + " (such as 150, 300, 600, 1200), not " +
                std::to_string(dpi);
        return false;
    }
    return true;
}
