/*
 * Stands in for the C functions of the printer link and the port, so that tests can script their
 * results and inspect the calls. The C functions at the end forward to one shared TFakeLink, whose
 * Call records the arguments and returns the next scripted result, or 1 for success. Functions
 * with an output then fill it from the fake's EEPROM, status or names, and a failed read or
 * inquiry yields junk instead. Because the instance outlives a test, Reset has to run before each
 * one.
 */
#include "tests/commands/fake/TFakeLink.h"

#include <cstring>

#include "platform/pktlink/pktlink.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TClock.h"

TFakeLink& TFakeLink::Instance() {
    static TFakeLink fake;
    return fake;
}

// The clock is dropped as well, so SetClock has to come after Reset; calls made without a clock
// are stamped 0.
void TFakeLink::Reset() {
    calls_.clear();
    scripts_.clear();
    linkErrors_.clear();
    statusQueue_.clear();
    readQueues_.clear();
    status_ = StatusBytes(4);
    eeprom.fill(0);
    linkError = 0;
    ioError = 0;
    modelName = "Corvel Photo T500";
    clock_ = nullptr;
}

// New results queue up behind those still waiting for op and do not replace them.
void TFakeLink::Script(TFakeOp op, std::vector<uint16_t> results) {
    auto& q = scripts_[op];
    q.insert(q.end(), results.begin(), results.end());
}

// Fills two queues in step. The result must differ from 1, because Call takes a link error off its
// queue just for a send that fails.
void TFakeLink::FailSends(int n, uint16_t result, uint16_t linkErrorCode) {
    for (int i = 0; i < n; ++i) {
        scripts_[TFakeOp::SendData].push_back(result);
        linkErrors_.push_back(linkErrorCode);
    }
}

TStatusBytes TFakeLink::StatusBytes(uint8_t state, uint8_t error,
                                    std::array<int16_t, 6> replyOrderInk) {
    TStatusBytes b{};
    b[0] = state;
    b[1] = error;
    for (std::size_t i = 0; i < 6; ++i) {
        // The cast keeps the bit pattern, low byte first: 100 becomes 64 00 and -1 becomes FF FF.
        // The six values fill bytes 14 to 25.
        const auto v = static_cast<uint16_t>(replyOrderInk[i]);
        b[14 + 2 * i] = static_cast<uint8_t>(v & 0xFF);
        b[15 + 2 * i] = static_cast<uint8_t>(v >> 8);
    }
    return b;
}

void TFakeLink::QueueReads(uint8_t address, const std::vector<uint8_t>& values) {
    auto& q = readQueues_[address];
    q.insert(q.end(), values.begin(), values.end());
}

// Queued values win over the EEPROM array, so a byte written to this address is not read back
// until its queue is empty.
uint8_t TFakeLink::ReadValue(uint8_t address) {
    auto it = readQueues_.find(address);
    if (it == readQueues_.end() || it->second.empty()) {
        return eeprom[address];
    }
    const uint8_t value = it->second.front();
    it->second.pop_front();
    return value;
}

