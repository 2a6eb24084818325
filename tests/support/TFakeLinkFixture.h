#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/time/TManualClock.h"
#include "tests/commands/fake/TFakeLink.h"

// One factory packet as sent: its command byte and argument bytes.
struct TFactorySend {
    int command;
    std::vector<int> args;
    bool operator==(const TFactorySend&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TFactorySend& send) {
    out << "command 0x" << std::hex << send.command << " (";
    for (int a : send.args) {
        out << " 0x" << a;
    }
    return out << " )" << std::dec;
}

// The workflows' fixtures over the recording fake of the link libraries: the fake starts each
// test empty and on the fixture's clock, and lets go of the clock after it, so no test sees
// another's calls or a clock that is gone. TClockType: the clock the fixture's modules run on.
template <typename TClockType = TManualClock>
class TFakeLinkFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetFake(); }
    void TearDown() override { fake.SetClock(nullptr); }
    void ResetFake() {
        fake.Reset();
        fake.SetClock(&clock);
    }

    // (address, value) of every LinkWriteEeprom call, in order.
    std::vector<std::vector<int>> Writes() const {
        std::vector<std::vector<int>> writes;
        for (const TFakeCall& call : fake.CallsOf(TFakeOp::WriteEeprom)) {
            writes.push_back(call.args);
        }
        return writes;
    }
    std::vector<int> ReadAddresses() const {
        std::vector<int> reads;
        for (const TFakeCall& call : fake.CallsOf(TFakeOp::ReadEeprom)) {
            reads.push_back(call.args[0]);
        }
        return reads;
    }
    // The factory packets among the sends, in order.
    std::vector<TFactorySend> FactorySends() const {
        std::vector<TFactorySend> packets;
        for (const std::vector<uint8_t>& s : fake.Sends()) {
            if (s.size() >= 10 && s[0] == 0x1B && s[1] == 0x7C) {
                packets.push_back({s[7], std::vector<int>(s.begin() + 10, s.end())});
            }
        }
        return packets;
    }
    // The one reported failure of a front end that records them, as (code, ErrorKind of its
    // module).
    template <typename TFrontEnd>
    static void ExpectHandledOnce(const TFrontEnd& fe, ResultCode code, int kind) {
        ASSERT_EQ(fe.handled.size(), 1u);
        EXPECT_EQ(fe.handled[0].code, code);
        EXPECT_EQ(fe.handled[0].kind, kind);
    }

    TFakeLink& fake = TFakeLink::Instance();
    TClockType clock;
};
