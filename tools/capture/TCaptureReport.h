#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/capture/TCaptureDecoder.h"
#include "tools/capture/TCaptureRecord.h"

// Turns the records of a capture, in order, into the lines a person reads: one line per
// operation with its time, arguments and outcome; data as a hex dump with what the printer
// made of it underneath.
class TCaptureReport {
public:
    explicit TCaptureReport(bool withData = true) : withData_(withData) {}

    // The lines for one record.
    std::vector<std::string> Add(const TCaptureRecord& record);
    // After the last record: what a command cut short at the end of the data was.
    std::vector<std::string> End();

    static std::vector<std::string> HexDump(const std::vector<uint8_t>& bytes, uint64_t offset);
    static const char* TypeName(uint8_t type);
    static std::string Outcome(const TCaptureRecord& record);

private:
    std::string Stamp(int64_t timeMs) const;
    std::string Describe(const TCaptureRecord& record) const;

    bool withData_;
    int64_t startMs_ = 0;
    TCaptureDecoder decoder_;
};
