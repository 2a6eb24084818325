// "Save all EEPROM data": reads, progress, the save dialog loop and the file it leaves.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "eepcopy/TEepromDumpFile.h"
#include "tests/workflows/eeprom/WorkflowFixture.h"

namespace {

namespace fs = std::filesystem;
using TBytes = std::vector<uint8_t>;

// Follows the full readout from the first EEPROM read to the file on disk. The workflow reads 256
// bytes with progress, pauses, then asks for a file name until a save succeeds, fails in writing
// or is aborted. The tests script the dialog and box answers, the read results and the writer's
// capacity, and then inspect the calls recorded by the front end and the folder, which starts out
// empty.
class EepromSaveWorkflow : public WorkflowFixture {
protected:
    // The base fixture is constructed before these members, so its home already exists here;
    // target uses dir and must stay below it.
    fs::path dir = fs::path(home.Root()) / "dumps";
    fs::path target = dir / "printer.eep";

    void SetUp() override {
        WorkflowFixture::SetUp();
        fs::create_directories(dir);
    }
    // A missing file gives an empty vector and no error, so callers check the size to tell whether
    // a file was saved.
    TBytes ReadTarget() const {
        std::ifstream in(target, std::ios::binary);
        return TBytes(std::istreambuf_iterator<char>(in), {});
    }
    bool AnyStatus(const std::string& text) const {
        return std::any_of(fe.statusCalls.begin(), fe.statusCalls.end(),
                           [&](const auto& call) { return call.text == text; });
    }
};

TEST_F(EepromSaveWorkflow, ReadsEveryByteWithProgressWaitsAndSaves) {
    fake.eeprom[0x10] = 0xA7;
    fe.saveAnswers = {target.string()};
    ASSERT_EQ(w.save.EepromReadoutBtnClick(), ResultOk);
    // Comparing with 0 to 255 in sequence proves that each address is read once, in ascending
    // order, with no retries.
    std::vector<int> all(256);
    for (int a = 0; a < 256; ++a) {
        all[a] = a;
    }
    EXPECT_EQ(ReadAddresses(), all);
    EXPECT_TRUE(fake.AllFlagsClear());
    // "Reading now..." then the percentage after every byte: 0% after the first, 100% last.
    std::vector<std::string> progress;
    for (const auto& call : fe.statusCalls) {
        // Progress lines are told apart from the other status calls by their mode.
        if (call.mode == StatusNewLine) {
            progress.push_back(call.text);
        }
    }
    ASSERT_EQ(progress.size(), 256u);
    // One byte of 256 is 0.39 percent and shows as 0%; index 127 is the 128th byte, exactly half.
    EXPECT_EQ(progress.front(), "0%");
    EXPECT_EQ(progress[127], "50%");
    EXPECT_EQ(progress.back(), "100%");
    EXPECT_GE(fe.repaints, 256);
    // The wait goes through the manual clock, so it is measured without taking real time.
    EXPECT_EQ(clock.TotalSleptMs(), 200);
    EXPECT_TRUE(AnyStatus("Saving now..."));
    EXPECT_EQ(fe.statusText, "Save all EEPROM data function has completed.");
    EXPECT_EQ(w.save.SavedPath(), target.string());
    ASSERT_EQ(fe.dialogs.size(), 1u);
    EXPECT_EQ(fe.dialogs[0].defaultExtension, "eep");

    const TBytes file = ReadTarget();
    // Four file bytes for each of the 256 addresses. The assertion is fatal because the copy below
    // must not run past the image.
    ASSERT_EQ(file.size(), 1024u);
    TDumpBytes image{};
    std::copy(file.begin(), file.end(), image.begin());
    const TDumpBytes plain = TEepromDumpFile::Unmask(image);
    // Byte 0 of each group is filler, bytes 1 and 2 carry the value, byte 3 a label letter. 0xA7
    // is split into 0x0A and 0x70: the high half moved down, the low half moved up.
    EXPECT_EQ(plain[4 * 0x10 + 1], 0x0A);
    EXPECT_EQ(plain[4 * 0x10 + 2], 0x70);
    const std::string label = "EEPROM data file";
    for (std::size_t a = 0; a < 256; ++a) {
        // The label has 16 characters, so it repeats every 16 addresses; address 0x10 starts again
        // with E.
        EXPECT_EQ(plain[4 * a + 3], static_cast<uint8_t>(label[a % 16]));
        if (a != 0x10) {
            EXPECT_EQ(plain[4 * a + 1], 0);
            EXPECT_EQ(plain[4 * a + 2], 0);
        }
    }
}

TEST_F(EepromSaveWorkflow, TwoSavesDifferOnlyInFillerBytes) {
    for (int a = 0; a < 256; ++a) {
        // Since 7 is odd, the products cut to a byte give 256 different values.
        fake.eeprom[a] = static_cast<uint8_t>(a * 7);
    }
    fe.saveAnswers = {target.string()};
    ASSERT_EQ(w.save.EepromReadoutBtnClick(), ResultOk);
    const TBytes first = ReadTarget();
    fe.saveAnswers = {target.string()};
    ASSERT_EQ(w.save.EepromReadoutBtnClick(), ResultOk);
    // Both saves use the same path, so the first file had to be read before the second save
    // replaced it.
    const TBytes second = ReadTarget();
    ASSERT_EQ(first.size(), 1024u);
    ASSERT_EQ(second.size(), 1024u);
    int fillerDifferences = 0;
    for (std::size_t k = 0; k < 1024; ++k) {
        if (k % 4 == 0) {
            // A single filler byte may come out equal twice, so differences are counted and just
            // the total has to be above zero.
            fillerDifferences += first[k] != second[k];
        } else {
            EXPECT_EQ(first[k], second[k]) << k;
        }
    }
    EXPECT_GT(fillerDifferences, 0);
}

TEST_F(EepromSaveWorkflow, CancelThenCancelReopensTheDialog) {
    // An empty answer is a cancelled file dialog. Cancel in the box that follows refuses the
    // abort, so the dialog opens again and takes the second answer.
    fe.saveAnswers = {std::nullopt, target.string()};
    fe.boxAnswers = {TMsgAnswer::Cancel};
    ASSERT_EQ(w.save.EepromReadoutBtnClick(), ResultOk);
    EXPECT_EQ(fe.dialogs.size(), 2u);
    ASSERT_EQ(fe.boxes.size(), 1u);
    EXPECT_EQ(fe.boxes[0].caption, "Confirm");
    EXPECT_EQ(fe.boxes[0].text, "Do you abort this function?");
    EXPECT_EQ(ReadTarget().size(), 1024u);
}

TEST_F(EepromSaveWorkflow, CancelThenOkAbortsAndWritesNothing) {
    fe.saveAnswers = {std::nullopt};
    fe.boxAnswers = {TMsgAnswer::Ok};
    // An abort the user confirmed is not an error: the result is still ResultOk and the status
    // text tells the difference.
    ASSERT_EQ(w.save.EepromReadoutBtnClick(), ResultOk);
    EXPECT_EQ(fe.statusText, "This function was aborted.");
    EXPECT_EQ(fe.statusCalls.back().mode, StatusDoneAfterWait);
    EXPECT_TRUE(w.save.SavedPath().empty());
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(EepromSaveWorkflow, AFailingReadWritesNoFileAndAsksNothing) {
    // One hundred good reads, then a port error on the 101st.
    std::vector<uint16_t> results(100, 1);
    results.push_back(0x1000);
    fake.Script(TFakeOp::ReadEeprom, results);
    fe.saveAnswers = {target.string()};
    EXPECT_EQ(w.save.EepromReadoutBtnClick(), ResultPortError);
    ExpectHandled(ResultPortError, INT_MIN);
    // Reading stops at the failure: no retry and no further address.
    EXPECT_EQ(ReadAddresses().size(), 101u);
    EXPECT_TRUE(fe.dialogs.empty());
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(EepromSaveWorkflow, AFileThatCannotBeCreatedAsksAgain) {
    // The first name lies in a folder that does not exist, so opening fails; the second is valid.
    // One error box comes between the two dialogs.
    fe.saveAnswers = {(dir / "no-such-folder" / "x.eep").string(), target.string()};
    ASSERT_EQ(w.save.EepromReadoutBtnClick(), ResultOk);
    ASSERT_EQ(fe.boxes.size(), 1u);
    EXPECT_EQ(fe.boxes[0].caption, "Error!");
    EXPECT_EQ(fe.boxes[0].text, "Cannot read data from file.");
    EXPECT_EQ(fe.dialogs.size(), 2u);
    EXPECT_EQ(ReadTarget().size(), 1024u);
}

// Disk full: an error, no partial dump, an earlier file of that name untouched, and never the
// completion message.
TEST_F(EepromSaveWorkflow, AFailedWriteIsAnErrorAndLeavesNoPartialFile) {
    for (const bool earlierFile : {false, true}) {
        if (earlierFile) {
            std::ofstream(target, std::ios::binary) << "earlier";
        }
        fe.statusCalls.clear();
        // The second pass needs a fresh count, or the bytes written in the first would use up the
        // limit. 512 is half of the 1024-byte file.
        writer.written = 0;
        writer.failAfter = 512;
        fe.saveAnswers = {target.string()};
        EXPECT_EQ(w.save.EepromReadoutBtnClick(), ResultFileOpenError);
        EXPECT_FALSE(AnyStatus("Save all EEPROM data function has completed."));
        EXPECT_TRUE(AnyStatus("Cannot create file."));
        EXPECT_EQ(fe.statusCalls.back().text, "No file was saved.");
        EXPECT_NE(fe.statusText.find("No space left on device"), std::string::npos);
        EXPECT_TRUE(w.save.SavedPath().empty());
        if (earlierFile) {
            EXPECT_EQ(ReadTarget(), (TBytes{'e', 'a', 'r', 'l', 'i', 'e', 'r'}));
            // One directory entry means that the earlier file is alone, with no temporary file
            // left beside it.
            EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
        } else {
            EXPECT_TRUE(fs::is_empty(dir));
        }
    }
}

TEST_F(EepromSaveWorkflow, GoesOnInAPrinterErrorState) {
    fe.waitResults = {ResultPrinterError};
    fe.saveAnswers = {target.string()};
    ASSERT_EQ(w.save.EepromReadoutBtnClick(), ResultOk);
    EXPECT_EQ(fe.statusCalls[1].mode, StatusBusy);
    EXPECT_EQ(ReadAddresses().size(), 256u);
}

}  // namespace
