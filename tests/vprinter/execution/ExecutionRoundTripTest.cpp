// What the host modules send through the real link libraries, the in-process printer carries
// out: EEPROM writes by factory packet, maintenance on the shared clock, printing with
// back-pressure and paper out.

#include <memory>
#include <string>

#include "commands/EepromMap.h"
#include "commands/PrinterMessages.h"
#include "tests/vprinter/execution/RoundTripFixture.h"
#include "vprinter/TWasteInkCounter.h"

namespace {

// Negative values are stored as two's complement bytes, so -3 reads back as 0xFD and -12 as 0xF4.
TEST_F(ExecutionRoundTrip, FactoryWritesReadBackThroughTheLink) {
    ASSERT_EQ(modules_.factory.SetEepromByte(Eeprom::TopMargin, 0xFA), ResultOk);
    ASSERT_EQ(modules_.factory.Command4C(Eeprom::CrHeatProtectOffset, 0x07), ResultOk);
    ASSERT_EQ(modules_.factory.SetHeadAngular(-3), ResultOk);
    ASSERT_EQ(modules_.factory.SetLandMargin(-12), ResultOk);
    ASSERT_EQ(modules_.factory.FinishAdjustmentWrite(), ResultOk);
    EXPECT_EQ(ReadBack(Eeprom::TopMargin), 0xFA);
    EXPECT_EQ(ReadBack(Eeprom::CrHeatProtectOffset), 0x07);
    EXPECT_EQ(ReadBack(Eeprom::HeadAngular), 0xFD);
    EXPECT_EQ(ReadBack(Eeprom::FirstDot), 0xF4);
    // ResultOk above only says that the link took the bytes. A packet the printer would not carry
    // out shows up here.
    EXPECT_EQ(Execution().RefusalCount(), 0u);
}

// Covers both heads and both platen gaps with values of either sign, reading each one back from
// the address that the host's own map gives for it.
TEST_F(ExecutionRoundTrip, BidValueLandsAtTheAddressOfItsKindAndHead) {
    struct TCase {
        uint8_t head;  // 1 black, 0 colour
        uint8_t mode;
        uint8_t flag;  // non-zero: normal platen gap
        int16_t value;
    } cases[] = {{1, 16, 1, -1}, {0, 16, 1, 5},  {1, 17, 1, 7}, {0, 18, 1, -7}, {1, 19, 1, 3},
                 {0, 19, 1, -2}, {1, 16, 0, -4}, {0, 17, 0, 6}, {1, 18, 0, 2},  {0, 18, 0, -5}};
    for (const TCase& c : cases) {
        const uint8_t address = Eeprom::BidAddress(c.mode, c.head == 1, c.flag != 0);
        ASSERT_NE(address, 0);
        ASSERT_EQ(modules_.factory.SetBidValue(c.head, c.mode, c.value, c.flag), ResultOk);
        // The cast turns the signed value into the byte that is stored, for example -7 into 0xF9.
        EXPECT_EQ(ReadBack(address), static_cast<uint8_t>(c.value))
            << "mode " << int(c.mode) << " head " << int(c.head) << " flag " << int(c.flag);
    }
    // ECO has no value for the narrow gap: the packet is refused and writes nothing.
    const TEepromImage before = Printer().EepromImage();
    // The send still succeeds, as the refusal is the printer's and not the link's; it can be seen
    // only in the execution's records.
    ASSERT_EQ(modules_.factory.SetBidValue(1, 19, 4, 0), ResultOk);
    EXPECT_EQ(Printer().EepromImage(), before);
    ASSERT_FALSE(Execution().Refusals().empty());
    EXPECT_EQ(Execution().Refusals().back().kind, TRefusalKind::FactoryPacket);
}

TEST_F(ExecutionRoundTrip, CorruptedPacketIsRefusedAndRecorded) {
    TBytes packet = TJobBytes::FactoryPacket(0x42, {Eeprom::TopMargin, 0x33});
    // For code 0x42 this byte is 0x21, the code rotated right by one bit, and flipping the lowest
    // bit makes it 0x20. The inverted check byte before it stays correct, so this byte alone
    // causes the refusal.
    packet[9] ^= 0x01;  // the rotated check byte
    const uint8_t before = Printer().Eeprom(Eeprom::TopMargin);
    uint8_t flag = 0;
    // The link takes the bytes; the printer does not carry them out.
    ASSERT_EQ(LinkSendData(packet.data(), static_cast<uint16_t>(packet.size()), &flag), 1);
    EXPECT_EQ(ReadBack(Eeprom::TopMargin), before);
    const auto refusals = Execution().Refusals();
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].kind, TRefusalKind::FactoryPacket);
    // The offset names where the refused packet starts in the data stream, here its very first
    // byte.
    EXPECT_EQ(refusals[0].streamOffset, 0u);
}

