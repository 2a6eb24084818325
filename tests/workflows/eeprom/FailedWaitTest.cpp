// What each EEPROM item does when the printer wait of its busy message fails: a printer error
// state lets the market setting, the head ID and the EEPROM copy go on, the USB ID not; a link
// failure stops every one of them before its first EEPROM call.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "console/handlers/TIdentityHandlers.h"
#include "eepcopy/TPEEPROMCopy.h"
#include "tests/workflows/eeprom/WorkflowFixture.h"

namespace {

namespace fs = std::filesystem;
using FailedWait = WorkflowFixture;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(FailedWait, PrinterErrorLetsSomeItemsGoOnALinkFailureNone) {
    struct THandler {
        const char* name;
        std::function<ResultCode()> click;
        bool goesOnInPrinterError;
    };
    const THandler handlers[] = {
        {"market OK", [&] { return w.market.DefaultSetOKBtnClick(); }, true},
        {"market check", [&] { return w.market.DestCheckBtnClick(); }, true},
        {"USB ID input", [&] { return TIdentityHandlers(fe, w.identity).USBIDInputOKBtnClick(); },
         false},
        {"USB ID read", [&] { return w.identity.USBIDReadOutBtnClick(); }, false},
        {"head ID input", [&] { return TIdentityHandlers(fe, w.identity).HeadIDInputOKBtnClick(); },
         true},
        {"head ID read", [&] { return w.identity.HeadIDReadBtnClick(); }, true},
        {"backup", [&] { return w.copy.EepDataCopyBackUpStartPnlClick(); }, true},
        {"restore", [&] { return w.copy.EepDataCopyLoadStartPnlClick(); }, true},
    };
    const ResultCode waits[] = {ResultPrinterError, ResultLinkError, ResultNoConnection,
                                ResultDeviceError, ResultPortError};
    const fs::path file = TPEEPROMCopy::BackupFilePath();
    const std::string kept(60, 'k');
    for (const THandler& h : handlers) {
        for (ResultCode wait : waits) {
            SCOPED_TRACE(std::string(h.name) + " after " + std::to_string(wait));
            fake.Reset();
            fe.statusCalls.clear();
            fe.handled.clear();
            fe.summary.clear();
            fe.waitResults = {wait};
            fe.edits["USBIDInputEdit"] = "ABC1234567";
            fe.edits["HeadIDInputEdit"] = "000000AAAAAAUA3";
            // A readable USB ID and head ID, and a backup file to restore.
            for (int a = 0x5C; a <= 0x6D; ++a) {
                fake.eeprom[a] = 'A';
            }
            fake.eeprom[0x49] = 0;
            fake.eeprom[0x50] = 0x32;
            for (int a = 0x4A; a <= 0x4F; ++a) {
                fake.eeprom[a] = 0x20;
            }
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << kept;
            fs::remove(TPEEPROMCopy::DigestFilePath());  // an earlier row's backup left one

            const ResultCode r = h.click();

            const bool goesOn = wait == ResultPrinterError && h.goesOnInPrinterError;
            if (goesOn) {
                EXPECT_EQ(r, ResultOk);
                EXPECT_TRUE(fe.handled.empty());
                ASSERT_GE(fe.statusCalls.size(), 2u);
                EXPECT_EQ(fe.statusCalls[1].mode, StatusBusy);
                EXPECT_EQ(fe.statusCalls[1].text, fe.statusCalls[0].text);
                EXPECT_FALSE(fake.Calls().empty());
            } else {
                EXPECT_EQ(r, wait);
                ExpectHandled(wait, INT_MIN);
                // Nothing read, nothing written, no message after the failure's own.
                EXPECT_TRUE(fake.Calls().empty());
                EXPECT_EQ(fe.statusCalls.size(), 1u);
                EXPECT_EQ(ReadAll(file), kept);
                EXPECT_TRUE(fe.summary.empty());
            }
        }
    }
}

TEST_F(FailedWait, AnEarlierFileErrorIsNotShownAfterAFailedWait) {
    fs::remove(TPEEPROMCopy::BackupFilePath());
    ASSERT_NE(w.copy.EepDataCopyLoadStartPnlClick(), ResultOk);  // no file: a file error
    fe.statusCalls.clear();
    fe.waitResults = {ResultNoConnection};

    EXPECT_EQ(w.copy.EepDataCopyBackUpStartPnlClick(), ResultNoConnection);
    EXPECT_EQ(fe.statusCalls.size(), 1u);
}

}  // namespace
