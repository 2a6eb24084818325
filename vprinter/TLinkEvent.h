#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One link operation as the printer saw it, for traces and tests.
struct TLinkEvent {
    int64_t timeMs = 0;  // on the printer's clock
    uint8_t type = 0;    // TMsgType of the request
    std::vector<uint8_t> request;
    bool answered = true;  // false: the printer kept silent (off, or told to)
    bool hungUp = false;   // the printer dropped the connection instead of answering
    uint16_t result = 1;
    uint8_t linkError = 0;
    std::vector<uint8_t> reply;
};
