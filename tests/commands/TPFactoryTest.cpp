/*
 * Pins the service packets the factory sends, byte by byte, and the order in which its longer
 * operations send them. Every command goes through the fake link, which records each send. Single
 * commands are compared as whole packets, while sequences are first reduced to command byte and
 * arguments so that a mismatch is readable. The refusal and failure tests check that a bad mode
 * sends nothing and that a sequence ends with the packet that failed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/TPFactory.h"
#include "tests/commands/fake/TFakeLink.h"

namespace {

using TBytes = std::vector<uint8_t>;

// A packet as the command table lists it: C with its two check bytes, then the arguments.
TBytes Packet(uint8_t c, uint8_t notC, uint8_t rotC, TBytes args) {
    // The length counts the five fixed bytes after it (0x7C, 0x9A, the command and its two check
    // bytes) plus the arguments. It is stored low byte first with a high byte of 0, so this helper
    // fits packets of up to 250 arguments.
    TBytes p = {0x1B, 0x7C, 0x00, static_cast<uint8_t>(5 + args.size()), 0x00, 0x7C, 0x9A,
                c,    notC, rotC};
    p.insert(p.end(), args.begin(), args.end());
    return p;
}

// Command byte and arguments of a sent packet, for readable sequence checks.
struct TCommand {
    uint8_t c;
    TBytes args;
    // Compares command and arguments, which lets whole expected sequences be checked with one
    // EXPECT_EQ.
    bool operator==(const TCommand&) const = default;
};

// Found by the test library when a comparison fails, so the output shows commands in hex instead
// of raw object bytes.
std::ostream& operator<<(std::ostream& os, const TCommand& cmd) {
    os << std::hex << "C=" << int(cmd.c) << " [";
    for (uint8_t b : cmd.args) {
        os << ' ' << int(b);
    }
    return os << " ]";
}

// Expects each recorded send to hold at least the ten fixed bytes. The command is at index 7 and
// the arguments start at 10; the check bytes at 8 and 9 are dropped here, being covered by the
// exact packet test.
std::vector<TCommand> SentCommands() {
    std::vector<TCommand> out;
    for (const auto& p : TFakeLink::Instance().Sends()) {
        out.push_back({p.at(7), TBytes(p.begin() + 10, p.end())});
    }
    return out;
}

// The word travels low byte first: C5(36, 0, 200) stands for the arguments 24 00 C8 00 in hex.
TCommand C5(uint8_t unit, uint8_t mode, uint16_t w) {
    return {0xC5, {unit, mode, static_cast<uint8_t>(w & 0xFF), static_cast<uint8_t>(w >> 8)}};
}
// The second argument is 0 in each of these packets, so CD(20, 0xFFDF) gives 14 00 DF FF.
TCommand CD(uint8_t p, uint16_t w) {
    return {0xCD, {p, 0, static_cast<uint8_t>(w & 0xFF), static_cast<uint8_t>(w >> 8)}};
}
TCommand CA(uint8_t v) {
    return {0xCA, {v}};
}

class TPFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { TFakeLink::Instance().Reset(); }
    TPFactory factory;
};

// One row of the packet table. The call is stored as a function so that commands with different
// parameters can share a single loop.
struct TPacketCase {
    std::string name;
    std::function<ResultCode(TPFactory&)> call;
    TBytes expected;
};

TEST_F(TPFactoryTest, EveryCommandIsOnePacketOfItsExactBytes) {
    // The check bytes are written out by hand, so a mistake in the factory's calculation cannot
    // hide. The first is the complement of the command and the second the command rotated right by
    // one bit: for 0xC5 that is 0x3A and 0xE2. In the SetBidValue rows the mode code comes first,
    // then 1 or 2 for a first parameter of 1 or 0, then the value as a signed word, so -1 becomes
    // FF FF.
    const std::vector<TPacketCase> cases = {
        {"SetEepromByte", [](TPFactory& f) { return f.SetEepromByte(0x57, 0xFD); },
         Packet(0x42, 0xBD, 0x21, {0x57, 0xFD})},
        {"SetLandMargin", [](TPFactory& f) { return f.SetLandMargin(-2); },
         Packet(0x06, 0xF9, 0x03, {0xFE})},
        {"SetBidValue -1", [](TPFactory& f) { return f.SetBidValue(1, 16, -1, 1); },
         Packet(0x00, 0xFF, 0x00, {0x01, 0x01, 0xFF, 0xFF})},
        {"SetBidValue 5", [](TPFactory& f) { return f.SetBidValue(0, 19, 5, 0); },
         Packet(0x00, 0xFF, 0x00, {0x10, 0x02, 0x05, 0x00})},
        {"SetHeadAngular -3", [](TPFactory& f) { return f.SetHeadAngular(-3); },
         Packet(0x05, 0xFA, 0x82, {0xFD})},
        {"RunMaintenanceSequence", [](TPFactory& f) { return f.RunMaintenanceSequence(7); },
         Packet(0x84, 0x7B, 0x42, {0x07})},
        {"CommandC5", [](TPFactory& f) { return f.CommandC5(36, 0, 200); },
         Packet(0xC5, 0x3A, 0xE2, {36, 0, 200, 0})},
        {"CommandC4", [](TPFactory& f) { return f.CommandC4(1, 2, 0x1234); },
         Packet(0xC4, 0x3B, 0x62, {1, 2, 0x34, 0x12})},
        {"MoveCarriageHome", [](TPFactory& f) { return f.MoveCarriageHome(); },
         Packet(0x81, 0x7E, 0xC0, {})},
        {"FinishAdjustmentWrite", [](TPFactory& f) { return f.FinishAdjustmentWrite(); },
         Packet(0x50, 0xAF, 0x28, {})},
        {"CommandF1", [](TPFactory& f) { return f.CommandF1(1, 0xB40, 0x32, 1); },
         Packet(0xF1, 0x0E, 0xF8, {1, 0x40, 0x0B, 0x32, 0x00, 1})},
        {"CommandF2", [](TPFactory& f) { return f.CommandF2(1, 5); },
         Packet(0xF2, 0x0D, 0x79, {1, 0})},
        {"CommandCD", [](TPFactory& f) { return f.CommandCD(20, 0xFFDF); },
         Packet(0xCD, 0x32, 0xE6, {20, 0, 0xDF, 0xFF})},
        {"CommandCA", [](TPFactory& f) { return f.CommandCA(5); }, Packet(0xCA, 0x35, 0x65, {5})},
        {"Command4C", [](TPFactory& f) { return f.Command4C(0x10, 0x20); },
         Packet(0x4C, 0xB3, 0x26, {0x10, 0x20})},
        {"Command40", [](TPFactory& f) { return f.Command40(0x75, 2); },
         Packet(0x40, 0xBF, 0x20, {0x75, 2})},
        {"SetPlatenGap", [](TPFactory& f) { return f.SetPlatenGap(4); },
         Packet(0xD5, 0x2A, 0xEA, {4})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous row's packet, so that the count of one below also shows that a
        // command does not send twice.
        TFakeLink::Instance().Reset();
        EXPECT_EQ(c.call(factory), ResultOk);
        const auto sends = TFakeLink::Instance().Sends();
        ASSERT_EQ(sends.size(), 1u);
        EXPECT_EQ(sends[0], c.expected);
        EXPECT_TRUE(TFakeLink::Instance().AllFlagsClear());
    }
}

TEST_F(TPFactoryTest, CommandsWithoutArgumentsAreTenBytesWithLengthFive) {
    // With six arguments this packet is 16 bytes long, so leftovers would show up in the ten-byte
    // ones that follow.
    factory.CommandF1(1, 2, 3, 4);  // a long packet first: nothing of it may leak into the next
    factory.MoveCarriageHome();
    factory.FinishAdjustmentWrite();
    const auto sends = TFakeLink::Instance().Sends();
    ASSERT_EQ(sends.size(), 3u);
    // Starts at 1 to skip the long packet.
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(sends[i].size(), 10u);
        EXPECT_EQ(sends[i][3], 5);
        EXPECT_EQ(sends[i][4], 0);
    }
}

TEST_F(TPFactoryTest, BidModeCodeFollowsTheGapFlag) {
    const uint8_t typ[] = {0x01, 0x02, 0x03, 0x00};
    const uint8_t pg[] = {0x11, 0x12, 0x13, 0x10};
    for (uint8_t mode = 16; mode <= 19; ++mode) {
        EXPECT_EQ(TPFactory::BidModeCode(mode, 1), typ[mode - 16]) << int(mode);
        // Any nonzero flag must count as set, not just 1. A flag of 0 adds 0x10 to the code: mode
        // 17 gives 0x02 or 0x12.
        EXPECT_EQ(TPFactory::BidModeCode(mode, 7), typ[mode - 16]) << int(mode);
        EXPECT_EQ(TPFactory::BidModeCode(mode, 0), pg[mode - 16]) << int(mode);
    }
}

TEST_F(TPFactoryTest, BidValueWithUnknownModeIsRefusedUnsent) {
    // 15 and 20 lie just outside the accepted modes 16 to 19. The check comes before the send, so
    // no packet with a meaningless code reaches the printer.
    EXPECT_EQ(factory.SetBidValue(1, 15, 3, 1), ResultBadRequest);
    EXPECT_EQ(factory.SetBidValue(1, 20, 3, 0), ResultBadRequest);
    EXPECT_TRUE(TFakeLink::Instance().Sends().empty());
}

TEST_F(TPFactoryTest, FailingSendReturnsItsCodeUnchanged) {
    TFakeLink::Instance().Script(TFakeOp::SendData, {0x1100});
    EXPECT_EQ(factory.SetHeadAngular(1), ResultNoConnection);
    EXPECT_EQ(TFakeLink::Instance().Sends().size(), 1u);  // not retried
}

TEST_F(TPFactoryTest, ExchangeDriveSplitsLargeAmountsIntoThirtyThousands) {
    struct TCase {
        uint32_t amount;
        std::vector<uint16_t> drives;
    };
    // Up to 30000 goes out in one drive. A larger amount is sent as full drives of 30000 followed
    // by the remainder, even when that is 0, as for 60000. For 400000 there are 13 full drives
    // (390000) and one of 10000. The split is needed because the drive packet has room for only a
    // 16-bit word.
    const std::vector<TCase> cases = {
        {60000, {30000, 30000, 0}},
        {400000,
         {30000, 30000, 30000, 30000, 30000, 30000, 30000, 30000, 30000, 30000, 30000, 30000, 30000,
          10000}},
        {30000, {30000}},
        {1234, {1234}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        TFakeLink::Instance().Reset();
        EXPECT_EQ(factory.ExchangeDrive(3, c.amount, 9), ResultOk);
        // The same framing surrounds the drives for every amount: two packets before, and after
        // them the CA packet with the last parameter and the closing C5.
        std::vector<TCommand> expected = {C5(36, 0, 200), CD(20, 0xFFDF)};
        for (uint16_t d : c.drives) {
            expected.push_back(C5(3, 1, d));
        }
        expected.push_back(CA(9));
        expected.push_back(C5(36, 0, 200));
        EXPECT_EQ(SentCommands(), expected);
    }
}

TEST_F(TPFactoryTest, ExchangeFollowUpSequence) {
    // The two parameters become the words of the two C5 drives with unit 34; the other eight
    // packets are fixed.
    EXPECT_EQ(factory.ExchangeFollowUp(0x1111, 0x2222), ResultOk);
    const std::vector<TCommand> expected = {
        CD(20, 72),  C5(34, 1, 0x1111), C5(36, 0, 200),    CA(5),          CD(16, 367),
        CD(20, 466), CD(16, 510),       C5(34, 1, 0x2222), C5(36, 0, 200), CD(16, 118)};
    EXPECT_EQ(SentCommands(), expected);
}

TEST_F(TPFactoryTest, CompositesStopAtTheFirstFailure) {
    // The third packet is the first 30000 drive. Its failure must also suppress the remaining
    // drives and the two closing packets.
    TFakeLink::Instance().Script(TFakeOp::SendData, {1, 1, 0x2000});
    EXPECT_EQ(factory.ExchangeDrive(3, 90000, 9), ResultLinkError);
    EXPECT_EQ(TFakeLink::Instance().Sends().size(), 3u);

    TFakeLink::Instance().Reset();
    // Here the failure comes in the second part, so its code has to pass through two levels
    // unchanged.
    TFakeLink::Instance().Script(TFakeOp::SendData, {1, 1, 1, 1, 1, 1, 0x1000});
    EXPECT_EQ(factory.RunExchangeStep(2, 3, 100, 9, 1, 2), ResultPortError);
    EXPECT_EQ(TFakeLink::Instance().Sends().size(), 7u);  // 5 of the drive, 2 of the follow-up
}

TEST_F(TPFactoryTest, ExchangeStepsChooseTheirParts) {
    struct TCase {
        int step;
        std::size_t packets;
    };
    // A drive of amount 100 is 5 packets, the follow-up 10.
    const TCase cases[] = {{0, 0}, {1, 5}, {2, 15}, {5, 15}, {6, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        TFakeLink::Instance().Reset();
        EXPECT_EQ(factory.RunExchangeStep(c.step, 3, 100, 9, 1, 2), ResultOk);
        EXPECT_EQ(TFakeLink::Instance().Sends().size(), c.packets);
    }
}

}  // namespace
