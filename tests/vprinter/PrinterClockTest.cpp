// The printer's own clock and its speed, and the control messages that set it and read the
// printer's log.

#include <gtest/gtest.h>

#include <string>

#include "platform/time/TManualClock.h"
#include "platform/wire/TWireProtocol.h"
#include "vprinter/TPrinterClock.h"
#include "vprinter/TVirtualPrinter.h"
#include "vprinter/protocol/TControlProtocol.h"

namespace {

// Checks how the printer's clock scales time over a manual clock that the tests move by hand, then
// the same speed and the printer's log through the control messages. A speed is the length of a
// duration in thousandths: 1000 is normal, 500 halves every wait and 0 is instant. The message
// tests hand a payload to TControlProtocol, which acts on the virtual printer, and read the number
// at the front of the answer with Word.
TEST(PrinterClock, SpeedTextsParseOrAreRefused) {
    const struct {
        const char* text;
        bool ok;
        uint32_t speed;
    } cases[] = {
        {"instant", true, 0}, {"1", true, 1000},     {"0.25", true, 250},   {"2.5", true, 2500},
        {"0.01", true, 10},   {"100", true, 100000}, {"", false, 0},        {"0", false, 0},
        {"0.001", false, 0},  {"101", false, 0},     {"-1", false, 0},      {"1e2", false, 0},
        {"fast", false, 0},   {"1.2.3", false, 0},   {"Instant", false, 0},
    };
    for (const auto& c : cases) {
        // 777 is none of the expected speeds, so a parse that reports success without writing a
        // result is caught.
        uint32_t speed = 777;
        EXPECT_EQ(TPrinterClock::ParseSpeed(c.text, speed), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(speed, c.speed) << c.text;
            // The way back must give the same text, so 2500 is "2.5" with no zeros after it.
            EXPECT_EQ(TPrinterClock::SpeedText(speed), c.text);
        }
    }
}

TEST(PrinterClock, DurationsScaleAndTimeNeverGoesBackWhenTheSpeedChanges) {
    TManualClock base;
    // The given clock is moved off zero first, so a printer clock that started from 0 would be
    // noticed.
    base.Advance(5000);
    TPrinterClock clock(base);
    EXPECT_EQ(clock.NowMs(), 5000);  // level with the given clock at the normal speed
    const struct {
        uint32_t speed;
        int64_t printerMsPerSecond;  // how far the printer's time moves in a second of base
    } steps[] = {{1000, 1000}, {500, 2000}, {2000, 500}, {10, 100000}, {1000, 1000}};
    int64_t expected = clock.NowMs();
    for (const auto& s : steps) {
        ASSERT_TRUE(clock.SetSpeed(s.speed));
        // A change of speed applies from now on, not to time already passed. At the second step
        // the given clock is at 6000; scaling all of it by 500 would make the time jump to 12000.
        EXPECT_EQ(clock.NowMs(), expected) << s.speed;
        base.Advance(1000);
        expected += s.printerMsPerSecond;
        EXPECT_EQ(clock.NowMs(), expected) << s.speed;
    }
    // One below and one above the accepted 10 to 100000; the speed in force must survive both.
    EXPECT_FALSE(clock.SetSpeed(9));
    EXPECT_FALSE(clock.SetSpeed(100001));
    EXPECT_EQ(clock.Speed(), 1000u);

    // A sleep on the printer's clock takes the scaled time of the given one, none at instant.
    ASSERT_TRUE(clock.SetSpeed(250));
    clock.SleepMs(4000);
    // 4000 ms at 250 thousandths is 1000 ms. The seconds advanced above are not in this total,
    // which counts sleeps.
    EXPECT_EQ(base.TotalSleptMs(), 1000);
    ASSERT_TRUE(clock.SetSpeed(TPrinterClock::InstantSpeed));
    const int64_t before = clock.NowMs();
    clock.SleepMs(4000);
    EXPECT_EQ(base.TotalSleptMs(), 1000);
    EXPECT_EQ(clock.NowMs(), before + 4000);
}

// Reads four bytes, lowest first; the caller makes sure they are there. The top byte is widened
// before the shift, since shifting it as an int could reach the sign bit.
uint32_t Word(const std::vector<uint8_t>& d, size_t at = 0) {
    return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

TEST(PrinterClock, SpeedControlMessageSetsAsksAndRefusesOutOfRange) {
    TManualClock base;
    TVirtualPrinter printer(TPrinterModel::T500, base);
    const auto speed = static_cast<uint8_t>(TMsgType::Speed);
    // An empty payload asks for the speed and changes nothing.
    TLinkAnswer a = TControlProtocol(printer).Handle(speed, {});
    ASSERT_FALSE(a.badPayload);
    EXPECT_EQ(Word(a.data), 1000u);
    a = TControlProtocol(printer).Handle(speed, {0xF4, 0x01, 0, 0});  // 500: half of every duration
    ASSERT_FALSE(a.badPayload);
    EXPECT_EQ(Word(a.data), 500u);
    EXPECT_EQ(printer.Speed(), 500u);
    // In turn: 5, below the lowest speed; 100001, one above the highest; then payloads of one and
    // five bytes, where a speed takes four.
    for (const std::vector<uint8_t>& bad :
         {std::vector<uint8_t>{5, 0, 0, 0}, {0xA1, 0x86, 0x01, 0}, {1}, {0, 0, 0, 0, 0}}) {
        EXPECT_TRUE(TControlProtocol(printer).Handle(speed, bad).badPayload);
    }
    EXPECT_EQ(printer.Speed(), 500u);

    // At instant a reset's busy time is over before the next request is answered.
    ASSERT_FALSE(TControlProtocol(printer).Handle(speed, {0, 0, 0, 0}).badPayload);
    printer.StartActivity(TVirtualPrinter::StateBusy, TVirtualPrinter::ResetBusyMs);
    // Asking the printer object directly does not pass time, so it is still busy; handling the
    // request below is what brings it to ready.
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateBusy);
    const TLinkAnswer info =
        TControlProtocol(printer).Handle(static_cast<uint8_t>(TMsgType::GetInfo), {});
    EXPECT_EQ(info.data[2], TVirtualPrinter::StateReady);
    EXPECT_EQ(base.NowMs(), 0);  // the printer's time moved, not the host's
}

TEST(PrinterClock, LogIsNumberedReadFromAnEntryOnAndBounded) {
    TManualClock base;
    TVirtualPrinter printer(TPrinterModel::T500, base);
    const auto log = static_cast<uint8_t>(TMsgType::PrinterLog);
    printer.SetPaperLoaded(false);
    printer.RaiseError(4);
    TLinkAnswer a = TControlProtocol(printer).Handle(log, {1, 0, 0, 0});
    ASSERT_FALSE(a.badPayload);
    // The number in front is the entry to ask for next: the two lines are entries 1 and 2, so it
    // is 3.
    EXPECT_EQ(Word(a.data), 3u);
    EXPECT_EQ(std::string(a.data.begin() + 4, a.data.end()), "paper taken out\nerror 4 raised\n");
    a = TControlProtocol(printer).Handle(log, {2, 0, 0, 0});
    EXPECT_EQ(std::string(a.data.begin() + 4, a.data.end()), "error 4 raised\n");
    a = TControlProtocol(printer).Handle(log, {3, 0, 0, 0});
    EXPECT_EQ(Word(a.data), 3u);
    // Asking from the next number when nothing new has come gives that number back and no text, so
    // a reader can poll.
    EXPECT_EQ(a.data.size(), 4u);
    EXPECT_TRUE(TControlProtocol(printer).Handle(log, {}).badPayload);

    // The oldest go; one reply holds whole lines only, and the next number picks up there.
    for (size_t i = 0; i < TVirtualPrinter::MaxLogEntries; ++i) {
        // As many notes as the log holds push out the two entries above, so "note 0", entry 3,
        // becomes the oldest.
        printer.Note("note " + std::to_string(i));
    }
    EXPECT_EQ(printer.LogFrom(0).size(), TVirtualPrinter::MaxLogEntries);
    EXPECT_EQ(printer.LogFrom(0).front().text, "note 0");
    a = TControlProtocol(printer).Handle(log, {1, 0, 0, 0});
    ASSERT_LE(a.data.size(), WireMaxPayload - 8);
    EXPECT_EQ(a.data.back(), '\n');
    // Entry 1 is gone, so the answer starts at entry 3. The next number lies past that but before
    // the end, as the whole log does not fit in one reply.
    const uint32_t next = Word(a.data);
    EXPECT_GT(next, 3u);
    EXPECT_LT(next, 3u + TVirtualPrinter::MaxLogEntries);
    EXPECT_EQ(std::string(a.data.begin() + 4, a.data.begin() + 11), "note 0\n");
}

}  // namespace
