#include "vprinter/TControlConnection.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/ports/TPortDirectory.h"
#include "platform/wire/TFdStream.h"
#include "platform/wire/TWireCodec.h"

namespace {

constexpr int RetryMs = 25;
// What is already waiting came in one write: its rest is not waited for long.
constexpr int PendingRestMs = 100;

}  // namespace

TControlConnection::TControlConnection(std::string port, int timeoutMs)
    : port_(std::move(port)), timeoutMs_(timeoutMs) {}

bool TControlConnection::ConnectControl(int waitMs) {
    // A printer that has just claimed its name may not have made its sockets yet.
    for (int waited = 0; TPortDirectory::IsLive(port_); waited += RetryMs) {
        if (auto stream = TFdStream::ConnectUnix(TPortDirectory::ControlSocketPath(port_))) {
            stream_ = std::move(stream);
            return true;
        }
        if (waited >= waitMs) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(RetryMs));
    }
    return false;
}

bool TControlConnection::Connect(std::string& error) {
    if (!TPortDirectory::IsValidName(port_)) {
        error = "\"" + port_ + "\" is not a port name.";
        return false;
    }
    const auto& builtIns = TPortDirectory::BuiltIns();
    const bool builtIn = std::any_of(builtIns.begin(), builtIns.end(),
                                     [&](const auto& b) { return port_ == b.name; });
    if (!TPortDirectory::IsLive(port_) && builtIn && startBuiltIn_) {
        // Started as PortOpen starts it; its link connection is not what is wanted here.
        int16_t ioError = 0;
        if (!TPortDirectory::Connect(TPortDirectory::PortCode(port_), ioError) ||
            !ConnectControl(timeoutMs_)) {
            error = "The virtual printer of port " + port_ + " could not be started.";
            return false;
        }
        return true;
    }
    if (!TPortDirectory::IsLive(port_)) {
        error = "No virtual printer is serving port " + port_ + ".";
        return false;
    }
    if (!ConnectControl(timeoutMs_)) {
        error = "Cannot connect to port " + port_ + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool TControlConnection::IsBusyRefusal(const TWireFrame& frame) {
    return frame.type == static_cast<uint8_t>(TMsgType::Refused) && frame.seq == 0 &&
           !frame.payload.empty() &&
           frame.payload[0] == static_cast<uint8_t>(TRefuseReason::PortBusy);
}

bool TControlConnection::RefusedBusy(std::string& error) {
    stream_.reset();
    error = "The printer on port " + port_ +
            " has as many control connections open as it serves; close one and try again.";
    return false;
}

bool TControlConnection::Exchange(TMsgType type, const std::vector<uint8_t>& payload,
                                  std::vector<uint8_t>& data, std::string& error, int passFd) {
    data.clear();
    if (!stream_ && !Connect(error)) {
        return false;
    }
    sequence_ = static_cast<uint16_t>(sequence_ == 0xFFFF ? 1 : sequence_ + 1);
    // What waits unread is a late reply to an exchange that timed out, or the refusal of a
    // printer that has all the connections it takes.
    TWireFrame reply;
    while (stream_->Pending() > 0) {
        if (TWireCodec::Read(*stream_, reply, 0, PendingRestMs) != TFrameRead::Ok) {
            TWireCodec::Drain(*stream_);
            break;
        }
        if (IsBusyRefusal(reply)) {
            return RefusedBusy(error);
        }
    }
    const TWireFrame request{static_cast<uint8_t>(type), sequence_, payload};
    const TStreamResult written =
        passFd >= 0 ? TWireCodec::WritePassing(*stream_, request, passFd, timeoutMs_)
                    : TWireCodec::Write(*stream_, request, timeoutMs_);
    const bool sent = written == TStreamResult::Ok;
    // Refused at once, the printer has closed the connection: its refusal may still be there.
    const TFrameRead read = TWireCodec::Read(*stream_, reply, sent ? timeoutMs_ : 0, timeoutMs_);
    if (read == TFrameRead::Ok && IsBusyRefusal(reply)) {
        return RefusedBusy(error);
    }
    if (!sent || read != TFrameRead::Ok) {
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
