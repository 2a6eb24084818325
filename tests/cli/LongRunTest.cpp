// One virtual printer process and this process as its host, running workflow after workflow:
// neither side keeps more file descriptors as the day goes on, the printer's memory stays
// within its bound, and its state file is whole at the end. The benchmark long_run_bench runs
// the same for hundreds of workflows.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <thread>

#include "workflows/eeprom/THeadIdCode.h"
#include "tests/support/TLongRun.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TPrinterStateFile.h"

namespace {

// A printer keeps at most 64 MiB of the data it took, its last 8 sheets and its last few
// hundred records; everything else it needs is there after the first round (about 33 MiB).
// docs/virtual-printer.md, "Memory".
constexpr long PrinterMemoryBoundKiB = 128 * 1024;

// The address sanitizer's own memory (shadow, quarantine) makes the printer's size meaningless.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryMeasurable = false;
#else
constexpr bool MemoryMeasurable = true;
#endif

// The count once a closed connection has been noticed: two reads in a row that agree.
int SettledFds(pid_t pid) {
    int last = ProcessUse(pid).fds;
    for (int i = 0; i < 40; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const int now = ProcessUse(pid).fds;
        if (now == last) {
            return now;
        }
        last = now;
    }
    return last;
}

TEST(LongRun, WorkflowsInARowKeepNothingOpenAndLeaveAWholeState) {
    TScopedXdgHome home;
    TLongRun run(SVC_VPRINTER_PATH, home.Root(), "USB009");
    std::string why;
    ASSERT_TRUE(run.Start(why)) << why;

    // One round first: both sides have then opened all they keep open.
    const TLongRun::TCounts warmUp = run.Run(TLongRun::CycleLength());
    ASSERT_EQ(warmUp.failed, 0) << warmUp.firstFailure;
    const int hostFds = SettledFds(getpid());
    const int printerFds = SettledFds(run.PrinterPid());

    const TLongRun::TCounts counts = run.Run(3 * TLongRun::CycleLength());
    EXPECT_EQ(counts.failed, 0) << counts.firstFailure;
    EXPECT_EQ(SettledFds(getpid()), hostFds);
    EXPECT_EQ(SettledFds(run.PrinterPid()), printerFds);
    if (MemoryMeasurable) {
        EXPECT_LE(ProcessUse(run.PrinterPid()).rssKiB, PrinterMemoryBoundKiB);
    }

    ASSERT_EQ(run.StopPrinter(), 0);
    TPrinterSnapshot state;
    ASSERT_TRUE(TPrinterStateFile::Load(run.StatePath(), TPrinterModel::T500, state, why)) << why;
    THeadIdCode::TStored stored{};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        stored[i] = state.eeprom[THeadIdCode::Addresses[i]];
    }
    ASSERT_TRUE(THeadIdCode::IsValidStored(stored));
    EXPECT_EQ(THeadIdCode::Rebuild(stored), run.LastHeadId());
}

}  // namespace
