/*
 * Offers a C interface to the printer over the process-wide port session. Most entry points check
 * their arguments and hand a message to Call, which sends it through the session and sorts port
 * errors from link errors. LinkNegotiate must succeed before data, EEPROM, reset, status or
 * terminate requests are sent. The command code set by LinkSetCommandCode travels in the
 * negotiation and EEPROM messages, so it has to be set before them. The detail behind a
 * WireResultLinkError stays in the session for GetLinkErrorCode.
 */
#include "platform/pktlink/pktlink.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "platform/portsel/TPortSession.h"
#include "platform/wire/TWireProtocol.h"

namespace {

// The channel state of this library. It belongs to one connection of the port session: a
// close or re-open of the port (a new generation) ends it.
struct TLinkState {
    // Guards the four fields below. It is not recursive, so code that holds it must not call
    // ChannelOpen, CommandCode or Call.
    std::mutex mutex;
    uint8_t codeFirst = 0;
    uint8_t codeSecond = 0;
    bool negotiated = false;
    uint64_t generation = 0;
};

// Built on first use, which the language makes safe even when several threads arrive together.
TLinkState& State() {
    static TLinkState state;
    return state;
}

// Stores the detail code and returns the general result, so that a caller can fail in one return
// statement.
uint16_t LinkFail(uint8_t code) {
    TPortSession::Instance().SetLinkError(code);
    return WireResultLinkError;
}

bool ChannelOpen() {
    TLinkState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The flag alone is not enough: with generation 3 stored and the session now at 4, the channel
    // belonged to an earlier connection and counts as closed.
    return s.negotiated && s.generation == TPortSession::Instance().Generation();
}

void ClearError() {
    TPortSession::Instance().SetLinkError(LinkErrNone);
}

// One request on the channel. A printer result of 0x2000 keeps its link error for
// GetLinkErrorCode; every other code is handed on as it came.
uint16_t Call(TMsgType type, const std::vector<uint8_t>& payload, int timeoutMs,
              std::vector<uint8_t>& data, bool needChannel = true) {
    // Cleared before the checks, so that a code left by an earlier request is not taken for this
    // one's.
    ClearError();
    TPortSession& session = TPortSession::Instance();
    if (!session.IsOpen()) {
        session.SetIoError(IoErrNotOpen);
        return WireResultPortError;
    }
    // Only negotiation passes needChannel as false, since it runs before there is a channel.
    if (needChannel && !ChannelOpen()) {
        return LinkFail(LinkErrNotNegotiated);
    }
    uint16_t result = 0;
    uint8_t linkError = 0;
    const uint16_t rc =
        session.Exchange(static_cast<uint8_t>(type), payload, timeoutMs, result, linkError, data);
    // Failure can come from two levels: rc tells how the exchange itself went, result what was
    // answered. result counts only once rc is WireResultOk, and a link error from either level has
    // its detail code stored.
    if (rc == WireResultLinkError) {
        return LinkFail(linkError);
    }
    if (rc != WireResultOk) {
        return rc;
    }
    if (result == WireResultLinkError) {
        return LinkFail(linkError);
    }
    return result;
}

// Copies both bytes under one lock, so a LinkSetCommandCode on another thread cannot leave the
// caller with one old and one new byte.
void CommandCode(uint8_t& first, uint8_t& second) {
    std::lock_guard<std::mutex> lock(State().mutex);
    first = State().codeFirst;
    second = State().codeSecond;
}

}  // namespace

extern "C" {

uint16_t LinkSetCommandCode(uint8_t first, uint8_t second) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().codeFirst = first;
    State().codeSecond = second;
    return WireResultOk;
}

uint16_t LinkNegotiate(uint8_t* flag) {
    if (flag == nullptr) {
        return LinkFail(LinkErrBadArgument);
    }
    uint8_t first = 0;
    uint8_t second = 0;
    CommandCode(first, second);
    {
        std::lock_guard<std::mutex> lock(State().mutex);
        // The former channel ends before the request goes out, so a failed negotiation leaves none
        // open. The lock is released before Call, which may wait for the whole reply timeout.
        State().negotiated = false;
    }
    // Taken before the exchange on purpose. If the port is re-opened in the meantime, the stored
    // number is already out of date and ChannelOpen says false, instead of crediting the new
    // connection with a negotiation it did not have.
    const uint64_t generation = TPortSession::Instance().Generation();
    std::vector<uint8_t> data;
    const uint16_t rc = Call(TMsgType::Negotiate, {WireProtocolMin, WireProtocolMax, first, second},
                             TPortSession::Instance().ReplyTimeoutMs(), data, false);
    if (rc != WireResultOk) {
        return rc;
    }
    // The answer has to be a single byte within the range offered in the request; it is checked
    // but not kept.
    if (data.size() != 1 || data[0] < WireProtocolMin || data[0] > WireProtocolMax) {
        return WireResultBadReply;
    }
    std::lock_guard<std::mutex> lock(State().mutex);
    State().negotiated = true;
    State().generation = generation;
    return WireResultOk;
}

