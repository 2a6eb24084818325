#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of a capture file, parsed.
struct TCaptureRecord {
    enum class TKind { Magic, Printer, Start, Op, Fault, Note, End };
    enum class TOutcome { Answered, Silent, HungUp };

    TKind kind = TKind::Op;
    int64_t timeMs = 0;
    // Op
    uint8_t type = 0;
    TOutcome outcome = TOutcome::Answered;
    uint16_t result = 0;
    uint8_t linkError = 0;
    std::vector<uint8_t> request;
    std::vector<uint8_t> reply;
    // Printer: model key and name; Fault and Note: the text
    std::string model;
    std::string text;
};
