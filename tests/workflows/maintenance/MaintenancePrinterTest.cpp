// The maintenance handlers on the real frame, through the real link libraries against an
// in-process virtual printer on a manual clock: the printer's time, EEPROM and records are the
// evidence.

#include <gtest/gtest.h>

#include <array>

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>

#include "commands/CommandCodePair.h"
#include "console/TAdjustFrame.h"
#include "console/handlers/TMaintenanceHandlers.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "platform/wire/TWireProtocol.h"
#include "tests/console/TRecordingAdjustView.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"
#include "vprinter/TPrinterClock.h"
#include "vprinter/TPrinterExecution.h"
#include "workflows/maintenance/TMaintenanceWorkflows.h"

namespace {

// Drives the head cleaning, the ink charge and the CR offset measurement from the workflow or
// handler call down to a simulated printer. The fixture attaches that printer to a port number,
// opens the port and negotiates the link, so what the workflows send ends up in the printer's own
// records. Printer, frame and workflows share one manual clock, so elapsed times are simulated
// milliseconds and can be held to exact bounds. The tests first put the printer into a state
// (queued samples, an error, failing status queries), then run the sequence and compare its result
// with the EEPROM, the command records and the recording view.
constexpr uint16_t Port = 1025;

class MaintenancePrinterTest : public ::testing::Test {
protected:
    // The printer has to be attached before PortOpen, which is given the same port number. The
    // PortClose ahead of it drops a port still open from earlier, and the command code is set
    // before the negotiation. A failed ASSERT here makes gtest skip the test body, but TearDown
    // still runs.
    void SetUp() override {
        printer_.AttachAsPort(Port);
        PortSetTimeouts(300, 300);
        PortClose();
        ASSERT_EQ(PortOpen(Port), 1);
        LinkSetCommandCode(CommandCodeFirst, CommandCodeSecond);
        uint8_t flag = 0;
        ASSERT_EQ(LinkNegotiate(&flag), 1);
        // The CR offset handler looks at these boxes: the main shaft together with a main board
        // leads it to the measurement rather than to a fixed offset or a refusal.
        view_.checks = {"ReplaceMainBoardCheckBox", "ReplaceCRMainShaftCheckBox"};
    }
    // Undoes SetUp in reverse: the link is terminated while the port is still open. The timeouts
    // are set without naming a port, so they are put back to 0 for whatever runs next.
    void TearDown() override {
        uint8_t flag = 0;
        LinkTerminate(&flag);
        PortClose();
        PortSetTimeouts(0, 0);
    }
    TVirtualPrinter& Printer() { return printer_.Printer(); }
    TServiceMotion& Motion() { return Printer().Execution().Motion(); }
    // CommandC4 packets the printer took for the given measuring drive.
    size_t Measurements(uint8_t unit) {
        const auto commands = Printer().Execution().FactoryCommands();
        // Repeated measurements count too: three samples with one of them repeated give 4.
        // count_if returns a signed difference, hence the cast.
        return static_cast<size_t>(std::count_if(commands.begin(), commands.end(), [&](auto& c) {
            return c.kind == TFactoryCommandKind::CommandC4 && c.args[0] == unit;
        }));
    }

