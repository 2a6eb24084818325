/*
 * Carries the C calls of the port library over to the one TPortSession of the process and gives
 * 16-bit result codes back. Opening, closing and the two setters pass straight through, while the
 * device ID check and the model name call share a helper that sends a DeviceId request and picks
 * the model out of the reply text. Nothing is cached here, so both of those calls ask the session
 * anew each time. A null output pointer is noted in the session as an I/O error.
 */
#include "platform/portsel/portsel.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue/TModelCatalogue.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/TPortSession.h"
#include "platform/wire/TWireProtocol.h"

namespace {

constexpr int16_t IoErrBadArgument = -4;
constexpr size_t ModelNameBufferSize = 30;

// The value of one key of an IEEE 1284 device ID ("MFG:...;MDL:...;CMD:...;").
std::string DeviceIdField(const std::string& id, const std::string& key) {
    // Goes from semicolon to semicolon: in "MFG:X;MDL:Y" the key MDL gives "Y". A last item
    // without a semicolon still counts, an item without a colon is skipped, and a missing key
    // gives an empty string, just as an empty value does.
    size_t pos = 0;
    while (pos < id.size()) {
        size_t end = id.find(';', pos);
        if (end == std::string::npos) {
            end = id.size();
        }
        const std::string item = id.substr(pos, end - pos);
        const size_t colon = item.find(':');
        if (colon != std::string::npos) {
            std::string name = item.substr(0, colon);
            // Only spaces before the name are dropped; the value keeps its own.
            while (!name.empty() && name.front() == ' ') {
                name.erase(name.begin());
            }
            if (name == key) {
                return item.substr(colon + 1);
            }
        }
        pos = end + 1;
    }
    return {};
}

// Asks the printer for its device ID and takes its model name out of it.
uint16_t ReadModelName(std::string& model) {
    TPortSession& session = TPortSession::Instance();
    uint16_t result = 0;
    uint8_t linkError = 0;
    std::vector<uint8_t> data;
    const uint16_t rc = session.Exchange(static_cast<uint8_t>(TMsgType::DeviceId), {},
                                         session.ReplyTimeoutMs(), result, linkError, data);
    // A refusal can come as the transport's code or as the printer's result, so both are looked at
    // before either return below.
    if (rc == WireResultLinkError || result == WireResultLinkError) {
        session.SetLinkError(linkError);  // GetLinkErrorCode then says why (port busy, ...)
    }
    if (rc != WireResultOk) {
        return rc;
    }
    if (result != WireResultOk) {
        return result;
    }
    const std::string id(data.begin(), data.end());
    model = DeviceIdField(id, "MDL");
    if (model.empty()) {
        model = DeviceIdField(id, "MODEL");
    }
    // Ok therefore means that model is not empty.
    return model.empty() ? WireResultBadReply : WireResultOk;
}

}  // namespace

extern "C" {

uint16_t PortOpen(uint16_t portCode) {
    return TPortSession::Instance().Open(portCode);
}

uint16_t PortClose(void) {
    TPortSession::Instance().Close();
    return WireResultOk;
}

uint16_t PortCheckDeviceId(void) {
    std::string model;
    const uint16_t rc = ReadModelName(model);
    if (rc != WireResultOk) {
        return rc;
    }
    return TModelCatalogue::FindName(model) != nullptr ? WireResultOk : WireResultOtherPrinter;
}

uint16_t PortGetIoErrorCode(int16_t* code) {
    if (code == nullptr) {
        TPortSession::Instance().SetIoError(IoErrBadArgument);
        return WireResultPortError;
    }
    *code = TPortSession::Instance().IoError();
    return WireResultOk;
}

uint16_t PortGetModelName(char* buffer) {
    if (buffer == nullptr) {
        TPortSession::Instance().SetIoError(IoErrBadArgument);
        return WireResultPortError;
    }
    std::string model;
    const uint16_t rc = ReadModelName(model);
    // Cleared before rc is looked at, so a failed exchange leaves an empty string. The zeros also
    // end the copied name, which takes at most 29 of the 30 bytes.
    std::memset(buffer, 0, ModelNameBufferSize);
    if (rc != WireResultOk) {
        return rc;
    }
    std::memcpy(buffer, model.data(), std::min(model.size(), ModelNameBufferSize - 1));
    return WireResultOk;
}

}  // extern "C"

void PortSetConnector(std::function<std::unique_ptr<TByteStream>(uint16_t portCode)> connector) {
    TPortSession::Instance().SetConnector(std::move(connector));
}

void PortSetTimeouts(int replyMs, int dataMs) {
    TPortSession::Instance().SetTimeouts(replyMs, dataMs);
}
