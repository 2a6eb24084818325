// The printer's speed seen from the host: the same jobs through the real link libraries, with
// the host's own waits, timed on the manual clock that host and printer share.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "workflows/print/TPrintWorkflows.h"
#include "tests/patterns/pages/TPageFixture.h"
#include "tests/patterns/pages/TRecordingWorkflowFrontEnd.h"
#include "tests/support/TRoundTripFixture.h"
#include "vprinter/TPrinterExecution.h"

namespace {

class PrinterSpeedTest : public TRoundTripFixture<TRecordingWorkflowFrontEnd> {
protected:
    // Host time from the start of the job until the printer reports ready again.
    int64_t Timed(uint32_t speed, const std::function<ResultCode()>& job) {
        EXPECT_TRUE(Printer().SetSpeed(speed));
        const int64_t start = clock_.NowMs();
        EXPECT_EQ(job(), ResultOk);
        EXPECT_EQ(modules_.statusWait.WaitUntilReady(false, false), ResultOk);
        return clock_.NowMs() - start;
    }

    TStubPageTexts texts_;
    TPrintWorkflows prints_{frontEnd_, modules_, clock_, texts_};
};

TEST_F(PrinterSpeedTest, InstantFinishesPageAndCleaningInAFractionOfTheirTime) {
    struct TCase {
        std::string name;
        std::function<ResultCode()> job;
        std::function<uint64_t()> done;  // how many of the job the printer has finished
        bool oneWait;  // the host waits for the printer once (the page waits many times)
    } cases[] = {
        {"A4 photo quality page", [&] { return prints_.A4PhotoQualityPrint(); },
         [&] { return Printer().Execution().PagesPrinted(); }, false},
        {"head cleaning", [&] { return modules_.factory.RunMaintenanceSequence(2); },
         [&] { return Printer().Execution().Cleanings(); }, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t before = c.done();
        const int64_t normal = Timed(TPrinterClock::NormalSpeed, c.job);
        const int64_t quarter = Timed(250, c.job);
        const int64_t instant = Timed(TPrinterClock::InstantSpeed, c.job);
        EXPECT_EQ(c.done(), before + 3);
        // The cleaning alone is 41 s; a page of this size prints for longer than that.
        EXPECT_GE(normal, TPrinterExecution::CleaningMs);
        // A quarter of each duration; each wait of the host still polls once a second.
        EXPECT_LT(quarter, normal * 2 / 3);
        if (c.oneWait) {
            EXPECT_NEAR(quarter, normal / 4, 2 * TPStatus::PollIntervalMs);
        }
        EXPECT_LE(instant * 20, normal) << "instant " << instant << " ms, normal " << normal;
    }
}

TEST_F(PrinterSpeedTest, SlowerSpeedStretchesTheResetBusyTime) {
    // 3 s of busy after a reset at speed 2 lasts 6 s of the host's time.
    ASSERT_TRUE(Printer().SetSpeed(2000));
    uint8_t flag = 0;
    ASSERT_EQ(LinkReset(&flag), 1);
    clock_.Advance(TVirtualPrinter::ResetBusyMs * 2 - 1);
    EXPECT_EQ(Printer().State(), TVirtualPrinter::StateBusy);
    clock_.Advance(1);
    EXPECT_EQ(Printer().State(), TVirtualPrinter::StateReady);
}

}  // namespace
