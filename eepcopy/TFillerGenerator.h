#pragma once

#include <cstdint>

// The filler bytes of an EEPROM dump carry no information; they only make two dumps of the same
// EEPROM look different. xorshift32; each byte is the top eight bits of the next state.
class TFillerGenerator {
public:
    explicit TFillerGenerator(uint32_t seed);
    // Seeded from the system's random source, so two saves differ.
    static TFillerGenerator FromRandomDevice();

    uint8_t Next();

private:
    uint32_t state_;
};
