/*
 * Runs the A4 normal page with the real identity items in place of stub texts, so its labels come
 * from bytes stored behind the fake link. The tests fill the EEPROM, print through TPCheckPattern
 * and then look at the printed labels, the link calls or the error left in the item. They cover a
 * good page, a counting pass followed by the real print, and a stored head ID that cannot be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/TCountingPass.h"
#include "patterns/TPCheckPattern.h"
#include "patterns/TPrinterModules.h"
#include "platform/time/TManualClock.h"
#include "tests/commands/fake/TFakeLink.h"
#include "tests/commands/fake/TRecordingFrontEnd.h"
#include "tests/patterns/pages/TPageCapture.h"
#include "workflows/eeprom/TPHeadID.h"
#include "workflows/eeprom/TPUsbId.h"
#include "workflows/print/TStoredPageTexts.h"

namespace {

class StoredPageTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake.Reset();
        fake.SetClock(&clock);
    }
    TFakeLink& fake = TFakeLink::Instance();
    TManualClock clock;
    TRecordingFrontEnd frontEnd;
    TPrinterModules modules{frontEnd, clock};
    // Members are built in declaration order, so both identity items must stand before texts,
    // which is constructed from them.
    TPHeadID headId;
    TPUsbId usbId{clock};
    TStoredPageTexts texts{headId, usbId};
};

TEST_F(StoredPageTextsTest, A4NormalPagePrintsWhatTheIdentityItemsRead) {
    // The counter's high byte is at 0C and its low byte at 0D: 0x3039 is the 12345 expected on the
    // page.
    fake.eeprom[0x0C] = 0x30;
    fake.eeprom[0x0D] = 0x39;
    const std::string usb = "AB12345678K7C4D2E0";
    for (std::size_t i = 0; i < usb.size(); ++i) {
        // One character per byte: the 18 characters fill 0x5C to 0x6D.
        fake.eeprom[0x5C + i] = static_cast<uint8_t>(usb[i]);
    }
    ASSERT_EQ(headId.Write("12345678ABCDUK4"), ResultOk);

    TPCheckPattern check(modules.raster, modules.factory, modules.remote, modules.statusWait,
                         frontEnd, clock, texts);
    ASSERT_EQ(check.A4NormalPaperPrint(), ResultOk);
    // The counter is read low byte first.
    std::vector<int> reads;
    for (const auto& c : fake.CallsOf(TFakeOp::ReadEeprom)) {
        // Other EEPROM reads may occur during the print, so only the two counter addresses are
        // kept.
        if (c.args[0] == 0x0C || c.args[0] == 0x0D) {
            reads.push_back(c.args[0]);
        }
    }
    EXPECT_EQ(reads, (std::vector<int>{0x0D, 0x0C}));

    TPageCapture printed(fake.eeprom);
    TJobInterpreter interpreter(printed);
    const auto bytes = fake.SentBytes();
    // Finish is not called, so the one page below must have been ejected by the stream itself.
    interpreter.Feed(bytes.data(), bytes.size());
    ASSERT_EQ(printed.pages.size(), 1u);
    EXPECT_NE(printed.pages[0].FindLabel("Waste Ink Pad counter value = 12345"), nullptr);
    EXPECT_NE(printed.pages[0].FindLabel("Head ID = 12345678ABCDUK4"), nullptr);
    EXPECT_NE(printed.pages[0].FindLabel("USB ID = " + usb), nullptr);
}

// The counting pass before the print (for its progress) reads no identity, so the page is
// counted whole and no identity's error is left behind; it counts what the page then sends.
TEST_F(StoredPageTextsTest, ACountingPassCountsTheWholeA4NormalPage) {
    const std::string usb = "AB12345678K7C4D2E0";
    for (std::size_t i = 0; i < usb.size(); ++i) {
        fake.eeprom[0x5C + i] = static_cast<uint8_t>(usb[i]);
    }
    ASSERT_EQ(headId.Write("12345678ABCDUK4"), ResultOk);
    // Taken after the head ID is written, so that the link calls of that write stay out of both
    // the comparison and the sum below.
    const std::size_t before = fake.Calls().size();
    TPCheckPattern check(modules.raster, modules.factory, modules.remote, modules.statusWait,
                         frontEnd, clock, texts);
    int64_t counted = 0;
    {
        // The pass lasts as long as this scope. Its total has to be read before the closing brace,
        // and the print after it goes to the link for real.
        TCountingPass pass;
        ASSERT_EQ(check.A4NormalPaperPrint(), ResultOk);
        counted = pass.Bytes();
    }
    EXPECT_EQ(fake.Calls().size(), before);
    EXPECT_EQ(headId.GetErrorKind(), 0);
    EXPECT_EQ(usbId.GetErrorKind(), 0);
    ASSERT_EQ(check.A4NormalPaperPrint(), ResultOk);
    int64_t sent = 0;
    for (std::size_t i = before; i < fake.Calls().size(); ++i) {
        const TFakeCall& c = fake.Calls()[i];
        // The factory packets (1B 7C 00) go beside the job and are not counted.
        if (c.op != TFakeOp::SendData || c.result != 1) {
            continue;
        }
        // The size test comes first to keep the indexes in range; a send of fewer than three bytes
        // cannot be a factory packet and counts as job data.
        if (c.data.size() < 3 || c.data[0] != 0x1B || c.data[1] != 0x7C || c.data[2] != 0x00) {
            sent += static_cast<int64_t>(c.data.size());
        }
    }
    EXPECT_EQ(counted, sent);
}

TEST_F(StoredPageTextsTest, StoredBytesThatMakeNoHeadIdEndThePage) {
    fake.eeprom[0x50] = 0;  // character 13 must be code 0x32
    TPCheckPattern check(modules.raster, modules.factory, modules.remote, modules.statusWait,
                         frontEnd, clock, texts);
    // A bad head ID is not printed as an empty label: the print returns the head ID's own result
    // code, and the item keeps its error kind for the caller to query.
    EXPECT_EQ(check.A4NormalPaperPrint(), ResultHeadIdInput);
    EXPECT_EQ(headId.GetErrorKind(), 1);
}

}  // namespace
