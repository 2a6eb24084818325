#include "eepcopy/TFillerGenerator.h"

#include <unistd.h>

#include <chrono>
#include <exception>
#include <random>

// xorshift32 never leaves 0, so a zero seed takes a fixed non-zero state instead.
TFillerGenerator::TFillerGenerator(uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

TFillerGenerator TFillerGenerator::FromRandomDevice() {
    try {
        std::random_device device;
        return TFillerGenerator(device());
    } catch (const std::exception&) {
        // No system random source: the filler needs no secrecy, only to differ between saves.
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        return TFillerGenerator(static_cast<uint32_t>(now) ^ static_cast<uint32_t>(now >> 32) ^
                                (static_cast<uint32_t>(::getpid()) << 16));
    }
}

uint8_t TFillerGenerator::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<uint8_t>(state_ >> 24);
}
