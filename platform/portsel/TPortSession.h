#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/SvcExport.h"
#include "platform/wire/TByteStream.h"

// The one open port of the process, shared by libportsel and libpktlink: the stream, the
// request/response exchange over it, and the last I/O error detail. Internal to the two
// libraries; host code uses the C functions.
class SVC_EXPORT TPortSession {
public:
    static TPortSession& Instance();

    uint16_t Open(uint16_t portCode);
    void Close();
    bool IsOpen();
    // Grows on every open and close, so libpktlink can tell that its channel belongs to an
    // earlier connection.
    uint64_t Generation();

    // Sends one request and waits up to timeoutMs for its response. Returns 1 with the
    // printer's result, link error byte and data filled, or the transport's result code
    // (0x1000 with an I/O detail, 0x1100, 0x3000, or 0x2000 when the printer refused the
    // frame, then linkError says why).
    uint16_t Exchange(uint8_t type, const std::vector<uint8_t>& payload, int timeoutMs,
                      uint16_t& result, uint8_t& linkError, std::vector<uint8_t>& data);

    int16_t IoError();
    void SetIoError(int16_t code);
    // The link error GetLinkErrorCode reports: kept here, so that a device ID request the
    // printer refused (port busy) is told the same way as a refused libpktlink call.
    uint8_t LinkError();
    void SetLinkError(uint8_t code);
    int ReplyTimeoutMs();
    int DataTimeoutMs();

    void SetConnector(std::function<std::unique_ptr<TByteStream>(uint16_t)> connector);
    void SetTimeouts(int replyMs, int dataMs);

private:
    TPortSession() = default;
    uint16_t Fail(uint16_t code, int16_t io);

    std::mutex mutex_;
    std::unique_ptr<TByteStream> stream_;
    bool open_ = false;
    bool broken_ = false;  // the connection was lost; calls fail until the next open
    uint64_t generation_ = 0;
    uint16_t seq_ = 0;
    int16_t ioError_ = 0;
    uint8_t linkError_ = 0;
    int replyMs_ = 0;
    int dataMs_ = 0;
    std::function<std::unique_ptr<TByteStream>(uint16_t)> connector_;
};
