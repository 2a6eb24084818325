#pragma once

#include <cstdint>
#include <string>

// How hard the carriage (CR) motor has to drive the carriage, in the units the printer's drive
// dispersion measurement reports: one load for each of its two measuring drives. They belong
// to the printer's mechanics beside TMechanism and decide the heat protection offset that the
// measurement derives. A new printer's give the factory offset 0x42.
class TCarriageLoad {
public:
    static constexpr int FactoryFirst = 386;
    static constexpr int FactorySecond = 678;
    // What the host accepts as a measured value of each drive.
    static constexpr int FirstMin = 274;
    static constexpr int FirstMax = 502;
    static constexpr int SecondMin = 546;
    static constexpr int SecondMax = 870;
    // How far a drifted load may lie from the factory one.
    static constexpr int MaxDrift = 40;

    static TCarriageLoad Factory() { return {}; }
    // A believable carriage after a repair: each load up to MaxDrift from the factory one; the
    // same seed gives the same.
    static TCarriageLoad Drifted(uint32_t seed);

    int First() const { return first_; }
    int Second() const { return second_; }
    // series 1 (first drive) or 2; false with a message for a load outside its accepted range.
    bool Set(int series, int value, std::string& error);

    // "cr-first true=386 measured=274..502" and the same for cr-second: the name first, as the
    // mechanism's lines have it, and no stored value (the EEPROM keeps none), but the range a
    // measurement accepts.
    std::string Describe() const;
    // "cr-load 386 678", the line of the state file; Parse takes what follows "cr-load ".
    std::string Format() const;
    static bool Parse(const std::string& text, TCarriageLoad& load, std::string& error);

    bool operator==(const TCarriageLoad&) const = default;

private:
    int first_ = FactoryFirst;
    int second_ = FactorySecond;
};
