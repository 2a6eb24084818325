#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "commands/ResultCode.h"

// The program's one print-job buffer as the link layer sees it. The remote-mode sequences and
// the status wait append to it so that their bytes keep their place among the job bytes; the
// buffer itself (TPRaster) sits in the layer above and implements this.
class TJobSink {
public:
    virtual ~TJobSink() = default;
    // Appends n bytes, sending whenever the buffer fills; stops at the first failing send.
    virtual ResultCode DataSend(const uint8_t* bytes, std::size_t n) = 0;
    // Sends whatever is buffered, also nothing.
    virtual ResultCode FlushSend() = 0;

    ResultCode DataSend(std::initializer_list<uint8_t> bytes) {
        return DataSend(bytes.begin(), bytes.size());
    }
};