    // Declaration order matters: members are constructed from top to bottom and destroyed in
    // reverse. The clock must exist before the printer, the frame and the workflows that are given
    // it, and the view and frame before what is built on them.
    TScopedXdgHome home_;
    TManualClock clock_;
    TInProcessPrinter printer_{TPrinterModel::T500, clock_};
    TRecordingAdjustView view_;
    TAdjustFrame frame_{view_, clock_};
    TMaintenanceWorkflows w_{frame_, frame_.Modules(), clock_};
};

TEST_F(MaintenancePrinterTest, HeadCleaningEndsWhenThePrinterHasCleaned) {
    const int64_t start = clock_.NowMs();
    EXPECT_EQ(w_.CleaningOKBtnClick(), ResultOk);
    EXPECT_GE(clock_.NowMs() - start, TPrinterExecution::CleaningMs);
    // The upper bound leaves 3 s beyond the cleaning itself, so a wait that notices the end much
    // too late fails here.
    EXPECT_LT(clock_.NowMs() - start, TPrinterExecution::CleaningMs + 3000);
    EXPECT_EQ(view_.statusText, "The head cleaning has completed.");
    EXPECT_EQ(Printer().Execution().Cleanings(), 1u);
    EXPECT_EQ(Printer().State(), TVirtualPrinter::StateReady);
}

// Beside "Cleaning now..." and "Charging now..." the time gone of the time the panels say the
// sequence takes, once a second from the start, until the done message takes it away.
TEST_F(MaintenancePrinterTest, HeadCleaningAndInkChargeShowTheTimeGoneOfTheTimeTheyTake) {
    struct TCase {
        std::function<ResultCode(TMaintenanceWorkflows&)> run;
        std::string busy;
        std::string done;
        int64_t expectedMs;
    };
    const TCase cases[] = {
        {[](TMaintenanceWorkflows& w) { return w.CleaningOKBtnClick(); }, "Cleaning now...",
         "The head cleaning has completed.", 41000},
        {[](TMaintenanceWorkflows& w) { return w.InkChargeOKBtnClick(); }, "Charging now...",
         "The ink charge has completed.", 70000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.busy);
        // Cleared for each case, or the ink charge would also be checked against the cleaning's
        // calls.
        view_.progress.clear();
        ASSERT_EQ(c.run(w_), ResultOk);
        std::vector<int64_t> done;
        for (const auto& call : view_.progress) {
            // A total of 0 marks the call that takes the time display away, so it is left out here
            // and checked as the last call below.
            if (call.total != 0) {
                EXPECT_EQ(call.unit, TProgressUnit::Milliseconds);
                EXPECT_EQ(call.total, c.expectedMs);
                EXPECT_EQ(call.statusText, c.busy);
                done.push_back(call.done);
            }
        }
        // Must be fatal: front() and back() below need entries, and at least two are needed for
        // the step check to compare anything.
        ASSERT_GE(done.size(), 2u);
        EXPECT_EQ(done.front(), 0);
        for (std::size_t i = 1; i < done.size(); ++i) {
            EXPECT_GT(done[i], done[i - 1]);
            EXPECT_LE(done[i] - done[i - 1], 1000);
        }
        EXPECT_GE(done.back(), c.expectedMs - 1000);  // the virtual printer takes as long
        EXPECT_EQ(view_.progress.back().total, 0);
        EXPECT_EQ(view_.statusText, c.done);
    }
}

// A printer before its initial ink charge is never ready: the ink charge still runs, and ends
// that state; the other sequences wait for ready as before and fail.
TEST_F(MaintenancePrinterTest, InkChargeRunsOnAPrinterBeforeItsInitialInkCharge) {
    Printer().SetBeforeInitialCharge(true);
    // The cleaning has to be tried first, because a completed ink charge clears the state that
    // makes it fail.
    EXPECT_NE(w_.CleaningOKBtnClick(), ResultOk);
    EXPECT_EQ(Printer().Execution().Cleanings(), 0u);

    EXPECT_EQ(w_.InkChargeOKBtnClick(), ResultOk);
    EXPECT_EQ(view_.statusText, "The ink charge has completed.");
    EXPECT_FALSE(Printer().BeforeInitialCharge());
    EXPECT_EQ(Printer().State(), TVirtualPrinter::StateReady);
}

TEST_F(MaintenancePrinterTest, CrMeasurementWritesTheOffsetOfTheSamplesThePrinterLeft) {
    {
        // The samples are queued under the printer's mutex, and the block releases it before the
        // handler runs and the printer has to answer.
        std::lock_guard lock(Printer().Mutex());
        // The first three samples go to drive 3 and end up in t, the next three to drive 1 and end
        // up in u. Their sums are 900 and 1800.
        Motion().QueueSamples({299, 301, 300, 602, 598, 600});
    }
    const int64_t start = clock_.NowMs();
    EXPECT_EQ(TMaintenanceHandlers(frame_, w_).CRHeatProtectOffsetOKBtnClick(), ResultOk);
    EXPECT_GE(clock_.NowMs() - start, TPHeatProtect::WarmUpPauseMs);

    const TPHeatProtect::TResults& r = w_.heatProtect.LastResults();
    EXPECT_EQ(r.t, (std::array<int32_t, 3>{299, 301, 300}));
    EXPECT_EQ(r.u, (std::array<int32_t, 3>{602, 598, 600}));
    // S2 - S1 = 900: d = 17, s = 118, the byte 59.
    EXPECT_EQ(r.d, 17);
    EXPECT_EQ(Printer().Eeprom(0x56), 0x3B);
    EXPECT_EQ(view_.statusText,
              "A value for the CR motor drive dispersion has successfully registered.");
    EXPECT_EQ(Measurements(3), 3u);
    EXPECT_EQ(Measurements(1), 3u);
}

TEST_F(MaintenancePrinterTest, SampleOutOfRangeIsMeasuredOnceMoreThenEndsTheRun) {
    struct TCase {
        int outOfRange;
        ResultCode result;
        size_t firstDriveMeasurements;
    };
    // One bad sample is repeated and the run goes on: 3 + 1 = 4 measurements on the first drive.
    // With two, the repeat is bad as well, so the run stops after 2.
    for (const TCase& c : {TCase{1, ResultOk, 4}, TCase{2, ResultHeatProtectInput, 2}}) {
        // 0x11 is a marker that shows whether an offset was written. It is set again for each
        // case, and the records are cleared so that the counts start from zero.
        Printer().SetEeprom(0x56, 0x11);
        Printer().Execution().ClearRecords();
        {
            std::lock_guard lock(Printer().Mutex());
            Motion().SetOutOfRangeSamples(c.outOfRange);
        }
        EXPECT_EQ(TMaintenanceHandlers(frame_, w_).CRHeatProtectOffsetOKBtnClick(), c.result)
            << c.outOfRange;
        EXPECT_EQ(Measurements(3), c.firstDriveMeasurements) << c.outOfRange;
        if (c.result == ResultOk) {
            // 273 is a reading the measurement rejects, so t[0] must hold the repeated sample
            // instead.
            EXPECT_NE(w_.heatProtect.LastResults().t[0], 273);
            EXPECT_NE(Printer().Eeprom(0x56), 0x11);
        } else {
            EXPECT_EQ(view_.statusText, "Ave_Ti value out of range.");
            EXPECT_EQ(view_.colour, TStatusColour::Red);
            EXPECT_EQ(Printer().Eeprom(0x56), 0x11);  // no offset written
        }
    }
}

TEST_F(MaintenancePrinterTest, SamplesTooFarApartKeepTheOffsetButEndInError) {
    {
        std::lock_guard lock(Printer().Mutex());
        Motion().SetWideSpread(true);
    }
    EXPECT_EQ(TMaintenanceHandlers(frame_, w_).CRHeatProtectOffsetOKBtnClick(),
              TMaintenanceWorkflows::ResultMeasureAgain);
    ASSERT_FALSE(view_.boxes.empty());
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(view_.boxes.back().rfind("Error!|CR", 0), 0u) << view_.boxes.back();
    // The offset is written although the run ends in an error. It is compared with the b of the
    // same run, since the samples are not fixed here.
    EXPECT_EQ(Printer().Eeprom(0x56), w_.heatProtect.LastResults().b);
    EXPECT_EQ(view_.colour, TStatusColour::Red);
    EXPECT_NE(view_.statusText.find("Perform the measurement again."), std::string::npos);
}

TEST_F(MaintenancePrinterTest, ReadyWaitGivesUpOnAPrinterThatStopsAnswering) {
    // Commands still go through; every status query fails at once.
    Printer().FailNext(static_cast<uint8_t>(TMsgType::Status), 60000, WireResultLinkError,
                       LinkErrNotNow);
    TPHeatProtect::TResults r;
    const int64_t start = clock_.NowMs();
    EXPECT_EQ(w_.heatProtect.MeasureDispersion(r), ResultLinkError);
    // MeasureDispersion pauses for the warm-up before it waits for ready; taking the pause off
    // leaves the ready wait alone.
    const int64_t waited = clock_.NowMs() - start - TPHeatProtect::WarmUpPauseMs;
    EXPECT_GE(waited, TPHeatProtect::ReadyWaitLimitMs);
    // The limit may be overrun by one poll interval, as the time moves on in steps of that length.
    EXPECT_LE(waited, TPHeatProtect::ReadyWaitLimitMs + TPHeatProtect::ReadyPollMs);
    EXPECT_EQ(view_.statusText.rfind("Communication error occurred.", 0), 0u);
    EXPECT_EQ(Measurements(3), 0u);
}

TEST_F(MaintenancePrinterTest, ReadyWaitWaitsForABusyPrinterAndGivesUpOnAnError) {
    struct TCase {
        const char* what;
        uint32_t speed;  // 3000: every duration three times as long, the warm-up about 95 s
        int errorCode;   // raised while the warm-up runs, -1 none
        ResultCode result;
    };
    const TCase cases[] = {
        {"slow printer", 3000, -1, ResultOk},
        {"paper jam", TPrinterClock::NormalSpeed, 4, ResultPrinterError},
    };
    for (const TCase& c : cases) {
        // Set for each case because the speed stays in the printer: the paper jam case has to put
        // back the normal speed after the slow one.
        ASSERT_TRUE(Printer().SetSpeed(c.speed));
        if (c.errorCode >= 0) {
            Printer().RaiseError(static_cast<uint8_t>(c.errorCode));
        }
        TPHeatProtect::TResults r;
        EXPECT_EQ(w_.heatProtect.MeasureDispersion(r), c.result) << c.what;
        // A failed ready wait must end the run before the first drive is measured, hence 0 rather
        // than a partial count.
        EXPECT_EQ(Measurements(3), c.result == ResultOk ? 3u : 0u) << c.what;
        // The same printer serves the next case, so neither the error nor the counted commands may
        // carry over.
        Printer().ClearError();
        Printer().Execution().ClearRecords();
    }
}

}  // namespace
