#include "vprinter/TControlConnection.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/ports/TPortDirectory.h"
#include "platform/wire/TWireCodec.h"

TControlConnection::TControlConnection(std::string port, int timeoutMs)
    : port_(std::move(port)), timeoutMs_(timeoutMs) {}

bool TControlConnection::Connect(std::string& error) {
    if (!TPortDirectory::IsValidName(port_)) {
        error = "\"" + port_ + "\" is not a port name.";
        return false;
    }
    const auto& builtIns = TPortDirectory::BuiltIns();
    const bool builtIn = std::any_of(builtIns.begin(), builtIns.end(),
                                     [&](const auto& b) { return port_ == b.name; });
    if (!TPortDirectory::IsLive(port_) && builtIn && startBuiltIn_) {
        int16_t ioError = 0;
        stream_ = TPortDirectory::Connect(TPortDirectory::PortCode(port_), ioError);
        if (!stream_) {
            error = "The virtual printer of port " + port_ + " could not be started.";
            return false;
        }
        return true;
    }
    if (!TPortDirectory::IsLive(port_)) {
        error = "No virtual printer is serving port " + port_ + ".";
        return false;
    }
    stream_ = TPortDirectory::ConnectLive(port_, timeoutMs_);
    if (!stream_) {
        error = "Cannot connect to port " + port_ + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool TControlConnection::Exchange(TMsgType type, const std::vector<uint8_t>& payload,
                                  std::vector<uint8_t>& data, std::string& error) {
    data.clear();
    if (!stream_ && !Connect(error)) {
        return false;
    }
    sequence_ = static_cast<uint16_t>(sequence_ == 0xFFFF ? 1 : sequence_ + 1);
    TWireCodec::Drain(*stream_);
    const TWireFrame request{static_cast<uint8_t>(type), sequence_, payload};
    TWireFrame reply;
    if (TWireCodec::Write(*stream_, request, timeoutMs_) != TStreamResult::Ok ||
        TWireCodec::Read(*stream_, reply, timeoutMs_, timeoutMs_) != TFrameRead::Ok) {
        stream_.reset();  // the next exchange connects afresh
        error = "The printer on port " + port_ + " did not answer.";
        return false;
    }
    uint16_t result = 0;
    uint8_t linkError = 0;
    if (reply.type != (static_cast<uint8_t>(type) | WireResponseBit) ||
        !TWireCodec::ParseReply(reply.payload, result, linkError, data) || result != WireResultOk) {
        data.clear();
        error = "The printer on port " + port_ + " refused the request.";
        return false;
    }
    return true;
}
