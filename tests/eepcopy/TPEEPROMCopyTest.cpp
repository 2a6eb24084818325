#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "eepcopy/EepCopyAddressTable.h"
#include "eepcopy/TPEEPROMCopy.h"
#include "tests/eepcopy/TFailingFileWriter.h"
#include "tests/eepcopy/TFileBytes.h"
#include "tests/link/fake/TFakeLink.h"
#include "tests/support/TScopedXdgHome.h"

namespace {

namespace fs = std::filesystem;
using TBytes = std::vector<uint8_t>;

std::vector<int> Addresses(const std::vector<TFakeCall>& calls) {
    std::vector<int> addresses;
    for (const TFakeCall& call : calls) {
        addresses.push_back(call.args[0]);
    }
    return addresses;
}

class TPEEPROMCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake.Reset();
        for (int a = 0; a < 256; ++a) {
            fake.eeprom[a] = static_cast<uint8_t>(a ^ 0x5A);
        }
    }

    TScopedXdgHome home_;
    TFakeLink& fake = TFakeLink::Instance();
    TFailingFileWriter writer;
    TPEEPROMCopy copy{writer};
    fs::path file = TPEEPROMCopy::BackupFilePath();
    TBytes old = TBytes(60, 0xEE);
};

TEST_F(TPEEPROMCopyTest, TheWorkFolderLivesUnderTheUsersDataFolder) {
    EXPECT_EQ(TPEEPROMCopy::WorkDirectory(),
              home_.Root() + "/data/Adjustment Program/CORVEL_PHOTO_T500_T510");
    EXPECT_EQ(file.filename(), "bkupdata.eep");
}

TEST_F(TPEEPROMCopyTest, BackupReadsAndStoresTheTableInItsOrder) {
    ASSERT_FALSE(fs::exists(file.parent_path().parent_path()));
    ASSERT_EQ(copy.BackUpData(), ResultOk);
    const std::vector<int> expected(EepCopyAddressTable.begin(), EepCopyAddressTable.end());
    EXPECT_EQ(Addresses(fake.CallsOf(TFakeOp::ReadEeprom)), expected);
    EXPECT_TRUE(fake.AllFlagsClear());
    const TBytes stored = ReadAll(file);
    ASSERT_EQ(stored.size(), 60u);
    EXPECT_EQ(stored[0], 13 ^ 0x5A);  // address 13 first,
    EXPECT_EQ(stored[1], 12 ^ 0x5A);  // then 12
    for (std::size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(stored[i], EepCopyAddressTable[i] ^ 0x5A) << i;
    }
}

TEST_F(TPEEPROMCopyTest, AnExistingFolderAndFileAreReplaced) {
    WriteAll(file, old);
    ASSERT_EQ(copy.BackUpData(), ResultOk);
    EXPECT_EQ(ReadAll(file)[0], 13 ^ 0x5A);
}

TEST_F(TPEEPROMCopyTest, AFailedReadTouchesNoFolderAndNoFile) {
    std::vector<uint16_t> results(19, 1);
    results.push_back(0x2000);
    fake.Script(TFakeOp::ReadEeprom, results);
    EXPECT_EQ(copy.BackUpData(), ResultLinkError);
    EXPECT_EQ(fake.CallsOf(TFakeOp::ReadEeprom).size(), 20u);
    EXPECT_FALSE(fs::exists(home_.Root() + "/data/Adjustment Program"));

    WriteAll(file, old);
    fake.Script(TFakeOp::ReadEeprom, results);
    EXPECT_EQ(copy.BackUpData(), ResultLinkError);
    EXPECT_EQ(ReadAll(file), old);
}

TEST_F(TPEEPROMCopyTest, AWriteFailureDuringBackupKeepsThePreviousFileIntact) {
    WriteAll(file, old);
    writer.failAfter = 37;
    EXPECT_EQ(copy.BackUpData(), ResultEepromCopy);
    EXPECT_EQ(copy.GetErrorKind(), TPEEPROMCopy::KindCannotCreate);
    EXPECT_NE(copy.LastFileError().find("No space left on device"), std::string::npos);
    EXPECT_EQ(ReadAll(file), old);
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        left.push_back(entry.path());
    }
    EXPECT_EQ(left, std::vector<fs::path>{file});
}

TEST_F(TPEEPROMCopyTest, AFolderThatCannotBeMadeGivesTheFileOpenCode) {
    WriteAll(home_.Root() + "/data/x", {});
    fs::rename(home_.Root() + "/data/x", home_.Root() + "/data/Adjustment Program");
    EXPECT_EQ(copy.BackUpData(), ResultFileOpenError);
    EXPECT_FALSE(copy.LastFileError().empty());
}

TEST_F(TPEEPROMCopyTest, RestoreWritesTheFileThenTheMarketOfTheModelAndDeletesTheFile) {
    TBytes bytes(60);
    for (std::size_t i = 0; i < 60; ++i) {
        bytes[i] = static_cast<uint8_t>(200 + i);
    }
    for (uint8_t model : {uint8_t{1}, uint8_t{2}, uint8_t{255}}) {
        fake.Reset();
        WriteAll(file, bytes);
        ASSERT_EQ(copy.LoadData(model), ResultOk);
        std::vector<std::vector<int>> expected;
        for (std::size_t i = 0; i < 60; ++i) {
            expected.push_back({EepCopyAddressTable[i], bytes[i]});
        }
        expected.push_back({42, 3});
        expected.push_back({48, 4});
        expected.push_back({111, 0});
        if (model == 1) {
            expected.push_back({110, 0});
            expected.push_back({91, 186});
        } else if (model == 2) {
            expected.push_back({110, 4});
            expected.push_back({91, 250});
        }
        std::vector<std::vector<int>> writes;
        for (const TFakeCall& call : fake.CallsOf(TFakeOp::WriteEeprom)) {
            writes.push_back(call.args);
        }
        EXPECT_EQ(writes, expected) << int(model);
        EXPECT_FALSE(fs::exists(file));
    }
    // Each backup restores once.
    fake.Reset();
    EXPECT_EQ(copy.LoadData(1), ResultEepromCopy);
    EXPECT_EQ(copy.GetErrorKind(), TPEEPROMCopy::KindCannotRead);
    EXPECT_TRUE(fake.CallsOf(TFakeOp::WriteEeprom).empty());
}

TEST_F(TPEEPROMCopyTest, FilesOfAnyOtherLengthAreRefusedWithNothingWritten) {
    for (std::size_t size : {std::size_t{0}, std::size_t{59}, std::size_t{61}, std::size_t{1024}}) {
        const TBytes bytes(size, 0x42);
        WriteAll(file, bytes);
        EXPECT_EQ(copy.LoadData(1), ResultEepromCopy) << size;
        EXPECT_EQ(copy.GetErrorKind(), TPEEPROMCopy::KindCannotRead);
        EXPECT_TRUE(fake.CallsOf(TFakeOp::WriteEeprom).empty()) << size;
        EXPECT_EQ(ReadAll(file), bytes) << "kept";
    }
}

TEST_F(TPEEPROMCopyTest, AFailedRestoreWriteKeepsTheFileForAnotherTry) {
    WriteAll(file, TBytes(60, 7));
    fake.Script(TFakeOp::WriteEeprom, {1, 1, 1, 0x1001});
    EXPECT_EQ(copy.LoadData(1), ResultDeviceError);
    EXPECT_EQ(fake.CallsOf(TFakeOp::WriteEeprom).size(), 4u);
    EXPECT_TRUE(fs::exists(file));
    // and again once the printer answers
    EXPECT_EQ(copy.LoadData(1), ResultOk);
}

}  // namespace
