/*
 * Checks that factory packets have their effect when they are well formed and no effect at all
 * when any part is damaged. Packet builds a packet from a command code and arguments, and Spoiled
 * replaces one byte of a good one. The recorded log, EEPROM image and refusals are then compared.
 * The damaged cases are followed by a good packet, whose stream offset shows where the interpreter
 * picked up again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "commands/CommandCodePair.h"
#include "tests/vprinter/interpreter/InterpreterFixture.h"

namespace {

// The log is compared as a whole, so an effect not listed here fails the case as well. Direct
// effects come before the record of the command.
struct TAppliedCase {
    const char* name;
    uint8_t code;
    std::vector<uint8_t> args;
    std::vector<std::string> log;  // what the printer does, in order
};

// The length field counts the two code bytes, the command, its two check bytes and the arguments,
// hence 5 + args.size(). Two arguments give 7 in the field and 12 bytes in all. Only the low
// length byte is written, so at most 250 arguments fit. Nothing here checks the code or the
// argument count, which lets the tests build packets the printer has to refuse.
std::vector<uint8_t> Packet(uint8_t code, const std::vector<uint8_t>& args) {
    std::vector<uint8_t> packet = TJobBytes::FactoryPacket(code, {});
    packet[3] = static_cast<uint8_t>(5 + args.size());
    packet.insert(packet.end(), args.begin(), args.end());
    return packet;
}

}  // namespace

TEST_F(InterpreterTest, EveryFactoryPacketKindHasItsEffect) {
    // The Bi-D packets carry a selector, a colour and a 16-bit value, low byte first, of which
    // only the low byte is stored: -35 is sent as DD FF and kept as DD.
    const std::vector<TAppliedCase> cases = {
        {"SetEepromByte", 0x42, {0x57, 0x05}, {"eeprom 57=05", "factory SetEepromByte 5705"}},
        {"Command4C", 0x4C, {0x2A, 0x03}, {"eeprom 2A=03", "factory Command4C 2A03"}},
        {"SetLandMargin", 0x06, {0xFE}, {"eeprom 59=FE", "factory SetLandMargin FE"}},
        {"SetHeadAngular -3", 0x05, {0xFD}, {"eeprom 75=FD", "factory SetHeadAngular FD"}},
        {"Bi-D Typ VSD1 black -1",
         0x00,
         {0x01, 0x01, 0xFF, 0xFF},
         {"eeprom 34=FF", "factory SetBidValue 0101FFFF"}},
        {"Bi-D Typ ECO colour -35",
         0x00,
         {0x00, 0x02, 0xDD, 0xFF},
         {"eeprom 33=DD", "factory SetBidValue 0002DDFF"}},
        {"Bi-D PG- VSD2 colour 5",
         0x00,
         {0x12, 0x02, 0x05, 0x00},
         {"eeprom D7=05", "factory SetBidValue 12020500"}},
        {"Bi-D PG- VSD3 black 35",
         0x00,
         {0x13, 0x01, 0x23, 0x00},
         {"eeprom D8=23", "factory SetBidValue 13012300"}},
        {"cleaning", 0x84, {2}, {"maintenance 2", "factory RunMaintenanceSequence 02"}},
        {"ink charge", 0x84, {7}, {"maintenance 7", "factory RunMaintenanceSequence 07"}},
        {"platen gap", 0xD5, {4}, {"platen gap 4", "factory SetPlatenGap 04"}},
        {"MoveCarriageHome", 0x81, {}, {"factory MoveCarriageHome "}},
        {"FinishAdjustmentWrite", 0x50, {}, {"factory FinishAdjustmentWrite "}},
        {"CommandC5", 0xC5, {36, 0, 200, 0}, {"factory CommandC5 2400C800"}},
        {"CommandC4", 0xC4, {1, 2, 3, 4}, {"factory CommandC4 01020304"}},
        {"CommandCD", 0xCD, {20, 0, 0xDF, 0xFF}, {"factory CommandCD 1400DFFF"}},
        {"CommandCA", 0xCA, {5}, {"factory CommandCA 05"}},
        {"CommandF1", 0xF1, {1, 0x40, 0x0B, 0x32, 0x00, 1}, {"factory CommandF1 01400B320001"}},
        {"CommandF2", 0xF2, {1, 0}, {"factory CommandF2 0100"}},
    };
    for (const TAppliedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingEffects fresh;
        TJobInterpreter printer(fresh);
        // There is no Finish here: the packet has to take effect with its last byte.
        printer.Feed(Packet(c.code, c.args));
        EXPECT_EQ(fresh.log, c.log);
        EXPECT_TRUE(printer.Idle());
    }
}

TEST_F(InterpreterTest, CommandArgumentsAreKeptForTheRecord) {
    Feed(TJobBytes().Factory(0xCD, {20, 0, 0xDF, 0xFF}));
    ASSERT_EQ(effects.factory.size(), 1u);
    EXPECT_EQ(effects.factory[0].kind, TFactoryCommandKind::CommandCD);
    // Bytes 2 and 3 are joined low byte first and unsigned, so DF FF reads as 0xFFDF and not as a
    // negative number.
    EXPECT_EQ(effects.factory[0].Word(2), 0xFFDF);
}

namespace {

struct TCorruptCase {
    const char* name;
    std::vector<uint8_t> bytes;
};

// The good packet has its length at index 3 and 4, the code pair at 5 and 6, the command at 7, its
// check bytes at 8 and 9, and the arguments from 10 on.
std::vector<uint8_t> Spoiled(size_t index, uint8_t value) {
    std::vector<uint8_t> packet = Packet(0x42, {0x57, 0x05});
    packet[index] = value;
    return packet;
}

}  // namespace

// Each corrupted packet is refused whole; the good packet after it is still found.
TEST_F(InterpreterTest, CorruptedFactoryPacketIsRefusedWithNothingApplied) {
    // The cases up to the cut packet break the framing. Most later ones are framed correctly and
    // fail on their contents, such as the Bi-D value 0x0080 = 128, one more than a signed byte
    // holds.
    const std::vector<TCorruptCase> cases = {
        {"length field one short", Spoiled(3, 6)},
        {"length field one long", Spoiled(3, 8)},
        {"length field high byte", Spoiled(4, 1)},
        {"inverted check byte", Spoiled(8, 0xBC)},
        {"rotated check byte", Spoiled(9, 0x20)},
        {"first code byte", Spoiled(5, static_cast<uint8_t>(CommandCodeFirst ^ 0x01))},
        {"second code byte", Spoiled(6, 0x00)},
        {"code pair swapped",
         [] {
             // Both code bytes are present and only their order is wrong.
             std::vector<uint8_t> p = Packet(0x42, {0x57, 0x05});
             std::swap(p[5], p[6]);
             return p;
         }()},
        {"byte 2 not zero", Spoiled(2, 0x01)},
        {"cut short after ESC |", {0x1B, 0x7C}},
        {"unknown command with good check bytes", Packet(0x43, {0x57, 0x05})},
        {"impossible length and bad check byte",
         [] {
             // A length of 0x40 would make the packet 69 bytes long and swallow the good one
             // behind it. With the check byte spoiled too, the command cannot vouch for the true
             // size either.
             std::vector<uint8_t> p = Spoiled(3, 0x40);
             p[8] = 0x00;
             return p;
         }()},
        {"Bi-D selector of PG- ECO", Packet(0x00, {0x10, 0x01, 0x00, 0x00})},
        {"Bi-D colour byte 3", Packet(0x00, {0x01, 0x03, 0x00, 0x00})},
        {"Bi-D value beyond a signed byte", Packet(0x00, {0x01, 0x01, 0x80, 0x00})},
        {"maintenance sequence 3", Packet(0x84, {3})},
        {"platen gap 0", Packet(0xD5, {0})},
        {"platen gap 5", Packet(0xD5, {5})},
        {"Command40 format 1", Packet(0x40, {0x75, 1})},
        {"CommandF2 switch 2", Packet(0xF2, {2, 0})},
        {"CommandCD byte 11", Packet(0xCD, {20, 1, 0, 0})},
    };
    // This command writes no EEPROM and sets no platen gap, so the checks for untouched state
    // still hold after it.
    const std::vector<uint8_t> good = Packet(0x81, {});
    for (const TCorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingEffects fresh;
        TJobInterpreter printer(fresh);
        printer.Feed(c.bytes);
        printer.Feed(good);
        printer.Finish();

        // Exactly one refusal of this kind is expected; bytes skipped on the way to the next
        // packet may be recorded under another kind.
        EXPECT_EQ(fresh.RefusalsOf(TRefusalKind::FactoryPacket).size(), 1u);
        EXPECT_EQ(fresh.refusals.front().streamOffset, 0u);
        EXPECT_FALSE(fresh.refusals.front().reason.empty());
        const std::array<uint8_t, 256> untouched{};
        EXPECT_EQ(fresh.eeprom, untouched);
        EXPECT_TRUE(fresh.maintenance.empty());
        EXPECT_TRUE(fresh.platenGaps.empty());
        ASSERT_EQ(fresh.factory.size(), 1u);
        EXPECT_EQ(fresh.factory[0].kind, TFactoryCommandKind::MoveCarriageHome);
        // The good packet must be found at its very first byte, neither earlier nor later.
        EXPECT_EQ(fresh.factory[0].streamOffset, c.bytes.size());
    }
}

// The command byte confirmed by its check bytes tells the packet's true size, so a damaged
// length field costs only this packet and no bytes are thrown away.
TEST_F(InterpreterTest, DamagedLengthFieldCostsOnlyItsPacket) {
    // A length of 9 claims 14 bytes where the packet has 12, so believing it would eat the first
    // two bytes of the next one. The refusal length of 12 shows that the true size was used.
    std::vector<uint8_t> bytes = Spoiled(3, 9);
    const std::vector<uint8_t> next = Packet(0x05, {0x02});
    bytes.insert(bytes.end(), next.begin(), next.end());
    interpreter.Feed(bytes);
    EXPECT_EQ(effects.refusals.size(), 1u);
    EXPECT_EQ(effects.refusals[0].length, 12u);
    EXPECT_EQ(effects.eeprom[0x75], 0x02);
    EXPECT_EQ(effects.eeprom[0x57], 0x00);
}

TEST_F(InterpreterTest, FactoryPacketCutShortIsRefusedAtTheEnd) {
    const std::vector<uint8_t> packet = Packet(0x42, {0x57, 0x05});
    interpreter.Feed(std::span(packet.data(), packet.size() - 1));
    // Eleven of twelve bytes have arrived, so the packet is still pending. Finish refuses it as
    // truncated and not as a bad packet, and nothing is written.
    EXPECT_FALSE(interpreter.Idle());
    interpreter.Finish();
    ASSERT_EQ(effects.refusals.size(), 1u);
    EXPECT_EQ(effects.refusals[0].kind, TRefusalKind::TruncatedCommand);
    EXPECT_EQ(effects.refusals[0].length, 11u);
    EXPECT_EQ(effects.eeprom[0x57], 0x00);
    EXPECT_TRUE(interpreter.Idle());
}
