// The service sequences' motion on the printer's clock: busy for as long as its queue of
// drives, the CR measurement's samples in EEPROM when it ends, its fault knobs, and the
// carriage loads in the state file.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "tests/vprinter/execution/ExecutionFixture.h"
#include "vprinter/TPrinterClock.h"
#include "vprinter/TPrinterStateFile.h"

namespace {

// The value w travels low byte first, so 30000 (0x7530) is sent as 0x30, 0x75. The times in the
// first test follow from it: 30000 steps in mode 1 take 3000 ms, ten a millisecond, while unit
// 0x24 in mode 0 needs 200 ms for 200.
TJobBytes C5(uint8_t unit, uint8_t mode, uint16_t w) {
    return TJobBytes().Factory(
        0xC5, {unit, mode, static_cast<uint8_t>(w & 0xFF), static_cast<uint8_t>(w >> 8)});
}

TJobBytes C4(uint8_t unit) {
    return TJobBytes().Factory(0xC4, {unit, 0, 0x08, 0x07});  // w = 1800
}

// Joins the two bytes a measurement leaves, high byte first: 0x01, 0x2C reads as 300. It looks
// into the printer directly and not over the link, so the tests exchange a message after moving
// the clock and before calling it.
int Sample(const TVirtualPrinter& printer) {
    return printer.Eeprom(0x52) * 256 + printer.Eeprom(0x53);
}

TEST_F(ExecutionTest, DrivesKeepThePrinterBusyForTheirTimeWhileItTakesMore) {
    struct TCase {
        TJobBytes job;
        int64_t ms;
    };
    // The jobs run one after another on the same printer, so each has to be finished before the
    // next is timed. The last one takes no time at all.
    const TCase cases[] = {
        {C5(0x21, 1, 30000), 3000},
        {C5(0x24, 0, 200), 200},
        {TJobBytes().Factory(0xCA, {50}), 5000},
        {TJobBytes().Factory(0x81, {}), TServiceMotion::CarriageHomeMs},
        {TJobBytes().Factory(0xCD, {0, 0, 0xC9, 0x07}), TServiceMotion::WarmUpPassMs},  // 1993
        {TJobBytes().Factory(0xCD, {20, 0, 72, 0}), 0},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(Taken(Send(c.job)));
        // A second one queues behind the first and is taken at once.
        ASSERT_TRUE(Taken(Send(c.job)));
        // Two queued drives last exactly twice as long as one: with 3000 ms each the printer is
        // still busy at 5999 and ready at 6000. A job of no duration skips this step, because 2 *
        // 0 - 1 would be a negative advance.
        if (c.ms > 0) {
            clock.Advance(2 * c.ms - 1);
            EXPECT_EQ(printer.State(), TVirtualPrinter::StateBusy) << c.ms;
        }
        clock.Advance(1);
        EXPECT_EQ(printer.State(), TVirtualPrinter::StateReady) << c.ms;
    }
}

// The same drive is sent before and after the cartridges come out, and both are taken. The clock
// does not move, so the report has to count drives that are still in the queue: 2 * 30000 steps,
// one of the two with cartridges in.
TEST_F(ExecutionTest, ExchangeDrivesWithTheCartridgesInAreRecordedNotRefused) {
    ASSERT_TRUE(Taken(Send(C5(0x23, 1, 30000))));
    Execution().Motion().SetCartridgesOut(true);
    ASSERT_TRUE(Taken(Send(C5(0x23, 1, 30000))));
    const std::string report = Execution().Report();
    EXPECT_NE(report.find("drives: 2 (60000 steps), 1 with the cartridges installed"),
              std::string::npos)
        << report;
}

TEST_F(ExecutionTest, MeasurementLeavesItsSampleWhenItEnds) {
    ASSERT_TRUE(Taken(Send(C4(3))));
    // Until then the result is not there: EEPROM reads are "not now".
    clock.Advance(TServiceMotion::MeasureMs - 1);
    EXPECT_TRUE(NotNow(Link(TMsgType::EepromRead, {0x53, 0x7C, 0x9A})));
    clock.Advance(1);
    const TLinkAnswer low = Link(TMsgType::EepromRead, {0x53, 0x7C, 0x9A});
    ASSERT_TRUE(Taken(low));
    EXPECT_NEAR(Sample(printer), TCarriageLoad::FactoryFirst, TServiceMotion::NoiseUnits);

    // Unit 1 yields the second load where unit 3 yielded the first. Both results land in the same
    // two EEPROM bytes, so a sample must be read before the next measurement ends.
    ASSERT_TRUE(Taken(Send(C4(1))));
    clock.Advance(TServiceMotion::MeasureMs);
    Link(TMsgType::Status, {});
    EXPECT_NEAR(Sample(printer), TCarriageLoad::FactorySecond, TServiceMotion::NoiseUnits);
}

TEST_F(ExecutionTest, SampleFaultsFallBelowTheRangeOrSpreadWide) {
    Execution().Motion().SetOutOfRangeSamples(1);
    // One faulty sample was ordered, so the first measurement gives exactly one below the minimum,
    // without noise, and the next is normal again. The 0 in the list is no reading; it marks the
    // normal round.
    for (int expected : {TCarriageLoad::FirstMin - 1, 0}) {
        ASSERT_TRUE(Taken(Send(C4(3))));
        clock.Advance(TServiceMotion::MeasureMs);
        Link(TMsgType::Status, {});
        if (expected != 0) {
            EXPECT_EQ(Sample(printer), expected);
        } else {
            EXPECT_NEAR(Sample(printer), TCarriageLoad::FactoryFirst, TServiceMotion::NoiseUnits);
        }
    }
    Execution().Motion().SetWideSpread(true);
    // The starting values are the ends of the two-byte range, so the first sample replaces both.
    int lo = 0xFFFF;
    int hi = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Taken(Send(C4(1))));
        clock.Advance(TServiceMotion::MeasureMs);
        Link(TMsgType::Status, {});
        lo = std::min(lo, Sample(printer));
        hi = std::max(hi, Sample(printer));
    }
    EXPECT_GT(hi - lo, 10);
}