std::vector<TFakeCall> TFakeLink::CallsOf(TFakeOp op) const {
    std::vector<TFakeCall> out;
    for (const auto& c : calls_) {
        if (c.op == op) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::vector<uint8_t>> TFakeLink::Sends() const {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& c : calls_) {
        if (c.op == TFakeOp::SendData) {
            out.push_back(c.data);
        }
    }
    return out;
}

std::vector<uint8_t> TFakeLink::SentBytes() const {
    std::vector<uint8_t> out;
    for (const auto& c : calls_) {
        // A failed send shows up in Sends() but adds nothing here.
        if (c.op == TFakeOp::SendData && c.result == 1) {
            out.insert(out.end(), c.data.begin(), c.data.end());
        }
    }
    return out;
}

bool TFakeLink::AllFlagsClear() const {
    for (const auto& c : calls_) {
        if (!c.flagWasClear) {
            return false;
        }
    }
    return true;
}

uint16_t TFakeLink::Call(TFakeOp op, std::vector<int> args, const uint8_t* flag,
                         std::vector<uint8_t> data) {
    TFakeCall call{op, std::move(args), std::move(data)};
    // Has to be read here, before the calling C function spoils the flag.
    call.flagWasClear = flag == nullptr || *flag == 0;
    call.atMs = clock_ != nullptr ? clock_->NowMs() : 0;
    auto it = scripts_.find(op);
    if (it != scripts_.end() && !it->second.empty()) {
        call.result = it->second.front();
        it->second.pop_front();
    }
    // The code stays in linkError until another failing send replaces it or Reset clears it, so it
    // can be asked for more than once.
    if (op == TFakeOp::SendData && call.result != 1 && !linkErrors_.empty()) {
        linkError = linkErrors_.front();
        linkErrors_.pop_front();
    }
    calls_.push_back(call);
    return call.result;
}

// The reply buffer needs room for all 36 status bytes.
void TFakeLink::FillStatus(uint8_t* reply) {
    TStatusBytes b = status_;
    if (!statusQueue_.empty()) {
        b = statusQueue_.front();
        statusQueue_.pop_front();
    }
    std::memcpy(reply, b.data(), b.size());
}

namespace {

TFakeLink& Fake() {
    return TFakeLink::Instance();
}

// Callers must not rely on the flag afterwards; a non-zero value shows up any that do.
void Spoil(uint8_t* flag) {
    if (flag != nullptr) {
        *flag = 0xA5;
    }
}

}  // namespace

extern "C" {

uint16_t LinkSetCommandCode(uint8_t first, uint8_t second) {
    return Fake().Call(TFakeOp::SetCommandCode, {first, second}, nullptr);
}

uint16_t LinkNegotiate(uint8_t* flag) {
    const uint16_t r = Fake().Call(TFakeOp::Negotiate, {}, flag);
    Spoil(flag);
    return r;
}

uint16_t LinkTerminate(uint8_t* flag) {
    const uint16_t r = Fake().Call(TFakeOp::Terminate, {}, flag);
    Spoil(flag);
    return r;
}

uint16_t LinkSendData(const uint8_t* data, uint16_t count, uint8_t* flag) {
    // Copied at once, so the record does not change when the caller reuses its buffer.
    std::vector<uint8_t> bytes(data, data + count);
    const uint16_t r = Fake().Call(TFakeOp::SendData, {count}, flag, std::move(bytes));
    Spoil(flag);
    return r;
}

uint16_t GetLinkErrorCode(void) {
    // Recorded so that tests can count the queries; a scripted result is ignored, as the answer
    // comes from linkError.
    Fake().Call(TFakeOp::GetLinkErrorCode, {}, nullptr);
    return Fake().linkError;
}

uint16_t LinkReadEeprom(uint8_t address, uint8_t* value, uint8_t* flag) {
    const uint16_t r = Fake().Call(TFakeOp::ReadEeprom, {address}, flag);
    // A failed read leaves the queued values alone, so a retry gets the value the first attempt
    // would have had.
    if (r == 1) {
        *value = Fake().ReadValue(address);
    } else {
        *value = 0xEE;  // garbage that no caller may take for a value
    }
    Spoil(flag);
    return r;
}

uint16_t LinkWriteEeprom(uint8_t address, uint8_t value, uint8_t* flag) {
    const uint16_t r = Fake().Call(TFakeOp::WriteEeprom, {address, value}, flag);
    // A failed write leaves the old byte in place.
    if (r == 1) {
        Fake().eeprom[address] = value;
    }
    Spoil(flag);
    return r;
}

uint16_t LinkReset(uint8_t* flag) {
    const uint16_t r = Fake().Call(TFakeOp::Reset, {}, flag);
    Spoil(flag);
    return r;
}

uint16_t LinkInquireStatus(uint8_t* reply, uint8_t* flag) {
    const uint16_t r = Fake().Call(TFakeOp::InquireStatus, {}, flag);
    if (r == 1) {
        Fake().FillStatus(reply);
    } else {
        std::memset(reply, 0xEE, LinkStatusReplySize);
    }
    Spoil(flag);
    return r;
}

uint16_t PortOpen(uint16_t portCode) {
    return Fake().Call(TFakeOp::PortOpen, {portCode}, nullptr);
}

uint16_t PortClose(void) {
    return Fake().Call(TFakeOp::PortClose, {}, nullptr);
}

uint16_t PortCheckDeviceId(void) {
    return Fake().Call(TFakeOp::PortCheckDeviceId, {}, nullptr);
}

uint16_t PortGetIoErrorCode(int16_t* code) {
    const uint16_t r = Fake().Call(TFakeOp::PortGetIoErrorCode, {}, nullptr);
    *code = Fake().ioError;
    return r;
}

uint16_t PortGetModelName(char* buffer) {
    const uint16_t r = Fake().Call(TFakeOp::PortGetModelName, {}, nullptr);
    if (r == 1) {
        // strncpy adds no terminator when the name has 29 characters or more, hence the zero at
        // index 29. The buffer must hold 30 bytes.
        std::strncpy(buffer, Fake().modelName.c_str(), 29);
        buffer[29] = '\0';
    }
    return r;
}

}  // extern "C"
