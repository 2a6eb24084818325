#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One remote-mode command that passed its checks ("SN", "LD", "JE", "NC", "VI").
struct TRemoteCommand {
    std::string name;             // the two letters
    std::vector<uint8_t> params;  // exactly the parameter bytes received
    uint64_t streamOffset = 0;
};
