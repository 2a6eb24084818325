// The host modules through the real link libraries against an in-process virtual printer.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "tests/commands/fake/TRecordingFrontEnd.h"
#include "tests/support/TRoundTripFixture.h"

namespace {

using TBytes = std::vector<uint8_t>;

// The printer's data request type and its "not now" link error, as the wire protocol numbers
// them (its header's result names collide with ResultCode.h).
constexpr uint8_t DataRequest = 0x04;
// The raster send retries only on this link error; with another one it gives up at once.
constexpr uint8_t NotNow = 0x33;

using LinkModulesRoundTrip = TRoundTripFixture<TRecordingFrontEnd>;

TEST_F(LinkModulesRoundTrip, EepromRunWrittenByteByByteReadsBack) {
    const std::array<uint8_t, 10> serial = {'A', 'B', 'C', '1', '2', '3', '4', '5', '6', '7'};
    ASSERT_EQ(Eeprom::WriteRun(Eeprom::UsbIdSerial.first, serial), ResultOk);
    std::array<uint8_t, 10> back{};
    ASSERT_EQ(Eeprom::ReadRun(Eeprom::UsbIdSerial.first, back), ResultOk);
    EXPECT_EQ(back, serial);
    // The run starts at 0x5C, so its tenth byte lands at 0x5C + 9 = 0x65. This looks into the
    // printer's own memory, which a matching pair of read and write mistakes could not satisfy.
    EXPECT_EQ(Printer().Eeprom(0x65), '7');

    ASSERT_EQ(Eeprom::WriteWord(Eeprom::WasteCounterHigh, Eeprom::WasteCounterLow, 12345),
              ResultOk);
    EXPECT_EQ(Printer().Eeprom(0x0C), 0x30);
    EXPECT_EQ(Printer().Eeprom(0x0D), 0x39);
}

TEST_F(LinkModulesRoundTrip, FactoryPacketArrivesWhole) {
    ASSERT_EQ(modules_.factory.SetHeadAngular(-3), ResultOk);
    // The length 0x06 counts what follows the length field: 0x7C, 0x9A, the command 0x05, its
    // complement 0xFA, 0x05 rotated right by one bit (0x82), and the argument -3 as 0xFD.
    EXPECT_EQ(Printer().ReceivedData(),
              (TBytes{0x1B, 0x7C, 0x00, 0x06, 0x00, 0x7C, 0x9A, 0x05, 0xFA, 0x82, 0xFD}));
}

TEST_F(LinkModulesRoundTrip, BusyPrinterGetsTheBytesOnceAfterRetries) {
    Printer().FailNext(DataRequest, 2, 0x2000, NotNow);
    Printer().StartActivity(TVirtualPrinter::StatePrinting, 10000);
    // Exactly one full buffer, so the last byte triggers the send and no flush is needed.
    TBytes job(1000);
    for (std::size_t i = 0; i < job.size(); ++i) {
        job[i] = static_cast<uint8_t>(i * 7);
    }
    ASSERT_EQ(modules_.raster.DataSend(job.data(), job.size()), ResultOk);
    // Equality also rules out duplicates: the two refused attempts must leave nothing behind in
    // the printer.
    EXPECT_EQ(Printer().ReceivedData(), job);
    // Two refusals cost two pauses of 500 ms.
    EXPECT_EQ(clock_.TotalSleptMs(), 1000);
    EXPECT_TRUE(frontEnd_.boxes.empty());
}

TEST_F(LinkModulesRoundTrip, PaperOutPromptsAndTheReloadLetsTheJobThrough) {
    Printer().FailNext(DataRequest, 1, 0x2000, NotNow);
    Printer().SetPaperLoaded(false);
    Printer().RaiseError(PrinterErrorPaperOut);
    // Plays the user, who reloads the paper while the message box is open. Without it the paper
    // would still be missing when the box closes.
    frontEnd_.onBox = [this] { Printer().SetPaperLoaded(true); };
    ASSERT_EQ(modules_.raster.ResetSend(), ResultOk);
    // The reset only sits in the buffer until this call adds the form feed and flushes, so the
    // refusal, the prompt and the retry all happen here.
    ASSERT_EQ(modules_.raster.EjectSend(), ResultOk);
    EXPECT_EQ(frontEnd_.boxes.size(), 1u);
    EXPECT_EQ(Printer().ReceivedData(), (TBytes{0x1B, 0x40, 0x0C}));
}

TEST_F(LinkModulesRoundTrip, InkChargeWaitRunsOnTheSharedClock) {
    Printer().StartActivity(TVirtualPrinter::StateCleaning, 70000);
    ASSERT_EQ(modules_.statusWait.WaitUntilReady(true, false), ResultOk);
    // The cleaning ends only as the wait's own sleeping moves the clock. With polls one second
    // apart, the end is noticed at most 1000 ms late.
    EXPECT_GE(clock_.NowMs(), 70000);
    EXPECT_LE(clock_.NowMs(), 71000);
    EXPECT_EQ(frontEnd_.statusCalls.front().text, "Printer is cleaning.");
}

TEST_F(LinkModulesRoundTrip, PrinterBeforeInitialChargeFailsTheWait) {
    Printer().SetBeforeInitialCharge(true);
    // Asking for the paper prompt does not help here: this state ends the wait instead of being
    // waited out.
    EXPECT_EQ(modules_.statusWait.WaitUntilReady(false, true), ResultPrinterError);
}

TEST_F(LinkModulesRoundTrip, ReadyReportShowsThePrintersInk) {
    // The printer's order differs from the displayed one: the third value, 90, is shown as Light
    // Cyan and the fourth, 60, as Magenta.
    Printer().SetInkLevels({80, 75, 90, 60, 85, 55});  // K, C, LC, M, LM, Y
    modules_.statusWait.ReportStatus();
    EXPECT_EQ(frontEnd_.statusText,
              "Printer is ready.\n"
              "Ink remaining amount;\n"
              " Black:80%, Cyan:75%, Magenta:60%, Yellow:55%\n"
              " Light Cyan:90%, Light Magenta:85%");
}

TEST_F(LinkModulesRoundTrip, EmptyFlushIsAccepted) {
    // A flush may find nothing buffered, for instance right after a full buffer has sent itself,
    // and must still succeed through the real libraries.
    EXPECT_EQ(modules_.raster.FlushSend(), ResultOk);
    EXPECT_TRUE(Printer().ReceivedData().empty());
}

}  // namespace
