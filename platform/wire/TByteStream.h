#pragma once

#include <cstddef>
#include <cstdint>

enum class TStreamResult {
    Ok,
    Timeout,  // the bound passed before all bytes moved
    Closed,   // the peer went away (end of stream, reset, broken pipe)
    Error,    // any other failure of the read or write
};

// The transport under the link: a socket to a printer process, a socketpair to an in-process
// printer, later perhaps a printer-class device node. Whole-buffer reads and writes, each with
// a bound, so no caller can hang on a silent peer.
class TByteStream {
public:
    virtual ~TByteStream() = default;
    // Reads exactly count bytes. On Timeout, got tells how many arrived before the bound.
    virtual TStreamResult ReadExact(uint8_t* buffer, size_t count, int timeoutMs,
                                    size_t* got = nullptr) = 0;
    virtual TStreamResult WriteAll(const uint8_t* buffer, size_t count, int timeoutMs) = 0;
    // Bytes that can be read now without waiting (0 when unknown); used to drop noise.
    virtual size_t Pending() = 0;
    virtual void Close() = 0;

    // An open file handed to the peer with the bytes (Unix-domain sockets only): the peer
    // writes into what the sender opened with its own rights, and never sees a path.
    virtual TStreamResult WriteAllPassing(const uint8_t* /*buffer*/, size_t /*count*/, int /*fd*/,
                                          int /*timeoutMs*/) {
        return TStreamResult::Error;
    }
    // The file that came with the bytes read so far, or -1; the caller owns it from then on.
    virtual int TakePassedFd() { return -1; }
};
