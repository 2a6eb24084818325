// What the factory packets do to the printer, and that a damaged one does nothing.

#include "tests/vprinter/execution/ExecutionFixture.h"

namespace {

// The gap starts at 2 and the list begins with 4, so every packet asks for a position other than
// the current one and each check sees a real move.
TEST_F(ExecutionTest, PlatenGapMovesThroughItsPositions) {
    EXPECT_EQ(Execution().PlatenGap(), 2);
    for (uint8_t position : {4, 3, 2, 1}) {
        ASSERT_TRUE(Taken(Send(TJobBytes().Factory(0xD5, {position}))));
        EXPECT_EQ(Execution().PlatenGap(), position);
    }
}

TEST_F(ExecutionTest, MechanismCommandsAreTakenAndRecordedWithTheirArguments) {
    // Kept to show that none of these eight commands writes to the EEPROM.
    const TEepromImage eeprom = printer.EepromImage();
    TJobBytes job;
    job.Factory(0xC5, {36, 0, 0xC8, 0x00})
        .Factory(0xC4, {19, 1, 0x10, 0x27})
        .Factory(0xCD, {20, 0, 0xDF, 0xFF})
        .Factory(0xCA, {50})
        .Factory(0xF1, {1, 0x34, 0x12, 0x78, 0x56, 9})
        .Factory(0xF2, {1, 0})
        .Factory(0x81, {})
        .Factory(0x50, {});
    ASSERT_TRUE(Taken(Send(job)));
    const auto commands = Execution().FactoryCommands();
    ASSERT_EQ(commands.size(), 8u);
    EXPECT_EQ(commands[0].kind, TFactoryCommandKind::CommandC5);
    // Word takes the index of the low byte, with the high byte after it: C8 00 at index 2 gives
    // 200.
    EXPECT_EQ(commands[0].Word(2), 200);
    // Words are read unsigned, so DF FF is 0xFFDF and not -33.
    EXPECT_EQ(commands[2].Word(2), 0xFFDF);
    EXPECT_EQ(commands[4].Word(3), 0x5678);
    EXPECT_EQ(commands[6].kind, TFactoryCommandKind::MoveCarriageHome);
    EXPECT_EQ(commands[7].kind, TFactoryCommandKind::FinishAdjustmentWrite);
    EXPECT_EQ(printer.EepromImage(), eeprom);
    EXPECT_EQ(Execution().RefusalCount(), 0u);
}

TEST_F(ExecutionTest, DamagedPacketIsRefusedAndChangesNothing) {
    // The packet is 1B 7C 00, the length 07 00, the code pair 7C 9A, the code 42, its inverse BD,
    // its rotation 21, then the arguments 57 05. The offsets in the cases below index into these
    // bytes.
    const std::vector<uint8_t> good = TJobBytes::FactoryPacket(0x42, {0x57, 0x05});
    struct TCase {
        const char* what;
        size_t offset;
        uint8_t value;
    } cases[] = {{"length field", 3, 0x08},
                 {"code pair", 5, 0x11},
                 {"inverted check", 8, 0x00},
                 {"rotated check", 9, 0x00},
                 {"lead-in", 2, 0x01}};
    for (const TCase& c : cases) {
        // Clears the refusals of the case before, which would otherwise satisfy the checks of this
        // one.
        Execution().ClearRecords();
        std::vector<uint8_t> bad = good;
        bad[c.offset] = c.value;
        const uint8_t before = printer.Eeprom(0x57);
        ASSERT_TRUE(Taken(Link(TMsgType::Data, bad))) << c.what;
        EXPECT_EQ(printer.Eeprom(0x57), before) << c.what;
        const auto refusals = Execution().Refusals();
        ASSERT_FALSE(refusals.empty()) << c.what;
        // Only the first refusal is checked, so a case may leave more than one.
        EXPECT_EQ(refusals.front().kind, TRefusalKind::FactoryPacket) << c.what;
        EXPECT_TRUE(Execution().FactoryCommands().empty()) << c.what;
    }
    // Arguments the printer has no use for are refused the same way.
    const uint16_t counter =
        static_cast<uint16_t>(printer.Eeprom(0x0C) * 256 + printer.Eeprom(0x0D));
    // The link takes both packets, yet no sequence starts and the gap stays at 2, since positions
    // run from 1 to 4.
    ASSERT_TRUE(Taken(Send(TJobBytes().Factory(0x84, {3}).Factory(0xD5, {5}))));
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateReady);
    EXPECT_EQ(Execution().PlatenGap(), 2);
    EXPECT_EQ(printer.Eeprom(0x0C) * 256 + printer.Eeprom(0x0D), counter);
    // And the next good packet is carried out.
    ASSERT_TRUE(Taken(Link(TMsgType::Data, good)));
    EXPECT_EQ(printer.Eeprom(0x57), 0x05);
}

TEST_F(ExecutionTest, FactoryPacketsMustCarryThePrintersOwnCodePair) {
    // The pair the printer checks in EEPROM requests is the one its factory packets need too.
    printer.SetCommandCodePair(0x11, 0x22);
    // The helper builds the packet with the pair 7C 9A, which no longer matches the one just set
    // in the printer.
    std::vector<uint8_t> packet = TJobBytes::FactoryPacket(0x42, {0x57, 0x06});
    const uint8_t before = printer.Eeprom(0x57);
    ASSERT_TRUE(Taken(Link(TMsgType::Data, packet)));
    EXPECT_EQ(printer.Eeprom(0x57), before);
    ASSERT_EQ(Execution().Refusals().size(), 1u);
    EXPECT_EQ(Execution().Refusals()[0].kind, TRefusalKind::FactoryPacket);

    // Bytes 5 and 6 hold the pair. The two check bytes are derived from the command code alone, so
    // they stay valid when the pair is replaced.
    packet[5] = 0x11;
    packet[6] = 0x22;
    ASSERT_TRUE(Taken(Link(TMsgType::Data, packet)));
    EXPECT_EQ(printer.Eeprom(0x57), 0x06);
}

}  // namespace
