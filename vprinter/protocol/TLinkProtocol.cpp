/*
 * Answers one unframed link request at a time. Handle takes the printer's lock, lets the power
 * state and injected failures pre-empt the request, and otherwise passes it to Operation, which
 * checks the payload and drives the printer. Whatever the outcome, it goes to the observer as a
 * TLinkEvent while the lock is still held. Operation refuses in two ways: badPayload for a wrong
 * size or unknown type, WireResultLinkError with a code for the rest.
 */
#include "vprinter/protocol/TLinkProtocol.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "platform/wire/TWireProtocol.h"
#include "vprinter/TVirtualPrinter.h"

TLinkAnswer TLinkProtocol::Handle(uint8_t type, const std::vector<uint8_t>& payload) {
    std::lock_guard lock(printer_.Mutex());
    printer_.BeginRequest();
    TLinkAnswer answer;
    TVirtualPrinter::TInjectedFailure failure;
    // Power is tested first, so a request sent to a printer that is off does not use up an
    // injected failure.
    if (!printer_.PowerOn()) {
        answer.answer = false;  // a printer that is off says nothing at all
    } else if (printer_.TakeFailure(type, failure)) {
        // An injected failure replaces the operation: Operation is not called, so the request has
        // no effect beyond its answer.
        answer.result = failure.code;
        answer.linkError = failure.linkError;
        answer.answer = answer.result != WireResultTimeout;
        answer.hangUp = answer.result == WireResultPortError;
    } else {
        answer = Operation(type, payload);
    }
    TLinkEvent event;
    event.timeMs = printer_.Clock().NowMs();
    event.type = type;
    event.request = payload;
    // A port error leaves answer.answer true and sets only hangUp, so both flags are needed to
    // tell whether a reply goes out.
    event.answered = answer.answer && !answer.hangUp;
    event.hungUp = answer.hangUp;
    event.result = answer.result;
    event.linkError = answer.linkError;
    event.reply = answer.data;
    printer_.NotifyLink(event);
    return answer;
}

TLinkAnswer TLinkProtocol::Operation(uint8_t type, const std::vector<uint8_t>& payload) {
    TLinkAnswer a;
    printer_.Settle();
    auto linkError = [&](uint8_t code) {
        a.result = WireResultLinkError;
        a.linkError = code;
        return a;
    };
    // On a mismatch this has already marked the answer, so the caller only has to return a.
    auto sized = [&](size_t n) {
        if (payload.size() != n) {
            a.badPayload = true;
            return false;
        }
        return true;
    };
    const auto codePair = printer_.CommandCodePair();
    const auto t = static_cast<TMsgType>(type);
    if (t == TMsgType::DeviceId) {
        if (!sized(0)) {
            return a;
        }
        const std::string id = printer_.DeviceId();
        a.data.assign(id.begin(), id.end());
        return a;
    }
    if (t == TMsgType::Negotiate) {
        if (!sized(4)) {
            return a;
        }
        // The first two bytes are the lowest and highest version the host accepts; the range must
        // overlap the printer's own.
        if (payload[0] > WireProtocolMax || payload[1] < WireProtocolMin ||
            payload[0] > payload[1]) {
            return linkError(LinkErrVersion);
        }
        printer_.SetNegotiated(true);
        // The highest version both sides share: a host offering 1 to 9 to a printer whose maximum
        // is 3 would get 3.
        a.data.push_back(std::min<uint8_t>(payload[1], WireProtocolMax));
        return a;
    }
    if (!printer_.Negotiated()) {
        // Unknown types are not listed, so they reach the default case below and are refused as
        // bad payloads, negotiated or not.
        if (t == TMsgType::Terminate || t == TMsgType::Data || t == TMsgType::EepromRead ||
            t == TMsgType::EepromWrite || t == TMsgType::Status || t == TMsgType::Reset) {
            return linkError(LinkErrNotNegotiated);
        }
    }
    switch (t) {
        case TMsgType::Terminate:
            if (sized(0)) {
                printer_.CloseChannel();
            }
            return a;
        case TMsgType::Data:
            if (payload.empty() || payload.size() > WireMaxData) {
                return linkError(LinkErrBadArgument);
            }
            if (!printer_.TakeData(payload)) {
                return linkError(LinkErrNotNow);
            }
            return a;
        case TMsgType::EepromRead:
            if (!sized(3)) {
                return a;
            }
            // The payload is the address, then the code pair. The pair is checked before the
            // measurement, so a wrong one gets LinkErrCommandCode even while measuring.
            if (payload[1] != codePair[0] || payload[2] != codePair[1]) {
                return linkError(LinkErrCommandCode);
            }
            if (printer_.Measuring()) {
                return linkError(LinkErrNotNow);  // the measurement's result is not there yet
            }
            a.data.push_back(printer_.Eeprom(payload[0]));
            return a;
        case TMsgType::EepromWrite:
            if (!sized(4)) {
                return a;
            }
            // Here the value sits between the address and the code pair, which moves the pair to
            // bytes 2 and 3.
            if (payload[2] != codePair[0] || payload[3] != codePair[1]) {
                return linkError(LinkErrCommandCode);
            }
            printer_.SetEeprom(payload[0], payload[1]);
            return a;
        case TMsgType::Status: {
            if (!sized(0)) {
                return a;
            }
            const auto reply = printer_.StatusReply();
            a.data.assign(reply.begin(), reply.end());
            return a;
        }
        case TMsgType::Reset:
            if (!sized(0)) {
                return a;
            }
            printer_.Reset();
            return a;
        default:
            a.badPayload = true;
            return a;
    }
}