uint16_t LinkTerminate(uint8_t* flag) {
    if (flag == nullptr) {
        return LinkFail(LinkErrBadArgument);
    }
    std::vector<uint8_t> data;
    const uint16_t rc =
        Call(TMsgType::Terminate, {}, TPortSession::Instance().ReplyTimeoutMs(), data);
    // The channel is over whatever the printer said.
    std::lock_guard<std::mutex> lock(State().mutex);
    State().negotiated = false;
    return rc;
}

uint16_t LinkSendData(const uint8_t* data, uint16_t count, uint8_t* flag) {
    // A null data pointer is accepted only together with a count of 0.
    if (flag == nullptr || (data == nullptr && count > 0) || count > LinkMaxSendBytes) {
        return LinkFail(LinkErrBadArgument);
    }
    std::vector<uint8_t> reply;
    if (count == 0) {
        // Nothing to carry, but the order rules hold all the same.
        ClearError();
        if (!TPortSession::Instance().IsOpen()) {
            TPortSession::Instance().SetIoError(IoErrNotOpen);
            return WireResultPortError;
        }
        return ChannelOpen() ? WireResultOk : LinkFail(LinkErrNotNegotiated);
    }
    return Call(TMsgType::Data, std::vector<uint8_t>(data, data + count),
                TPortSession::Instance().DataTimeoutMs(), reply);
}

uint16_t GetLinkErrorCode(void) {
    return TPortSession::Instance().LinkError();
}

uint16_t LinkReadEeprom(uint8_t address, uint8_t* value, uint8_t* flag) {
    if (flag == nullptr || value == nullptr) {
        return LinkFail(LinkErrBadArgument);
    }
    uint8_t first = 0;
    uint8_t second = 0;
    CommandCode(first, second);
    std::vector<uint8_t> data;
    const uint16_t rc = Call(TMsgType::EepromRead, {address, first, second},
                             TPortSession::Instance().ReplyTimeoutMs(), data);
    if (rc != WireResultOk) {
        return rc;
    }
    // The length is checked before data[0] is touched; on a bad reply *value keeps what it held.
    if (data.size() != 1) {
        return WireResultBadReply;
    }
    *value = data[0];
    return WireResultOk;
}

uint16_t LinkWriteEeprom(uint8_t address, uint8_t value, uint8_t* flag) {
    if (flag == nullptr) {
        return LinkFail(LinkErrBadArgument);
    }
    uint8_t first = 0;
    uint8_t second = 0;
    CommandCode(first, second);
    std::vector<uint8_t> data;
    // WireResultOk means that the exchange and the printer's answer were both good; the byte is
    // not read back here.
    return Call(TMsgType::EepromWrite, {address, value, first, second},
                TPortSession::Instance().ReplyTimeoutMs(), data);
}

uint16_t LinkReset(uint8_t* flag) {
    if (flag == nullptr) {
        return LinkFail(LinkErrBadArgument);
    }
    std::vector<uint8_t> data;
    // The channel flag stays as it is, so later requests go on using the channel while the
    // session's generation is unchanged.
    return Call(TMsgType::Reset, {}, TPortSession::Instance().ReplyTimeoutMs(), data);
}

uint16_t LinkInquireStatus(uint8_t* reply, uint8_t* flag) {
    if (flag == nullptr || reply == nullptr) {
        return LinkFail(LinkErrBadArgument);
    }
    std::vector<uint8_t> data;
    const uint16_t rc = Call(TMsgType::Status, {}, TPortSession::Instance().ReplyTimeoutMs(), data);
    if (rc != WireResultOk) {
        return rc;
    }
    // The copy below takes a fixed number of bytes, so a shorter reply would be read past its end.
    // The caller's buffer must hold LinkStatusReplySize bytes and is written only on success.
    if (data.size() != LinkStatusReplySize) {
        return WireResultBadReply;
    }
    std::memcpy(reply, data.data(), LinkStatusReplySize);
    return WireResultOk;
}

}  // extern "C"
