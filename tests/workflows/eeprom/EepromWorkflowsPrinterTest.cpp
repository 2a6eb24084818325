// The EEPROM workflows through the real link libraries against in-process virtual printers:
// the printers' EEPROM is the evidence.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "commands/CommandCodePair.h"
#include "console/handlers/TIdentityHandlers.h"
#include "eepcopy/EepCopyAddressTable.h"
#include "patterns/TPrinterModules.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "tests/support/TScopedXdgHome.h"
#include "tests/workflows/eeprom/TScriptedWorkflowFrontEnd.h"
#include "tools/eepdump/TEepromReport.h"
#include "vprinter/TInProcessPrinter.h"
#include "workflows/eeprom/TEepromWorkflows.h"

namespace {

namespace fs = std::filesystem;

// Runs the complete workflows over the real port and link code, with a scripted front end in place
// of the window. Connect attaches one of two virtual printers and negotiates the link, so a test
// can change printers in the middle, as when a main board or a machine is replaced. What counts is
// the printer's own EEPROM afterwards, or what a second workflow reads back from it. The workflows
// share one front end and clock, so texts, boxes and time carry over from step to step.
class EepromWorkflowsOnPrinter : public ::testing::Test {
protected:
    void TearDown() override { Disconnect(); }

    // Connects the program to printer as the boot window would.
    void Connect(TInProcessPrinter& printer) {
        // Ends the link to the previous printer before another one takes over the same port
        // number.
        Disconnect();
        printer.AttachAsPort(1025);
        ASSERT_EQ(PortOpen(1025), 1);
        ASSERT_EQ(PortCheckDeviceId(), 1);
        // The command code is set before the negotiation, which opens the link that the workflows
        // use.
        LinkSetCommandCode(CommandCodeFirst, CommandCodeSecond);
        uint8_t flag = 0;
        ASSERT_EQ(LinkNegotiate(&flag), 1);
        connected_ = true;
    }
    void Disconnect() {
        if (connected_) {
            uint8_t flag = 0;
            // Ending the link needs the port, so it comes before PortClose.
            LinkTerminate(&flag);
            PortClose();
            connected_ = false;
        }
    }

