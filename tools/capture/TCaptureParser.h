#pragma once

#include <string>

#include "tools/capture/TCaptureRecord.h"

// Reads the lines of a capture file (format in docs/virtual-printer.md).
class TCaptureParser {
public:
    // False with the reason when the line is not a record of the format; the first line of a
    // file must be the magic line.
    static bool ParseLine(const std::string& line, TCaptureRecord& record, std::string& error);
};
