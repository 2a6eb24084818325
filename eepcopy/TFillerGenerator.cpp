#include "eepcopy/TFillerGenerator.h"

#include <random>

// xorshift32 never leaves 0, so a zero seed takes a fixed non-zero state instead.
TFillerGenerator::TFillerGenerator(uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

TFillerGenerator TFillerGenerator::FromRandomDevice() {
    std::random_device device;
    return TFillerGenerator(device());
}

uint8_t TFillerGenerator::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<uint8_t>(state_ >> 24);
}
