/*
 * Checks the backup of 60 EEPROM bytes to a file and their restore, with a fake link in place of
 * the printer and a writer that can fail in place of the disk. A backup reads all the addresses
 * first, then writes the file and a digest beside it. A restore checks length and digest before
 * its first EEPROM write, adds the market bytes of the model, and deletes both files once all has
 * succeeded. The tests follow the recorded link calls and the files left behind, above all after a
 * failure at each stage.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "eepcopy/EepCopyAddressTable.h"
#include "eepcopy/TPEEPROMCopy.h"
#include "eepcopy/TSha256.h"
#include "tests/eepcopy/TFailingFileWriter.h"
#include "tests/eepcopy/TFileBytes.h"
#include "tests/commands/fake/TFakeLink.h"
#include "tests/support/TScopedXdgHome.h"

namespace {

namespace fs = std::filesystem;
using TBytes = std::vector<uint8_t>;

// The first argument of a recorded call is its address. The order of the calls is kept, so a
// comparison also checks the sequence.
std::vector<int> Addresses(const std::vector<TFakeCall>& calls) {
    std::vector<int> addresses;
    for (const TFakeCall& call : calls) {
        addresses.push_back(call.args[0]);
    }
    return addresses;
}

// The fake link is one shared instance, so SetUp clears what an earlier test left in it. home_ is
// declared first because the paths below depend on the folders it sets up. copy works through the
// writer member, so a test can change the writer's failure settings between calls.
class TPEEPROMCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake.Reset();
        for (int a = 0; a < 256; ++a) {
            // Gives every address its own value, so a byte from the wrong address shows up:
            // address 13 holds 0x0D ^ 0x5A, which is 0x57.
            fake.eeprom[a] = static_cast<uint8_t>(a ^ 0x5A);
        }
    }

    TScopedXdgHome home_;
    TFakeLink& fake = TFakeLink::Instance();
    TFailingFileWriter writer;
    TPEEPROMCopy copy{writer};
    fs::path file = TPEEPROMCopy::BackupFilePath();
    fs::path digest = TPEEPROMCopy::DigestFilePath();
    TBytes old = TBytes(60, 0xEE);
};

std::string Text(const TBytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(TPEEPROMCopyTest, TheWorkFolderLivesUnderTheUsersDataFolder) {
    EXPECT_EQ(TPEEPROMCopy::WorkDirectory(),
              home_.Root() + "/data/Adjustment Program/CORVEL_PHOTO_T500_T510");
    EXPECT_EQ(file.filename(), "bkupdata.eep");
}

TEST_F(TPEEPROMCopyTest, BackupReadsAndStoresTheTableInItsOrder) {
    // Neither the work folder nor the one above it exists yet, so the backup has to create both.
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
    // Sets up a folder and a file to be replaced. The backup must tighten the mode of the existing
    // folder too, not just set the modes of files it creates.
    WriteAll(file, old);
    // As an older version left them: open to every user of the computer.
    fs::permissions(file.parent_path(), fs::perms(0755));
    fs::permissions(file, fs::perms(0644));
    ASSERT_EQ(copy.BackUpData(), ResultOk);
    EXPECT_EQ(ReadAll(file)[0], 13 ^ 0x5A);
    EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(digest).permissions(), fs::perms(0600));
}

TEST_F(TPEEPROMCopyTest, AFailedReadTouchesNoFolderAndNoFile) {
    // Nineteen reads succeed and the twentieth fails. No folder may exist afterwards, so the
    // backup has to finish reading before it touches the disk.
    std::vector<uint16_t> results(19, 1);
    results.push_back(0x2000);
    fake.Script(TFakeOp::ReadEeprom, results);
    EXPECT_EQ(copy.BackUpData(), ResultLinkError);
    EXPECT_EQ(fake.CallsOf(TFakeOp::ReadEeprom).size(), 20u);
    EXPECT_FALSE(fs::exists(home_.Root() + "/data/Adjustment Program"));

    WriteAll(file, old);
    // The script is set again because the first attempt has used it up. This time a backup is
    // already there, and it must keep its bytes.
    fake.Script(TFakeOp::ReadEeprom, results);
    EXPECT_EQ(copy.BackUpData(), ResultLinkError);
    EXPECT_EQ(ReadAll(file), old);
}

TEST_F(TPEEPROMCopyTest, AWriteFailureDuringBackupKeepsThePreviousFileIntact) {
    WriteAll(file, old);
    // The disk fills up after 37 of the 60 bytes, in the middle of the backup itself.
    writer.failAfter = 37;
    EXPECT_EQ(copy.BackUpData(), ResultEepromCopy);
    EXPECT_EQ(copy.GetErrorKind(), TPEEPROMCopy::KindCannotCreate);
    EXPECT_NE(copy.LastFileError().find("No space left on device"), std::string::npos);
    EXPECT_EQ(ReadAll(file), old);
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        left.push_back(entry.path());
    }
    // The old file was put there without a digest, so it must be the only entry: no temporary file
    // and no digest of the failed backup.
    EXPECT_EQ(left, std::vector<fs::path>{file});
}

TEST_F(TPEEPROMCopyTest, AFolderThatCannotBeMadeGivesTheFileOpenCode) {
    // Puts a plain file where the folder has to go. WriteAll makes the data folder and an empty
    // file, and the rename gives that file the folder's name, so the folder cannot be created.
    WriteAll(home_.Root() + "/data/x", {});
    fs::rename(home_.Root() + "/data/x", home_.Root() + "/data/Adjustment Program");
    EXPECT_EQ(copy.BackUpData(), ResultFileOpenError);
    EXPECT_FALSE(copy.LastFileError().empty());
}

TEST_F(TPEEPROMCopyTest, RestoreWritesTheFileThenTheMarketOfTheModelAndDeletesTheFile) {
    TBytes bytes(60);
    for (std::size_t i = 0; i < 60; ++i) {
        // The values start at 200 and wrap past 255: byte 55 is 255, byte 56 is 0 and byte 59 is
        // 3.
        bytes[i] = static_cast<uint8_t>(200 + i);
    }
    // Models 1 and 2 get five market bytes, 65 writes in all. The value 255 stands for neither, so
    // it gets the three common ones and the restore still succeeds with 63.
    for (uint8_t model : {uint8_t{1}, uint8_t{2}, uint8_t{255}}) {
        fake.Reset();
        // Written anew for each model, since a successful restore deletes the file. There is no
        // digest beside it, which does not stop a restore.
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

TEST_F(TPEEPROMCopyTest, TheDigestBesideTheBackupIsSha256sumsLine) {
    ASSERT_EQ(copy.BackUpData(), ResultOk);
    EXPECT_EQ(copy.Notice(), "");
    EXPECT_EQ(digest.filename(), "bkupdata.eep.sha256");
    const std::string line = Text(ReadAll(digest));
    // 64 hex digits, two spaces, the 12 letters of the file name and a newline make 79 bytes, the
    // line format that sha256sum can check.
    ASSERT_EQ(line.size(), 64u + 2 + 12 + 1);
    EXPECT_EQ(line.substr(64), "  bkupdata.eep\n");
    EXPECT_EQ(line.substr(0, 64), TSha256::Hex(ReadAll(file)));
}

// What a restore does with the digest it finds: the backup as saved, one without a digest (an
// older version's), and anything else in the backup's place.
TEST_F(TPEEPROMCopyTest, RestoreChecksTheBackupAgainstItsDigest) {
    struct TCase {
        const char* name;
        int change;              // -1 no digest, 0 as saved, else backup byte 0 raised by it
        const char* digestText;  // replaces the digest when set
        ResultCode result;
        const char* say;  // in the notice (success) or in the file error (refusal)
    };
    const TCase cases[] = {
        {"as saved", 0, nullptr, ResultOk, ""},
        {"no digest", -1, nullptr, ResultOk, "could not be checked"},
        {"one byte changed", 1, nullptr, ResultEepromCopy, "does not match its digest"},
        {"random bytes", 0x55, nullptr, ResultEepromCopy, "does not match its digest"},
        {"empty digest", 0, "", ResultEepromCopy, "does not match its digest"},
        {"digest of nothing", 0,
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  bkupdata.eep\n",
         ResultEepromCopy, "Nothing was written"},
    };
    for (const TCase& c : cases) {
        fake.Reset();
        // Each case starts from a fresh backup and digest, so the changes of the case before do
        // not carry over.
        ASSERT_EQ(copy.BackUpData(), ResultOk) << c.name;
        if (c.change < 0) {
            fs::remove(digest);
        }
        if (c.change > 0) {
            TBytes bytes = ReadAll(file);
            // The sum wraps at 256, so a change between 1 and 255 always gives a different byte.
            bytes[0] = static_cast<uint8_t>(bytes[0] + c.change);
            WriteAll(file, bytes);
        }
        // nullptr leaves the digest as the backup wrote it; any other text replaces the whole
        // file.
        if (c.digestText != nullptr) {
            WriteAll(digest, TBytes(c.digestText, c.digestText + std::strlen(c.digestText)));
        }
        const TBytes before = ReadAll(file);
        fake.Reset();
        EXPECT_EQ(copy.LoadData(1), c.result) << c.name;
        if (c.result == ResultOk) {
            // The 60 bytes of the file and the five market bytes of model 1.
            EXPECT_EQ(fake.CallsOf(TFakeOp::WriteEeprom).size(), 65u) << c.name;
            EXPECT_NE(copy.Notice().find(c.say), std::string::npos) << c.name;
            // An empty text is found in every notice, so the line above proves nothing for the
            // case without a warning. This one requires the notice to be empty exactly there.
            EXPECT_EQ(copy.Notice().empty(), *c.say == 0) << c.name;
            EXPECT_FALSE(fs::exists(file)) << c.name;
            EXPECT_FALSE(fs::exists(digest)) << c.name;
        } else {
            EXPECT_EQ(copy.GetErrorKind(), TPEEPROMCopy::KindCannotRead) << c.name;
            EXPECT_NE(copy.LastFileError().find(c.say), std::string::npos) << c.name;
            // A refusal has to come before the first write, or the board would be left with a mix
            // of old and new values.
            EXPECT_TRUE(fake.CallsOf(TFakeOp::WriteEeprom).empty()) << c.name;
            EXPECT_EQ(ReadAll(file), before) << c.name << ": kept";
            EXPECT_TRUE(fs::exists(digest)) << c.name;
        }
    }
}

TEST_F(TPEEPROMCopyTest, AFailedBackupKeepsTheOldBackupAndItsDigestRestorable) {
    ASSERT_EQ(copy.BackUpData(), ResultOk);
    const TBytes saved = ReadAll(file);
    const TBytes savedDigest = ReadAll(digest);
    // Changes the EEPROM, so a backup that did replace the file would be noticed.
    for (int a = 0; a < 256; ++a) {
        fake.eeprom[a] = 0x11;
    }
    // written keeps counting over all files of this writer, so the limit is set from its present
    // value. The next backup fails after 30 of its 60 bytes.
    writer.failAfter = writer.written + 30;
    EXPECT_EQ(copy.BackUpData(), ResultEepromCopy);
    EXPECT_EQ(ReadAll(file), saved);
    EXPECT_EQ(ReadAll(digest), savedDigest);

    // A disk that fills up between the backup and its digest: the new backup stands, unchecked.
    writer.failAfter = writer.written + 60;
    EXPECT_EQ(copy.BackUpData(), ResultOk);
    EXPECT_NE(copy.Notice().find("restored without a check"), std::string::npos);
    EXPECT_EQ(ReadAll(file), TBytes(60, 0x11));
    // The old digest has to go, because it belongs to the replaced backup and would make a restore
    // refuse the new one.
    EXPECT_FALSE(fs::exists(digest));
    writer.failAfter = TFailingFileWriter::Never;
    EXPECT_EQ(copy.LoadData(1), ResultOk);
    EXPECT_NE(copy.Notice().find("could not be checked"), std::string::npos);
}

TEST_F(TPEEPROMCopyTest, FilesOfAnyOtherLengthAreRefusedWithNothingWritten) {
    // 59 and 61 are the lengths on either side of the valid 60, and 1024 is the size of an EEPROM
    // dump file. No digest is present, so it is the length that has to cause the refusal.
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
    // Three writes succeed and the fourth fails. Exactly four calls are expected, so the restore
    // stops at the failure and does not go on to later addresses.
    fake.Script(TFakeOp::WriteEeprom, {1, 1, 1, 0x1001});
    EXPECT_EQ(copy.LoadData(1), ResultDeviceError);
    EXPECT_EQ(fake.CallsOf(TFakeOp::WriteEeprom).size(), 4u);
    EXPECT_TRUE(fs::exists(file));
    // and again once the printer answers
    EXPECT_EQ(copy.LoadData(1), ResultOk);
}

}  // namespace