TEST_F(ExecutionRoundTrip, HeadCleaningKeepsTheWaitForItsTimeThenInkAndCounterShowIt) {
    // Ink levels and counter are taken before the sequence starts, so the checks at the end
    // compare differences and don't depend on the printer's initial values.
    const TInkLevels inks = Printer().InkLevels();
    uint16_t counter = 0;
    ASSERT_EQ(Eeprom::ReadWord(Eeprom::WasteCounterHigh, Eeprom::WasteCounterLow, counter),
              ResultOk);
    ASSERT_EQ(modules_.factory.RunMaintenanceSequence(2), ResultOk);
    // The wait moves the shared clock forward as it polls, so the cleaning ends without real time
    // passing.
    ASSERT_EQ(modules_.statusWait.WaitUntilReady(true, false), ResultOk);
    EXPECT_GE(clock_.NowMs(), TPrinterExecution::CleaningMs);
    // Polling may notice the end a little late, so up to one second more than the cleaning time is
    // allowed.
    EXPECT_LE(clock_.NowMs(), TPrinterExecution::CleaningMs + 1000);
    EXPECT_EQ(frontEnd_.statusCalls.front().text, "Printer is cleaning.");
    for (size_t i = 0; i < inks.size(); ++i) {
        EXPECT_EQ(Printer().InkLevels()[i], inks[i] - TPrinterExecution::CleaningInk);
    }
    uint16_t after = 0;
    ASSERT_EQ(Eeprom::ReadWord(Eeprom::WasteCounterHigh, Eeprom::WasteCounterLow, after), ResultOk);
    EXPECT_EQ(after, counter + TWasteInkCounter::CleaningPoints);
}

TEST_F(ExecutionRoundTrip, WastePadReachingItsLimitIsAMaintenanceErrorUntilTheCounterIsReset) {
    const int32_t limit = TWasteInkCounter::Limit(Printer().EepromImage());
    // One point below the limit the pad is not yet full, so the cleaning may still start and then
    // carries the counter past the limit. At the limit itself the sequence would be refused at
    // once, and no cleaning time would pass.
    ASSERT_EQ(Eeprom::WriteWord(Eeprom::WasteCounterHigh, Eeprom::WasteCounterLow,
                                static_cast<uint16_t>(limit - 1)),
              ResultOk);
    ASSERT_EQ(modules_.factory.RunMaintenanceSequence(2), ResultOk);
    EXPECT_EQ(modules_.statusWait.WaitUntilReady(false, false), ResultPrinterError);
    EXPECT_GE(clock_.NowMs(), TPrinterExecution::CleaningMs);
    modules_.statusWait.ReportPrinterError();
    EXPECT_EQ(frontEnd_.statusText, "Maintenance error.");

    // The waste ink pad panel's reset: counter and limit inputs to 0.
    for (uint8_t address : {Eeprom::WasteCounterLow, Eeprom::WasteCounterHigh, Eeprom::WasteLimitB,
                            Eeprom::WasteLimitC, Eeprom::WasteLimitA}) {
        ASSERT_EQ(Eeprom::WriteByte(address, 0), ResultOk);
    }
    // The error has to go away through the EEPROM writes alone; nothing else clears it here.
    EXPECT_EQ(modules_.statusWait.WaitUntilReady(false, false), ResultOk);
}

