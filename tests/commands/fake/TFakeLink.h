#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

class TClock;

// Every C function of pktlink and portsel, as the unit tests see them: each call is recorded
// with its arguments and data bytes, and returns what the test scripted (success otherwise).
enum class TFakeOp {
    SetCommandCode,
    Negotiate,
    Terminate,
    SendData,
    GetLinkErrorCode,
    ReadEeprom,
    WriteEeprom,
    Reset,
    InquireStatus,
    PortOpen,
    PortClose,
    PortCheckDeviceId,
    PortGetIoErrorCode,
    PortGetModelName,
};

struct TFakeCall {
    TFakeOp op;
    std::vector<int> args;      // address, value, count, port code ... in call order
    std::vector<uint8_t> data;  // the bytes of LinkSendData
    uint16_t result = 1;
    bool flagWasClear = true;  // the one-byte flag was 0 on entry (true for calls without one)
    int64_t atMs = 0;          // the attached clock's time at the call
};

using TStatusBytes = std::array<uint8_t, 36>;

class TFakeLink {
public:
    static TFakeLink& Instance();

    // Forgets calls and scripts: EEPROM zeroed, a ready printer with full ink, link error 0.
    void Reset();
    void SetClock(const TClock* clock) { clock_ = clock; }

    // The next calls of op return these results in turn; success once they are used up.
    void Script(TFakeOp op, std::vector<uint16_t> results);
    // n failing sends, each with the given link error behind it.
    void FailSends(int n, uint16_t result = 0x2000, uint16_t linkError = 0x33);

    // Status replies: queued ones are answered once each, then the standing one.
    void QueueStatus(const TStatusBytes& reply) { statusQueue_.push_back(reply); }
    void SetStatus(const TStatusBytes& reply) { status_ = reply; }
    // The next successful reads of address answer these bytes in turn, then the EEPROM's own:
    // a printer that leaves a new value there between reads (a measurement's samples).
    void QueueReads(uint8_t address, const std::vector<uint8_t>& values);
    static TStatusBytes StatusBytes(uint8_t state, uint8_t error = 0,
                                    std::array<int16_t, 6> replyOrderInk = {100, 100, 100, 100, 100,
                                                                            100});

    const std::vector<TFakeCall>& Calls() const { return calls_; }
    std::vector<TFakeCall> CallsOf(TFakeOp op) const;
    // The data of every LinkSendData call, in order, whatever its result.
    std::vector<std::vector<uint8_t>> Sends() const;
    // All bytes of the sends that succeeded, in order.
    std::vector<uint8_t> SentBytes() const;
    bool AllFlagsClear() const;

    std::array<uint8_t, 256> eeprom{};
    uint16_t linkError = 0;
    int16_t ioError = 0;
    std::string modelName = "Corvel Photo T500";

    // Entry points of the C functions.
    uint16_t Call(TFakeOp op, std::vector<int> args, const uint8_t* flag,
                  std::vector<uint8_t> data = {});
    void FillStatus(uint8_t* reply);
    uint8_t ReadValue(uint8_t address);

private:
    std::vector<TFakeCall> calls_;
    std::map<TFakeOp, std::deque<uint16_t>> scripts_;
    std::deque<uint16_t> linkErrors_;
    std::deque<TStatusBytes> statusQueue_;
    std::map<uint8_t, std::deque<uint8_t>> readQueues_;
    TStatusBytes status_{};
    const TClock* clock_ = nullptr;
};
