// The board exchange against the copied addresses and the market bytes written out here by
// hand: a wrong or swapped entry in the program's own table would put a customer's values into
// the wrong bytes of the new board, so nothing below is taken from that table.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

#include "eepcopy/TPEEPROMCopy.h"
#include "tests/eepcopy/TFailingFileWriter.h"
#include "tests/eepcopy/TFileBytes.h"
#include "tests/commands/fake/TFakeLink.h"
#include "tests/support/TScopedXdgHome.h"

namespace {

namespace fs = std::filesystem;
using TBytes = std::vector<uint8_t>;
using TWrites = std::vector<std::vector<int>>;

// Reading order, writing order and the order of the bytes in the backup file.
constexpr std::array<int, 60> FileOrder = {
    13,  12,  14,  15,  16,  17,  43,  50,  51,  52,  53,  54,  55,  56,  57,
    212, 213, 214, 215, 216, 217, 62,  63,  66,  67,  68,  73,  74,  75,  76,
    77,  78,  79,  80,  86,  89,  92,  93,  94,  95,  96,  97,  98,  99,  100,
    101, 102, 103, 104, 105, 106, 107, 108, 109, 112, 113, 114, 115, 116, 117};

// The market bytes a restore writes after the 60, in order, for T500 (1) and T510 (2).
const TWrites MarketT500 = {{42, 3}, {48, 4}, {111, 0}, {110, 0}, {91, 186}};
const TWrites MarketT510 = {{42, 3}, {48, 4}, {111, 0}, {110, 4}, {91, 250}};

class EepCopyFileOrder : public ::testing::Test {
protected:
    void SetUp() override { fake.Reset(); }

    TWrites Writes() const {
        TWrites writes;
        for (const TFakeCall& call : fake.CallsOf(TFakeOp::WriteEeprom)) {
            writes.push_back(call.args);
        }
        return writes;
    }
    // Byte i of a backup file: distinct from every other byte and from its own address.
    static TBytes DistinctFile() {
        TBytes bytes(60);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<uint8_t>(0x80 + i);
        }
        return bytes;
    }

    TScopedXdgHome home;
    TFakeLink& fake = TFakeLink::Instance();
    TFailingFileWriter writer;
    TPEEPROMCopy copy{writer};
    fs::path file = TPEEPROMCopy::BackupFilePath();
};

TEST_F(EepCopyFileOrder, BackupReadsAndStoresTheAddressesInFileOrder) {
    for (int a = 0; a < 256; ++a) {
        fake.eeprom[a] = static_cast<uint8_t>(255 - a);
    }
    ASSERT_EQ(copy.BackUpData(), ResultOk);
    std::vector<int> reads;
    for (const TFakeCall& call : fake.CallsOf(TFakeOp::ReadEeprom)) {
        reads.push_back(call.args[0]);
    }
    EXPECT_EQ(reads, std::vector<int>(FileOrder.begin(), FileOrder.end()));
    TBytes expected;
    for (int address : FileOrder) {
        expected.push_back(static_cast<uint8_t>(255 - address));
    }
    EXPECT_EQ(ReadAll(file), expected);
}

TEST_F(EepCopyFileOrder, RestorePutsEachFileByteAtItsAddressThenTheModelsMarket) {
    const struct {
        uint8_t model;
        const TWrites& market;
    } cases[] = {{1, MarketT500}, {2, MarketT510}};
    const TBytes bytes = DistinctFile();
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.model));
        fake.Reset();
        WriteAll(file, bytes);
        ASSERT_EQ(copy.LoadData(c.model), ResultOk);
        TWrites expected;
        for (std::size_t i = 0; i < FileOrder.size(); ++i) {
            expected.push_back({FileOrder[i], bytes[i]});
        }
        expected.insert(expected.end(), c.market.begin(), c.market.end());
        EXPECT_EQ(Writes(), expected);
    }
}

// Any of the five market writes may fail: the restore ends there with the link's code, writes
// nothing after it and keeps the file, so the technician can run it again.
TEST_F(EepCopyFileOrder, AFailingMarketWriteEndsTheRestoreAndKeepsTheFile) {
    const uint16_t codes[] = {0x2000, 0x1001, 0x1100, 0x1000, 0x3000};
    const TBytes bytes = DistinctFile();
    for (std::size_t failing = 0; failing < MarketT510.size(); ++failing) {
        SCOPED_TRACE(failing);
        fake.Reset();
        WriteAll(file, bytes);
        std::vector<uint16_t> results(FileOrder.size() + failing, 1);
        results.push_back(codes[failing]);
        fake.Script(TFakeOp::WriteEeprom, results);
        EXPECT_EQ(copy.LoadData(2), FromLink(codes[failing]));
        const TWrites writes = Writes();
        ASSERT_EQ(writes.size(), FileOrder.size() + failing + 1);
        EXPECT_EQ(writes.back(), MarketT510[failing]);
        EXPECT_EQ(ReadAll(file), bytes);
    }
}

}  // namespace
