#pragma once

#include <cstdint>
#include <vector>

// What the printer answers to one request of the link or the control channel.
struct TLinkAnswer {
    bool answer = true;       // false: say nothing (the printer is off, or was told to keep silent)
    bool hangUp = false;      // drop the connection instead of answering
    bool badPayload = false;  // the request's payload was malformed: refuse the frame
    uint16_t result = 1;
    uint8_t linkError = 0;
    std::vector<uint8_t> data;
};
