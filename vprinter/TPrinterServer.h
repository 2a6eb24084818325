#pragma once

#include <cstdint>
#include <functional>

#include "platform/wire/TByteStream.h"
#include "vprinter/TScanHandler.h"
#include "vprinter/TVirtualPrinter.h"
#include "vprinter/protocol/TLinkAnswer.h"

enum class TServeStep {
    Idle,    // nothing arrived within the wait
    Served,  // one frame handled (answered, refused, or deliberately left unanswered)
    Closed,  // the connection is over: the host left, or the stream cannot be trusted any more
};

// Which messages a server answers: the link's (TLinkProtocol) on the port's socket, or the
// control messages (TControlProtocol) on its control socket. Either refuses the other's
// messages as of unknown type.
enum class TServerChannel { Link, Control };

// Speaks one channel for one printer over byte streams, one frame at a time. Frames it cannot
// take are refused with an error reply where the stream allows and recorded in the printer's
// faults; it never waits without a bound. Streams may be served from several threads at once:
// the protocols take the printer's lock for each request.
class TPrinterServer {
public:
    // Once a frame has begun, the rest of it must come within this bound.
    static constexpr int FrameRestMs = 2000;
    static constexpr int ReplyWriteMs = 2000;

    explicit TPrinterServer(TVirtualPrinter& printer, TServerChannel channel = TServerChannel::Link)
        : printer_(printer), channel_(channel) {}

    // Tests shorten the bound so a cut-off frame costs them little time.
    void SetFrameRestMs(int ms) { frameRestMs_ = ms > 0 ? ms : FrameRestMs; }
    // Who serves scan requests on the control channel; none: they are answered that this
    // printer keeps no sheets to scan.
    void SetScanHandler(TScanHandler* handler) { scanHandler_ = handler; }

    // Waits up to idleMs for a frame on stream and handles it. With linkAllowed false (another
    // connection holds the link) link requests are refused as "port busy".
    // servedType, when given, gets the type of the frame that was handled (0 if none).
    TServeStep ServeNext(TByteStream& stream, int idleMs, bool linkAllowed = true,
                         uint8_t* servedType = nullptr);
    // The same, asking holdLink when a link request (of type) has come whether this stream may have
    // the link (it then holds it); false refuses the request as "port busy".
    TServeStep ServeNext(TByteStream& stream, int idleMs,
                         const std::function<bool(uint8_t type)>& holdLink);
    // Refuses a whole connection at once (the printer is talking to another host).
    static void RefuseBusy(TByteStream& stream);

    TVirtualPrinter& Printer() { return printer_; }

private:
    void Refuse(TByteStream& stream, uint16_t seq, uint8_t type, uint8_t reason);
    TLinkAnswer Scan(const std::vector<uint8_t>& payload, int fd);

    TVirtualPrinter& printer_;
    TServerChannel channel_;
    TScanHandler* scanHandler_ = nullptr;
    int frameRestMs_ = FrameRestMs;
};
