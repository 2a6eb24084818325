/*
 * Holds two load numbers that start at the factory values and change through one checked setter.
 * Set and Parse report failure by false and a message and leave the target as it was.
 */
#include "vprinter/TCarriageLoad.h"

#include <sstream>

#include "vprinter/interp/FormatText.h"

TCarriageLoad TCarriageLoad::Drifted(uint32_t seed) {
    // A small LCG: enough spread, and the same loads for the same seed on every machine.
    uint32_t state = seed * 2654435761u + 12345u;
    // The upper 16 bits modulo 81 give 0 to 80, less 40 gives -40 to 40. Drifted loads are thus
    // 346 to 426 and 638 to 718, inside the ranges Set accepts, so they need no check.
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % (2 * MaxDrift + 1)) - MaxDrift;
    };
    TCarriageLoad load;
    load.first_ = FactoryFirst + next();
    load.second_ = FactorySecond + next();
    return load;
}

bool TCarriageLoad::Set(int series, int value, std::string& error) {
    const bool first = series == 1;
    if (series != 1 && series != 2) {
        error = "there is no CR load of drive " + std::to_string(series);
        return false;
    }
    const int lo = first ? FirstMin : SecondMin;
    const int hi = first ? FirstMax : SecondMax;
    if (value < lo || value > hi) {
        error =
            FormatText("the %s load must be %d to %d", first ? "cr-first" : "cr-second", lo, hi);
        return false;
    }
    (first ? first_ : second_) = value;
    return true;
}

std::string TCarriageLoad::Describe() const {
    return FormatText("cr-first true=%d measured=%d..%d\ncr-second true=%d measured=%d..%d\n",
                      first_, FirstMin, FirstMax, second_, SecondMin, SecondMax);
}

std::string TCarriageLoad::Format() const {
    return FormatText("cr-load %d %d", first_, second_);
}

bool TCarriageLoad::Parse(const std::string& text, TCarriageLoad& load, std::string& error) {
    std::istringstream in(text);
    int first = 0;
    int second = 0;
    std::string rest;
    // A third word makes the line invalid, so "386 678 x" is refused.
    if (!(in >> first >> second) || (in >> rest)) {
        error = "expected \"cr-load\" and two loads";
        return false;
    }
    // Both loads go through a temporary, so a bad second one cannot leave load half changed.
    TCarriageLoad parsed;
    if (!parsed.Set(1, first, error) || !parsed.Set(2, second, error)) {
        return false;
    }
    load = parsed;
    return true;
}
