// The EEPROM data copy panel: what the technician sees for each outcome.

#include <filesystem>
#include <fstream>

#include "eepcopy/TPEEPROMCopy.h"
#include "tests/workflows/eeprom/WorkflowFixture.h"

namespace {

namespace fs = std::filesystem;
using EepromCopyWorkflow = WorkflowFixture;

// Runs the backup and restore buttons against a fake printer and checks the result code, the
// status text and the writes the printer received. Backup reads the chosen bytes into a 60-byte
// file with a digest beside it; restore checks that file, writes its bytes to the printer and then
// removes it. The tests damage or replace the file between the two steps, or make a read, a write
// or a wait fail. WriteAll plants such a file, filled with one value.
void WriteAll(const fs::path& path, std::size_t size, uint8_t value) {
    // An ofstream creates a file but not its folders, and no backup may have run yet to make them.
    fs::create_directories(path.parent_path());
    const std::vector<char> bytes(size, static_cast<char>(value));
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // workflow opens the file.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(size));
}

TEST_F(EepromCopyWorkflow, BackupThenRestoreReportDone) {
    ASSERT_EQ(w.copy.EepDataCopyBackUpStartPnlClick(), ResultOk);
    EXPECT_EQ(fe.statusText,
              "The specific EEPROM data has been read properly.\n"
              "Replace the defective main board with new one.");
    EXPECT_EQ(fe.statusCalls[0].text, "Reading now...");
    ASSERT_EQ(w.copy.EepDataCopyLoadStartPnlClick(), ResultOk);
    EXPECT_EQ(fe.statusText,
              "The specific EEPROM data has been written properly.\n"
              "Perform A4 normal paper print and A4 photo quality ink jet paper print.");
    EXPECT_TRUE(fe.handled.empty());

    // The file went with the restore.
    fake.Reset();
    EXPECT_EQ(w.copy.EepDataCopyLoadStartPnlClick(), ResultEepromCopy);
    ExpectHandled(ResultEepromCopy, TPEEPROMCopy::KindCannotRead);
    EXPECT_NE(fe.statusText.find("No such file or directory"), std::string::npos);
    // The first restore did write, so this also relies on the fake's Reset having cleared its
    // record.
    EXPECT_TRUE(Writes().empty());
}

TEST_F(EepromCopyWorkflow, BothGoOnInAPrinterErrorState) {
    // One result for each of the two jobs: both waits end in a printer error, yet both jobs carry
    // on.
    fe.waitResults = {ResultPrinterError, ResultPrinterError};
    ASSERT_EQ(w.copy.EepDataCopyBackUpStartPnlClick(), ResultOk);
    ASSERT_EQ(w.copy.EepDataCopyLoadStartPnlClick(), ResultOk);
    // That is five writes more than the 60 bytes the backup holds.
    EXPECT_EQ(Writes().size(), 65u);
    EXPECT_EQ(fe.statusCalls[1].mode, StatusBusy);
}

TEST_F(EepromCopyWorkflow, FileFailuresCarryTheirKindAndTheReason) {
    // One byte short of a full backup; it has to be refused before the first byte reaches the
    // printer.
    WriteAll(TPEEPROMCopy::BackupFilePath(), 59, 1);
    EXPECT_EQ(w.copy.EepDataCopyLoadStartPnlClick(), ResultEepromCopy);
    ExpectHandled(ResultEepromCopy, TPEEPROMCopy::KindCannotRead);
    EXPECT_TRUE(Writes().empty());

    fe.handled.clear();
    WriteAll(TPEEPROMCopy::BackupFilePath(), 60, 9);
    // The write breaks off after 10 of 60 bytes while an older backup of the same name exists. The
    // old 60 bytes must survive, so the new data cannot be written straight over them.
    writer.failAfter = 10;
    EXPECT_EQ(w.copy.EepDataCopyBackUpStartPnlClick(), ResultEepromCopy);
    ExpectHandled(ResultEepromCopy, TPEEPROMCopy::KindCannotCreate);
    EXPECT_NE(fe.statusText.find("No space left on device"), std::string::npos);
    std::ifstream in(TPEEPROMCopy::BackupFilePath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(60, '\x09'));
}

TEST_F(EepromCopyWorkflow, ABackupThatIsNotTheSavedOneIsRefusedAndOneWithoutDigestSaysSo) {
    ASSERT_EQ(w.copy.EepDataCopyBackUpStartPnlClick(), ResultOk);
    // The length stays right and the digest of the real backup stays in place, so the digest alone
    // can expose the change.
    WriteAll(TPEEPROMCopy::BackupFilePath(), 60, 0x5A);
    fake.Reset();
    EXPECT_EQ(w.copy.EepDataCopyLoadStartPnlClick(), ResultEepromCopy);
    ExpectHandled(ResultEepromCopy, TPEEPROMCopy::KindCannotRead);
    EXPECT_NE(fe.statusText.find("does not match its digest bkupdata.eep.sha256"),
              std::string::npos);
    EXPECT_TRUE(Writes().empty());

    // The same foreign bytes are now accepted, because without a digest there is nothing to
    // compare them with; the status text has to say so.
    fs::remove(TPEEPROMCopy::DigestFilePath());
    fe.handled.clear();
    ASSERT_EQ(w.copy.EepDataCopyLoadStartPnlClick(), ResultOk);
    EXPECT_EQ(fe.statusText,
              "The specific EEPROM data has been written properly.\n"
              "Perform A4 normal paper print and A4 photo quality ink jet paper print.\n"
              "The backup has no digest bkupdata.eep.sha256 beside it (made by an older "
              "version); it could not be checked.");
}

TEST_F(EepromCopyWorkflow, AFailedReadIsReportedWithTheLinksCode) {
    // The first read succeeds with 1 and the second fails with 0x1100, which is reported as a lost
    // connection.
    fake.Script(TFakeOp::ReadEeprom, {1, 0x1100});
    EXPECT_EQ(w.copy.EepDataCopyBackUpStartPnlClick(), ResultNoConnection);
    ExpectHandled(ResultNoConnection, INT_MIN);
    // Nothing is created on disk until the reads have succeeded, so a failed backup leaves no
    // folder behind.
    EXPECT_FALSE(fs::exists(TPEEPROMCopy::WorkDirectory()));
}

}  // namespace
