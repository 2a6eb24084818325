// A technician's long day: the workflow cycle (status, EEPROM reads and writes, backup and
// restore, a saved dump, every print) run workflow after workflow from this process against one
// virtual printer process at instant speed. Counters: the workflows run and failed, the file
// descriptors either side gained after the first round, and the printer's resident memory
// after the first round, at its largest and at the end (MiB).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/TLongRun.h"

namespace {

namespace fs = std::filesystem;

void LongDay(benchmark::State& state) {
    const int workflows = static_cast<int>(state.range(0));
    std::string pattern = (fs::temp_directory_path() / "svc-longrun-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string root = pattern;
    // The printer publishes its socket in a runtime folder of its own.
    fs::create_directories(root + "/run");
    setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);

    for (auto _ : state) {
        TLongRun run(SVC_VPRINTER_PATH, root, "USB009");
        std::string why;
        if (!run.Start(why)) {
            state.SkipWithError(why.c_str());
            break;
        }
        const int cycle = TLongRun::CycleLength();
        TLongRun::TCounts first = run.Run(cycle);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const TProcessUse hostStart = ProcessUse(getpid());
        const TProcessUse printerStart = ProcessUse(run.PrinterPid());
        long largest = printerStart.rssKiB;
        int failed = first.failed;
        std::string firstFailure = first.firstFailure;
        const auto start = std::chrono::steady_clock::now();
        for (int done = cycle; done < workflows;) {
            const int n = std::min(cycle, workflows - done);
            const TLongRun::TCounts counts = run.Run(n);
            failed += counts.failed;
            if (firstFailure.empty()) {
                firstFailure = counts.firstFailure;
            }
            largest = std::max(largest, ProcessUse(run.PrinterPid()).rssKiB);
            done += n;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const TProcessUse hostEnd = ProcessUse(getpid());
        const TProcessUse printerEnd = ProcessUse(run.PrinterPid());
        const int stopped = run.StopPrinter();

        state.counters["workflows"] = workflows;
        state.counters["failed"] = failed;
        state.counters["ms_per_workflow"] =
            workflows > cycle ? seconds * 1000 / (workflows - cycle) : 0;
        state.counters["host_fd_growth"] = hostEnd.fds - hostStart.fds;
        state.counters["printer_fd_growth"] = printerEnd.fds - printerStart.fds;
        state.counters["printer_MiB_first_round"] = printerStart.rssKiB / 1024.0;
        state.counters["printer_MiB_largest"] = largest / 1024.0;
        state.counters["printer_MiB_end"] = printerEnd.rssKiB / 1024.0;
        state.counters["printer_exit"] = stopped;
        if (!firstFailure.empty()) {
            std::fprintf(stderr, "first failure: %s\n", firstFailure.c_str());
        }
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

BENCHMARK(LongDay)->Arg(1100)->Arg(2200)->Arg(4400)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
