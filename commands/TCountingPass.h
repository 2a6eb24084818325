#pragma once

#include <cstddef>
#include <cstdint>

// A page generator run once without the printer, to learn how many bytes its job will send
// before the job starts. While a pass is active on this thread nothing reaches the printer: the
// job buffer counts what it is given and sends nothing, factory packets, EEPROM writes and
// resets are left out, EEPROM reads give 0, the status record stays as it was and every wait
// finds the printer ready. Values read from the printer only fill fixed-width fields, so the
// count is the job's size but for a few bytes of labels.
class TCountingPass {
public:
    TCountingPass();
    ~TCountingPass();
    TCountingPass(const TCountingPass&) = delete;
    TCountingPass& operator=(const TCountingPass&) = delete;

    static bool Active();
    // What the job buffer would have sent.
    static void Count(std::size_t bytes);

    int64_t Bytes() const;

private:
    TCountingPass* outer_;
    int64_t bytes_ = 0;
};
