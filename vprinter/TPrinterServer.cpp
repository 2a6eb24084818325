/*
 * Serves one frame per call: ServeNext reads it, passes it to the scan handler or to the protocol
 * of this server's channel, and writes the reply or a refusal. A damaged frame or unacceptable
 * request is refused and the connection goes on; a frame cut short, a failed read or a failed
 * reply ends it. The caller repeats the call until it gets Closed.
 */
#include "vprinter/TPrinterServer.h"

#include <unistd.h>

#include <string>

#include "platform/wire/TWireCodec.h"
#include "platform/wire/TWireProtocol.h"
#include "vprinter/protocol/TControlProtocol.h"
#include "vprinter/protocol/TLinkProtocol.h"

// The refusal's payload is the reason followed by the refused type, and seq repeats the request's
// so that the client can match the two. The result of the write is not looked at.
void TPrinterServer::Refuse(TByteStream& stream, uint16_t seq, uint8_t type, uint8_t reason) {
    TWireFrame refusal{static_cast<uint8_t>(TMsgType::Refused), seq, {reason, type}};
    TWireCodec::Write(stream, refusal, ReplyWriteMs);
}

// Sent before any request has been read, so there is no sequence number or type to echo and both
// are zero.
void TPrinterServer::RefuseBusy(TByteStream& stream) {
    TWireFrame refusal{static_cast<uint8_t>(TMsgType::Refused),
                       0,
                       {static_cast<uint8_t>(TRefuseReason::PortBusy), 0}};
    TWireCodec::Write(stream, refusal, ReplyWriteMs);
}

// The answer's data is one status byte followed by the message text, without a terminator. Without
// a handler the client still gets a regular answer with the failed status, not a refusal. The
// descriptor stays the caller's: ServeNext closes it after this returns.
TLinkAnswer TPrinterServer::Scan(const std::vector<uint8_t>& payload, int fd) {
    std::string message;
    bool badPayload = false;
    bool done = false;
    if (scanHandler_ == nullptr) {
        message = "this printer keeps no sheets to scan: it was started without --pages";
    } else {
        done = scanHandler_->Scan(payload, fd, message, badPayload);
    }
    TLinkAnswer a;
    a.badPayload = badPayload;
    a.data.push_back(done ? WireScanDone : WireScanFailed);
    a.data.insert(a.data.end(), message.begin(), message.end());
    return a;
}

TServeStep TPrinterServer::ServeNext(TByteStream& stream, int idleMs, bool linkAllowed,
                                     uint8_t* servedType) {
    if (servedType != nullptr) {
        *servedType = 0;
    }
    // The callback runs just for link requests on the link channel, so servedType stays 0 for idle
    // rounds, control requests and damaged frames. It is set before the payload is examined, and
    // so also names a request that is then refused as malformed.
    return ServeNext(stream, idleMs, [&](uint8_t type) {
        if (linkAllowed && servedType != nullptr) {
            *servedType = type;
        }
        return linkAllowed;
    });
}

TServeStep TPrinterServer::ServeNext(TByteStream& stream, int idleMs,
                                     const std::function<bool(uint8_t type)>& holdLink) {
    TWireFrame frame;
    switch (TWireCodec::Read(stream, frame, idleMs, frameRestMs_)) {
        case TFrameRead::Ok:
            break;
        // Hands control back to the caller between frames, which is how a serving loop gets to
        // look at its stop flag.
        case TFrameRead::Idle:
            return TServeStep::Idle;
        case TFrameRead::Closed:
        case TFrameRead::IoError:
            return TServeStep::Closed;
        case TFrameRead::Truncated:
            // Where the next frame starts is unknown: this connection is beyond repair.
            printer_.RecordFault("a frame was cut short; the connection was dropped");
            return TServeStep::Closed;
        // The header was not recognised, so its fields mean nothing: what has arrived is drained
        // and the refusal carries zeros for sequence and type.
        case TFrameRead::BadFrame:
            printer_.RecordFault("a frame with a wrong magic or frame version was refused");
            TWireCodec::Drain(stream);
            Refuse(stream, 0, 0, static_cast<uint8_t>(TRefuseReason::BadFrame));
            return TServeStep::Served;
        // Here the header was readable, so the refusal can name the request, but the announced
        // payload must be drained lest its bytes be taken for the next frame.
        case TFrameRead::TooLong:
            printer_.RecordFault("a frame announcing more than the maximum payload was refused");
            TWireCodec::Drain(stream);
            Refuse(stream, frame.seq, frame.type, static_cast<uint8_t>(TRefuseReason::TooLong));
            return TServeStep::Served;
        case TFrameRead::BadCrc:
            printer_.RecordFault("a frame with a wrong CRC was refused (type " +
                                 std::to_string(frame.type) + ")");
            Refuse(stream, frame.seq, frame.type, static_cast<uint8_t>(TRefuseReason::BadCrc));
            return TServeStep::Served;
    }

    // Only a scan request takes a file; any other that came is closed unused.
    struct TPassed {
        // Negative when no file came with the frame. The destructor closes it on every way out
        // below, refusals included.
        int fd;
        ~TPassed() {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    } passed{stream.TakePassedFd()};
    TLinkAnswer answer;
    if (channel_ == TServerChannel::Control &&
        frame.type == static_cast<uint8_t>(TMsgType::ScanSheet)) {
        answer = Scan(frame.payload, passed.fd);
    } else if (channel_ == TServerChannel::Link && IsLinkType(frame.type)) {
        // Asked before the protocol sees the request, so a connection without the link cannot act
        // on the printer through it. The callback may block while an earlier holder leaves.
        if (!holdLink(frame.type)) {
            Refuse(stream, frame.seq, frame.type, static_cast<uint8_t>(TRefuseReason::PortBusy));
            return TServeStep::Served;
        }
        answer = TLinkProtocol(printer_).Handle(frame.type, frame.payload);
    } else if (channel_ == TServerChannel::Control && IsControlType(frame.type)) {
        answer = TControlProtocol(printer_).Handle(frame.type, frame.payload);
    } else {
        // A type that belongs to the other channel ends here too, and is refused as unknown.
        printer_.RecordFault("a frame of unknown type " + std::to_string(frame.type) +
                             " was refused");
        Refuse(stream, frame.seq, frame.type, static_cast<uint8_t>(TRefuseReason::UnknownType));
        return TServeStep::Served;
    }
    // Looked at before anything else in the answer: data a handler filled in beside this flag is
    // dropped.
    if (answer.badPayload) {
        printer_.RecordFault("a request of type " + std::to_string(frame.type) +
                             " with a malformed payload was refused");
        Refuse(stream, frame.seq, frame.type, static_cast<uint8_t>(TRefuseReason::BadPayload));
        return TServeStep::Served;
    }
    // The connection ends without a reply, even if the answer holds data.
    if (answer.hangUp) {
        return TServeStep::Closed;
    }
    if (!answer.answer) {
        return TServeStep::Served;
    }
    // The reply repeats the request's type with the response bit set and its sequence number,
    // which lets the client pair the two.
    TWireFrame reply{static_cast<uint8_t>(frame.type | WireResponseBit), frame.seq,
                     TWireCodec::ReplyPayload(answer.result, answer.linkError, answer.data)};
    // A reply may have gone out in part, after which the client could not find the start of the
    // next frame, so the connection is given up.
    if (TWireCodec::Write(stream, reply, ReplyWriteMs) != TStreamResult::Ok) {
        return TServeStep::Closed;
    }
    return TServeStep::Served;
}
