// The host's side of the link: whatever a printer answers to each C operation of the two link
// libraries, from a well-formed reply with unexpected contents to bytes that are no frame.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/TFuzzInput.h"
#include "fuzz/TScriptedStream.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/wire/TWireCodec.h"
#include "platform/wire/TWireProtocol.h"

namespace {

// Answers each request with the next piece of the input: either a reply frame built around
// it (matching sequence number, right or wrong type) or the piece as raw bytes.
void Answer(TFuzzInput& in, TScriptedStream& stream, const uint8_t* request, size_t count) {
    if (in.AtEnd()) {
        stream.Hangup();
        return;
    }
    const uint8_t how = in.Byte();
    const size_t length = in.Byte() | ((how & 0x70u) << 4);
    const auto piece = in.Take(length);
    if ((how & 1) != 0) {
        stream.Queue(piece.data(), piece.size());
        return;
    }
    TWireFrame reply;
    reply.seq = count >= 6 ? static_cast<uint16_t>(request[4] | (request[5] << 8)) : 0;
    const uint8_t type = count >= 4 ? request[3] : 0;
    reply.type = (how & 2) != 0 ? static_cast<uint8_t>(TMsgType::Refused)
                                : static_cast<uint8_t>(type | WireResponseBit);
    if ((how & 4) != 0) {
        reply.seq = static_cast<uint16_t>(reply.seq + 1);  // a stale answer
    }
    reply.payload.assign(piece.begin(), piece.end());
    const std::vector<uint8_t> bytes = TWireCodec::Encode(reply);
    stream.Queue(bytes.data(), bytes.size());
    if ((how & 8) != 0) {
        stream.Hangup();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Port code, the number of calls, the calls with their arguments; then the printer's
    // answers, taken one per request.
    TFuzzInput calls(data, size);
    const uint16_t port = static_cast<uint16_t>(calls.Byte() % 4);
    const size_t count = calls.Byte() % 64;
    std::vector<uint8_t> script;
    for (size_t i = 0; i < count && !calls.AtEnd(); ++i) {
        const uint8_t call = calls.Byte() % 8;
        script.push_back(call);
        script.push_back(call == 1 || call == 2 ? calls.Byte() : 0);
        script.push_back(call == 2 ? calls.Byte() : 0);
    }
    const auto rest = calls.Rest();
    TFuzzInput answers(rest.data(), rest.size());
    PortSetTimeouts(1, 1);
    PortSetConnector([&answers](uint16_t) {
        auto stream = std::make_unique<TScriptedStream>();
        TScriptedStream* raw = stream.get();
        raw->onWrite = [&answers, raw](const uint8_t* request, size_t n) {
            Answer(answers, *raw, request, n);
        };
        return std::unique_ptr<TByteStream>(std::move(stream));
    });
    uint8_t flag = 0;
    if (PortOpen(port) == 1) {
        char model[64] = {};
        PortCheckDeviceId();
        PortGetModelName(model);
        LinkSetCommandCode(0x7C, 0x9A);
        for (size_t at = 0; at < script.size(); at += 3) {
            uint8_t value = 0;
            uint8_t status[WireStatusSize] = {};
            const uint8_t job[] = {0x1B, 0x40, 0x0C};
            switch (script[at]) {
                case 0:
                    LinkNegotiate(&flag);
                    break;
                case 1:
                    LinkReadEeprom(script[at + 1], &value, &flag);
                    break;
                case 2:
                    LinkWriteEeprom(script[at + 1], script[at + 2], &flag);
                    break;
                case 3:
                    LinkInquireStatus(status, &flag);
                    break;
                case 4:
                    LinkSendData(job, sizeof(job), &flag);
                    break;
                case 5:
                    LinkReset(&flag);
                    break;
                case 6:
                    LinkTerminate(&flag);
                    break;
                default:
                    GetLinkErrorCode();
                    break;
            }
        }
        int16_t io = 0;
        PortGetIoErrorCode(&io);
    }
    PortClose();
    PortSetConnector(nullptr);
    return 0;
}