TEST_F(ExecutionRoundTrip, BusyPrinterTakesTheWholePageInOrderWithSilentRetries) {
    auto counter = std::make_shared<TNotNowCounter>();
    // The observer is shared, so the test can still read its count after handing it to the
    // printer.
    Printer().SetObserver(counter);
    const TBytes page = Page(110);  // about 120 KB: several times the input buffer
    ASSERT_EQ(SendPage(page), ResultOk);
    ASSERT_EQ(modules_.raster.EjectSend(), ResultOk);

    TBytes expected = page;
    expected.push_back(0x0C);
    // Equality of the whole stream, with the form feed from EjectSend at its end, shows that no
    // retry lost, repeated or reordered a byte.
    EXPECT_EQ(Printer().ReceivedData(), expected);
    // Without at least one "not now" the checks on waiting and silence below would pass without
    // having tested anything.
    EXPECT_GT(counter->notNow, 0);
    // One 500 ms wait per "not now", and not a word to the technician.
    EXPECT_EQ(clock_.TotalSleptMs(), 500 * counter->notNow);
    EXPECT_TRUE(frontEnd_.boxes.empty());
    EXPECT_TRUE(frontEnd_.statusCalls.empty());
    const auto pages = Execution().Pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].page.Blocks().size(), 110u);
    EXPECT_EQ(Execution().RefusalCount(), 0u);
    EXPECT_EQ(modules_.statusWait.WaitUntilReady(false, true), ResultOk);
}

TEST_F(ExecutionRoundTrip, PaperOutMidPagePromptsAndAfterTheReloadThePageCompletes) {
    const TBytes page = Page(40);
    // Sends the first half only, so the paper runs out while the page is still unfinished.
    ASSERT_EQ(SendPage(page, 0, page.size() / 2), ResultOk);
    Printer().SetPaperLoaded(false);
    // Loading the paper from inside the prompt plays the technician's part. It has to be in place
    // before the second half is sent, since that call is the one that meets the missing paper and
    // shows the box.
    frontEnd_.onBox = [this] { Printer().SetPaperLoaded(true); };
    ASSERT_EQ(SendPage(page, page.size() / 2), ResultOk);
    ASSERT_EQ(modules_.raster.EjectSend(), ResultOk);

    ASSERT_EQ(frontEnd_.boxes.size(), 1u);
    EXPECT_EQ(frontEnd_.boxes[0].caption, TPromptCatalogue::Find(TPromptId::PaperReload).caption);
    EXPECT_EQ(frontEnd_.boxes[0].text, TPromptCatalogue::Find(TPromptId::PaperReload).text);
    TBytes expected = page;
    expected.push_back(0x0C);
    // The stream must equal the page as if nothing had happened: the half sent before the prompt
    // is not repeated and the other half has no gap.
    EXPECT_EQ(Printer().ReceivedData(), expected);
    const auto pages = Execution().Pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].page.Blocks().size(), 40u);
    EXPECT_EQ(modules_.statusWait.WaitUntilReady(false, true), ResultOk);
}

TEST_F(ExecutionRoundTrip, EepromValuePrintStandsInItsTextLine) {
    ASSERT_EQ(modules_.factory.SetHeadAngular(-3), ResultOk);
    const std::string before = "Head angular value = ";
    const std::string after = " = X";
    ASSERT_EQ(
        modules_.raster.DataSend(reinterpret_cast<const uint8_t*>(before.data()), before.size()),
        ResultOk);
    // The text has to leave before the factory packet does, or the value would not stand between
    // the two pieces of text.
    ASSERT_EQ(modules_.raster.FlushSend(), ResultOk);
    ASSERT_EQ(modules_.factory.Command40(Eeprom::HeadAngular, 2), ResultOk);
    ASSERT_EQ(
        modules_.raster.DataSend(reinterpret_cast<const uint8_t*>(after.data()), after.size()),
        ResultOk);
    ASSERT_EQ(modules_.raster.EjectSend(), ResultOk);
    const auto pages = Execution().Pages();
    ASSERT_EQ(pages.size(), 1u);
    // The stored byte 0xFD is printed as a signed number with three digits, -003, and joins the
    // text on both sides into one label.
    EXPECT_NE(pages[0].page.FindLabel("Head angular value = -003 = X"), nullptr);
    EXPECT_EQ(Printer().Eeprom(Eeprom::HeadAngular), 0xFD);  // printed, not written
}

}  // namespace
