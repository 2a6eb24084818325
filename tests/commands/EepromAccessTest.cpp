/*
 * Checks the EEPROM helpers against an in-memory fake link, plus the address map they are used
 * with. Each fixture test presets bytes in the fake, may script result codes for the coming link
 * calls, runs a helper, and then compares the result, the memory and the recorded calls. A
 * scripted 1 lets a call succeed; other scripted words come back as named result codes. The map
 * test at the end runs without the fixture.
 */
#include <gtest/gtest.h>

#include <array>

#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "tests/commands/fake/TFakeLink.h"

namespace {

class EepromAccessTest : public ::testing::Test {
protected:
    // One fake instance serves all tests, so memory, scripts and calls left by one test must go
    // before the next.
    void SetUp() override { TFakeLink::Instance().Reset(); }
    TFakeLink& fake = TFakeLink::Instance();
};

TEST_F(EepromAccessTest, FailureOnThirdByteLeavesTheFirstTwoWritten) {
    fake.eeprom[0x5E] = 0x11;
    fake.eeprom[0x5F] = 0x22;
    // Two calls succeed and the third returns 0x2000. The run starts at 0x5C, so the failing byte
    // is 'C' for 0x5E; the two bytes already stored are not rolled back.
    fake.Script(TFakeOp::WriteEeprom, {1, 1, 0x2000});
    const std::array<uint8_t, 4> serial = {'A', 'B', 'C', 'D'};
    EXPECT_EQ(Eeprom::WriteRun(Eeprom::UsbIdSerial.first, serial), ResultLinkError);
    EXPECT_EQ(fake.eeprom[0x5C], 'A');
    EXPECT_EQ(fake.eeprom[0x5D], 'B');
    EXPECT_EQ(fake.eeprom[0x5E], 0x11);
    EXPECT_EQ(fake.eeprom[0x5F], 0x22);
    const auto writes = fake.CallsOf(TFakeOp::WriteEeprom);
    ASSERT_EQ(writes.size(), 3u);  // stops at the failure, one call per byte
    EXPECT_EQ(writes[2].args, (std::vector<int>{0x5E, 'C'}));
    EXPECT_TRUE(fake.AllFlagsClear());
}

TEST_F(EepromAccessTest, ScatteredWriteStopsAtFirstFailureToo) {
    // The failure hits 0x30, which keeps its 9, and 0x6F is not tried: two calls for three
    // addresses.
    fake.Script(TFakeOp::WriteEeprom, {1, 0x1001});
    const uint8_t addresses[] = {0x2A, 0x30, 0x6F};
    const uint8_t values[] = {3, 4, 0};
    fake.eeprom[0x30] = 9;
    EXPECT_EQ(Eeprom::WriteBytes(addresses, values), ResultDeviceError);
    EXPECT_EQ(fake.eeprom[0x2A], 3);
    EXPECT_EQ(fake.eeprom[0x30], 9);
    EXPECT_EQ(fake.CallsOf(TFakeOp::WriteEeprom).size(), 2u);
}

TEST_F(EepromAccessTest, WordsAreHighByteFirst) {
    // 0x30 * 256 + 0x39 = 12288 + 57 = 12345.
    fake.eeprom[Eeprom::WasteCounterHigh] = 0x30;
    fake.eeprom[Eeprom::WasteCounterLow] = 0x39;
    uint16_t counter = 0;
    EXPECT_EQ(Eeprom::ReadWord(Eeprom::WasteCounterHigh, Eeprom::WasteCounterLow, counter),
              ResultOk);
    EXPECT_EQ(counter, 12345);

    EXPECT_EQ(Eeprom::WriteWord(Eeprom::CrMeasureHigh, Eeprom::CrMeasureLow, 0xABCD), ResultOk);
    EXPECT_EQ(fake.eeprom[0x52], 0xAB);
    EXPECT_EQ(fake.eeprom[0x53], 0xCD);
}

TEST_F(EepromAccessTest, SignedBytesAreTwosComplement) {
    // 0xFD is 253, and 253 - 256 = -3. Writing goes the other way: -35 + 256 = 221 = 0xDD.
    fake.eeprom[Eeprom::HeadAngular] = 0xFD;
    int8_t value = 0;
    EXPECT_EQ(Eeprom::ReadSigned(Eeprom::HeadAngular, value), ResultOk);
    EXPECT_EQ(value, -3);
    EXPECT_EQ(Eeprom::ToSigned(0x80), -128);
    EXPECT_EQ(Eeprom::ToSigned(0x7F), 127);
    EXPECT_EQ(Eeprom::WriteSigned(Eeprom::TopMargin, -35), ResultOk);
    EXPECT_EQ(fake.eeprom[0x57], 0xDD);
}

TEST_F(EepromAccessTest, FailedReadFillsNothing) {
    fake.eeprom[0x0C] = 0x12;
    fake.Script(TFakeOp::ReadEeprom, {1, 0x2000});
    uint16_t word = 777;
    EXPECT_EQ(Eeprom::ReadWord(0x0C, 0x0D, word), ResultLinkError);
    // The word is assigned only once both bytes have arrived, so the caller's old value survives.
    EXPECT_EQ(word, 777);

    fake.Script(TFakeOp::ReadEeprom, {1, 0x3000});
    std::array<uint8_t, 3> bytes = {7, 7, 7};
    EXPECT_EQ(Eeprom::ReadRun(0x42, bytes), ResultCommunicationError);
    // A run is stored byte by byte instead: the first read delivered the fake's 0, the second
    // failed, and the rest keep their 7.
    EXPECT_EQ(bytes, (std::array<uint8_t, 3>{0, 7, 7}));
    EXPECT_EQ(fake.CallsOf(TFakeOp::ReadEeprom).size(), 4u);
}

TEST_F(EepromAccessTest, RunPastTheLastAddressIsRefused) {
    std::array<uint8_t, 4> bytes{};
    // Four bytes from 0xFE would end at 0x101. The range is checked before the first link call, so
    // no part of the run is transferred.
    EXPECT_EQ(Eeprom::ReadRun(0xFE, bytes), ResultBadRequest);
    EXPECT_EQ(Eeprom::WriteRun(0xFE, bytes), ResultBadRequest);
    EXPECT_TRUE(fake.Calls().empty());
}

TEST(EepromMapTest, BidAddressesOfEachDotKindSideAndGap) {
    using Eeprom::BidAddress;
    struct TCase {
        uint8_t kind, typBlack, typColour, pgBlack, pgColour;
    };
    // An address of 0 means there is none, which also covers kinds outside the table, such as 20
    // below.
    const TCase cases[] = {
        {16, 0x34, 0x35, 0xD4, 0xD5},
        {17, 0x36, 0x37, 0xD6, 0xD7},
        {18, 0x38, 0x39, 0xD8, 0xD9},
        {19, 0x32, 0x33, 0, 0},  // no ECO value in the narrow gap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        EXPECT_EQ(BidAddress(c.kind, true, true), c.typBlack);
        EXPECT_EQ(BidAddress(c.kind, false, true), c.typColour);
        EXPECT_EQ(BidAddress(c.kind, true, false), c.pgBlack);
        EXPECT_EQ(BidAddress(c.kind, false, false), c.pgColour);
    }
    EXPECT_EQ(BidAddress(20, true, true), 0);
    // Stops at 18 because kind 19 has no address in the Pg range.
    for (uint8_t kind = 16; kind <= 18; ++kind) {
        EXPECT_TRUE(Eeprom::BidTyp.Contains(BidAddress(kind, true, true)));
        EXPECT_TRUE(Eeprom::BidPg.Contains(BidAddress(kind, false, false)));
    }
}

}  // namespace