    TScopedXdgHome home_;
    // Order matters from here on: the printers, modules and workflows below are built on the
    // clock, the front end and each other.
    TManualClock clock_;
    TInProcessPrinter t500_{TPrinterModel::T500, clock_};
    TInProcessPrinter t510_{TPrinterModel::T510, clock_};
    TScriptedWorkflowFrontEnd fe_;
    TPrinterModules modules_{fe_, clock_};
    TEepromWorkflows w_{fe_, modules_.raster, clock_};
    bool connected_ = false;
};

TEST_F(EepromWorkflowsOnPrinter, ABackupOfOneModelIsRefusedOnTheOtherUnlessItsSourceIsUnknown) {
    Connect(t500_);
    ASSERT_EQ(w_.copy.EepDataCopyBackUpStartPnlClick(), ResultOk);
    // A copy, taken before the change of printer, to compare with the other board later.
    const TEepromImage old = t500_.Printer().EepromImage();

    Connect(t510_);
    // A new board: nothing of the old one, and a market that is not the one chosen.
    TEepromImage blank{};
    // Values that differ from the results expected below, so that those can come only from the
    // restore.
    blank[0x2A] = 9;
    blank[0x30] = 9;
    blank[0x6F] = 9;
    blank[0x6E] = 0x00;
    blank[0x5B] = 0xBA;
    t510_.Printer().SetEepromImage(blank);
    fe_.modelIndex = 2;
    EXPECT_EQ(w_.copy.EepDataCopyLoadStartPnlClick(), ResultNotDone);
    // The whole image is compared, so even a single byte written before the refusal would show.
    EXPECT_EQ(t510_.Printer().EepromImage(), blank);
    EXPECT_TRUE(fe_.boxes.empty());  // refused, not asked
    EXPECT_EQ(fe_.statusText,
              "The backup is of a Corvel Photo T500; this printer is a Corvel Photo T510.\n"
              "Backup: Corvel Photo T500, USB ID " +
                  std::string(old.begin() + 0x5C, old.begin() + 0x6E) +
                  ", head ID 5A1C03KM7R2PUDW, backed up on 2004-07-03 14:45:10.\n"
                  "A backup is restored only onto the model it was made from. Nothing was "
                  "written.");

    // A backup an older version made says nothing of its model: it goes on after a question.
    fs::remove(TPEEPROMCopy::SourceFilePath());
    // Same file and same printer as before; with the source note gone the models cannot be
    // compared, so the refusal becomes a question.
    ASSERT_EQ(w_.copy.EepDataCopyLoadStartPnlClick(), ResultOk);
    ASSERT_EQ(fe_.boxes.size(), 1u);
    EXPECT_NE(fe_.boxes[0].text.find("so the source is unknown"), std::string::npos);

    const TEepromImage now = t510_.Printer().EepromImage();
    for (uint8_t address : EepCopyAddressTable) {
        EXPECT_EQ(now[address], old[address]) << int(address);
    }
    // The restore puts these five bytes right whatever the new board held. 0x5B turns from 0xBA to
    // 0xFA, the market for model index 2.
    EXPECT_EQ(now[0x2A], 3);
    EXPECT_EQ(now[0x30], 4);
    EXPECT_EQ(now[0x6F], 0);
    EXPECT_EQ(now[0x6E], 0x04);
    EXPECT_EQ(now[0x5B], 0xFA);
    EXPECT_EQ(now[0x57], 0);  // not copied
    EXPECT_FALSE(fs::exists(TPEEPROMCopy::BackupFilePath()));

    fe_.handled.clear();
    // The successful restore removed its backup, so a second attempt finds nothing to read.
    EXPECT_EQ(w_.copy.EepDataCopyLoadStartPnlClick(), ResultEepromCopy);
    ASSERT_EQ(fe_.handled.size(), 1u);
    EXPECT_EQ(fe_.handled[0].kind, TPEEPROMCopy::KindCannotRead);
}

TEST_F(EepromWorkflowsOnPrinter, IdentitiesWrittenReadBackExactly) {
    Connect(t500_);
    fe_.edits["HeadIDInputEdit"] = "12345678ABCDUK4";
    // The handler takes the text from the edit field and passes it to the workflow; the read that
    // follows gets it back through the printer.
    ASSERT_EQ(TIdentityHandlers(fe_, w_.identity).HeadIDInputOKBtnClick(), ResultOk);
    ASSERT_EQ(w_.identity.HeadIDReadBtnClick(), ResultOk);
    EXPECT_EQ(fe_.statusText, "Head ID = 12345678ABCDUK4");

    fe_.edits["USBIDInputEdit"] = "ZX98765432";
    // The time code comes from the local time at the moment of writing, so it is fixed here to
    // give 473EFA20 after the serial.
    clock_.SetLocalTime({2004, 7, 3, 14, 45, 10});
    ASSERT_EQ(TIdentityHandlers(fe_, w_.identity).USBIDInputOKBtnClick(), ResultOk);
    ASSERT_EQ(w_.identity.USBIDReadOutBtnClick(), ResultOk);
    EXPECT_EQ(fe_.statusText, "USB ID = ZX98765432473EFA20");
    EXPECT_EQ(t500_.Printer().Eeprom(0x6D), '0');
}

TEST_F(EepromWorkflowsOnPrinter, MarketWriteRestartsThePrinterAndChecksOut) {
    Connect(t510_);
    t510_.Printer().SetEeprom(0x5B, 0xBA);
    fe_.modelIndex = 2;
    // A wrong market does not make the check fail: the result is ResultOk and MarketRight() holds
    // the verdict.
    ASSERT_EQ(w_.market.DestCheckBtnClick(), ResultOk);
    EXPECT_FALSE(w_.market.MarketRight());
    // Taken as a starting point, so that just the restart caused by the market write is counted.
    const uint64_t resets = t510_.Printer().ResetCount();
    ASSERT_EQ(w_.market.DefaultSetOKBtnClick(), ResultOk);
    EXPECT_EQ(t510_.Printer().ResetCount(), resets + 1);
    EXPECT_EQ(t510_.Printer().Eeprom(0x5B), 0xFA);
    // Skips the busy time after the restart; the next check has to talk to the printer again.
    clock_.Advance(TVirtualPrinter::ResetBusyMs);
    ASSERT_EQ(w_.market.DestCheckBtnClick(), ResultOk);
    EXPECT_TRUE(w_.market.MarketRight());
    EXPECT_EQ(fe_.statusText,
              "The market is South America / East Euro / Asia.\n"
              "The present model name is Corvel Photo T510.");
}

// What the program saves, the reader gives back byte for byte.
TEST_F(EepromWorkflowsOnPrinter, SavedDumpReadsBackAsThePrintersEeprom) {
    Connect(t510_);
    TEepromImage image = t510_.Printer().EepromImage();
    // Every third address gets a new value, cut to a byte: address 3 gives 40 and address 255
    // gives 3316, stored as 0xF4. Both ends of the EEPROM are covered and the rest keeps its
    // factory content.
    for (int a = 0; a < 256; a += 3) {
        image[a] = static_cast<uint8_t>(a * 13 + 1);
    }
    t510_.Printer().SetEepromImage(image);
    const fs::path file = fs::path(home_.Root()) / "t510.eep";
    fe_.saveAnswers = {file.string()};
    ASSERT_EQ(w_.save.EepromReadoutBtnClick(), ResultOk);

    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    TEepromReport report;
    std::string why;
    ASSERT_TRUE(TEepromReport::FromFile(bytes, report, why)) << why;
    EXPECT_EQ(report.Kind(), TEepromFileKind::Dump);
    // Comparing all 256 bytes shows that splitting and masking in the saved file lose nothing.
    EXPECT_EQ(report.Image(), image);
}

}  // namespace