TEST_F(ExecutionTest, BusyRefusesDataOnlyWhileStartingUp) {
    struct TCase {
        const char* what;
        std::function<void()> make;
        int64_t busyMs;
        bool taken;
    };
    // The entries are only run inside the loop. Each starts from the ready state that the round
    // before it checked last.
    const TCase cases[] = {
        {"reset", [&] { Link(TMsgType::Reset, {}); }, TVirtualPrinter::ResetBusyMs, false},
        {"power on",
         [&] {
             printer.SetPower(false);
             printer.SetPower(true);
             Link(TMsgType::Negotiate, {1, 1, 0, 0});
         },
         TVirtualPrinter::PowerOnBusyMs, false},
        {"drive", [&] { Send(C5(0x21, 1, 30000)); }, 3000, true},
    };
    for (const TCase& c : cases) {
        c.make();
        ASSERT_EQ(printer.State(), TVirtualPrinter::StateBusy) << c.what;
        // This job takes no time, as the first test shows, so in the drive case it queues without
        // stretching the 3000 ms that are checked below.
        const TLinkAnswer a = Send(TJobBytes().Factory(0xCD, {20, 0, 72, 0}));
        EXPECT_EQ(Taken(a), c.taken) << c.what;
        EXPECT_EQ(NotNow(a), !c.taken) << c.what;
        clock.Advance(c.busyMs);
        EXPECT_EQ(printer.State(), TVirtualPrinter::StateReady) << c.what;
    }
}

TEST_F(ExecutionTest, InstantPrinterHasEndedItsMotionBeforeItAnswersAgain) {
    // The clock is never advanced in this test: at this speed the 3000 ms drive and the
    // measurement must both be over by the next message.
    ASSERT_TRUE(printer.SetSpeed(TPrinterClock::InstantSpeed));
    ASSERT_TRUE(Taken(Send(C5(0x21, 1, 30000))));
    ASSERT_TRUE(Taken(Send(C4(3))));
    const TLinkAnswer status = Link(TMsgType::Status, {});
    ASSERT_TRUE(Taken(status));
    EXPECT_EQ(status.data.at(0), TVirtualPrinter::StateReady);
    ASSERT_TRUE(Taken(Link(TMsgType::EepromRead, {0x53, 0x7C, 0x9A})));
    EXPECT_NEAR(Sample(printer), TCarriageLoad::FactoryFirst, TServiceMotion::NoiseUnits);
}

TEST_F(ExecutionTest, PowerOffStopsTheQueue) {
    ASSERT_TRUE(Taken(Send(C5(0x21, 1, 30000))));
    printer.SetPower(false);
    printer.SetPower(true);
    // Only the start-up time is waited for; the 3000 ms of the drive sent before the power cycle
    // must not add to it.
    clock.Advance(TVirtualPrinter::PowerOnBusyMs);
    EXPECT_EQ(printer.State(), TVirtualPrinter::StateReady);
}

TEST(CarriageLoadState, LoadsRoundTripAndAFileWithoutThemHasTheFactoryOnes) {
    TManualClock clock;
    TVirtualPrinter printer(TPrinterModel::T500, clock);
    TCarriageLoad load;
    std::string error;
    ASSERT_TRUE(load.Set(1, 300, error) && load.Set(2, 600, error));
    printer.SetCarriageLoad(load);
    const std::string text = TPrinterStateFile::Format(printer.Snapshot());
    TPrinterSnapshot parsed;
    ASSERT_TRUE(TPrinterStateFile::Parse(text, TPrinterModel::T500, parsed, error)) << error;
    EXPECT_EQ(parsed.carriageLoad, load);

    // Cuts the line out of the text to get a file without loads. The length is that of the exact
    // line for 300 and 600, so it has to change together with the values set above.
    std::string old = text;
    old.erase(old.find("cr-load"), std::string("cr-load 300 600\n").size());
    ASSERT_TRUE(TPrinterStateFile::Parse(old, TPrinterModel::T500, parsed, error)) << error;
    // The variable still holds the loads of the first parse, so this also shows that Parse clears
    // the field when the line is absent.
    EXPECT_FALSE(parsed.carriageLoad.has_value());

    // A missing number, a first load below its range and a number too many: each spoils the whole
    // file and is not replaced by a default.
    for (const char* bad : {"cr-load 300\n", "cr-load 100 600\n", "cr-load 300 600 7\n"}) {
        std::string damaged = text;
        damaged.replace(damaged.find("cr-load"), std::string("cr-load 300 600\n").size(), bad);
        EXPECT_FALSE(TPrinterStateFile::Parse(damaged, TPrinterModel::T500, parsed, error)) << bad;
    }
}

}  // namespace
