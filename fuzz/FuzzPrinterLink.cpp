// The printer's side of the link and of its control socket: frames as they come off the socket,
// and what each message does to the printer (data into the job interpreter, EEPROM, control
// messages).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/TFuzzInput.h"
#include "fuzz/TScriptedStream.h"
#include "platform/time/TManualClock.h"
#include "platform/wire/TWireCodec.h"
#include "platform/wire/TWireProtocol.h"
#include "vprinter/TPrinterServer.h"
#include "vprinter/TVirtualPrinter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzInput in(data, size);
    const uint8_t mode = in.Byte();
    TManualClock clock;
    TVirtualPrinter printer((mode & 1) != 0 ? TPrinterModel::T510 : TPrinterModel::T500, clock);
    TPrinterServer server(printer,
                          (mode & 8) != 0 ? TServerChannel::Control : TServerChannel::Link);
    TScriptedStream stream;
    if ((mode & 2) != 0) {
        // Raw bytes: the frame decoder itself.
        const auto rest = in.Rest();
        stream.Queue(rest.data(), rest.size());
    } else {
        // Well-formed frames around arbitrary messages, so the fuzzer gets past the CRC.
        while (!in.AtEnd()) {
            TWireFrame frame;
            frame.type = in.Byte();
            frame.seq = in.Word();
            const size_t length = in.Word() % (WireMaxPayload + 1);
            const auto payload = in.Take(length);
            frame.payload.assign(payload.begin(), payload.end());
            const std::vector<uint8_t> bytes = TWireCodec::Encode(frame);
            stream.Queue(bytes.data(), bytes.size());
        }
    }
    stream.Hangup();
    const bool linkAllowed = (mode & 4) == 0;
    for (int round = 0; round < 4096; ++round) {
        const TServeStep step = server.ServeNext(stream, 0, linkAllowed);
        if (step == TServeStep::Closed || (step == TServeStep::Idle && stream.Drained())) {
            break;
        }
        clock.Advance(50);
    }
    return 0;
}
