#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/wire/TByteStream.h"
#include "platform/wire/TWireFrame.h"
#include "platform/wire/TWireProtocol.h"

// A connection to the control socket of the virtual printer serving a port
// (TPortDirectory::ControlSocketPath), for its control messages: served whoever holds the
// link, and never on the link itself. Connects on the first exchange and again after the
// connection is lost; a built-in port whose printer is not running is started, as PortOpen
// starts it.
class TControlConnection {
public:
    static constexpr int DefaultTimeoutMs = 3000;

    explicit TControlConnection(std::string port, int timeoutMs = DefaultTimeoutMs);

    const std::string& Port() const { return port_; }
    // Whether the next exchange may start the port's printer (built-in ports only).
    void SetStartBuiltIn(bool start) { startBuiltIn_ = start; }
    // One control message and its reply data; false with a sentence for the person when the
    // printer cannot be reached, did not answer or refused. passFd, when given, is an open
    // file handed to the printer with the request (TByteStream::WriteAllPassing).
    bool Exchange(TMsgType type, const std::vector<uint8_t>& payload, std::vector<uint8_t>& data,
                  std::string& error, int passFd = -1);
    bool Connected() const { return stream_ != nullptr; }
    void Close() { stream_.reset(); }

private:
    bool Connect(std::string& error);
    bool ConnectControl(int waitMs);
    static bool IsBusyRefusal(const TWireFrame& frame);
    bool RefusedBusy(std::string& error);

    std::string port_;
    int timeoutMs_;
    bool startBuiltIn_ = false;
    uint16_t sequence_ = 0;
    std::unique_ptr<TByteStream> stream_;
};
