#pragma once

#include <cstdint>
#include <vector>

// One message on the link: type, sequence number (a response echoes its request's), payload.
struct TWireFrame {
    uint8_t type = 0;
    uint16_t seq = 0;
    std::vector<uint8_t> payload;
};
