// Generating each page into a link that discards the bytes, in bytes per second, beside a
// memcpy of the same number of bytes; and the printer's interpreter parsing the same stream.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/common/TPageGenerators.h"

#if SVC_BENCH_PARSE
#include "bench/common/TNullEffects.h"
#include "vprinter/interp/TJobInterpreter.h"
#endif

// A running total that is never reset, so callers take the difference of two readings.
uint64_t DiscardedBytes();
// While set, the sent bytes are also appended there.
void CaptureSends(std::vector<uint8_t>* into);

namespace {

TPageGenerators& Pages() {
    // Built on first use and kept until the program ends; the page closures hold references into
    // it.
    static TPageGenerators pages;
    return pages;
}

// One page to measure: the name ends up in the benchmark names, and run generates the page once.
struct TPage {
    const char* name;
    std::function<ResultCode()> run;
};

std::vector<TPage> AllPages() {
    TPageGenerators& p = Pages();
    return {
        {"A4Normal", [&p] { return p.check.A4NormalPaperPrint(); }},
        {"HeadCheck", [&p] { return p.check.HeadCheckPrint(); }},
        {"A4PhotoQuality", [&p] { return p.check.A4PhotoQualityPrint(); }},
        {"A4PhotoPaper", [&p] { return p.check.A4PhotoPaperPrint(); }},
        {"HeadAngular", [&p] { return p.adjust.HeadAngularPatternPrint(); }},
        {"FirstDot", [&p] { return p.adjust.FirstDotPatternPrint(); }},
        {"TopMargin", [&p] { return p.adjust.TopMarginPatternPrint(); }},
        {"BidTypAll", [&p] { return p.bid.BidPatternPrint(1, 1, 1, 1, 1, 1, 1, 1, 1); }},
        {"PwSensor", [&p] { return p.pw.PwSensorPatternPrint(); }},
    };
}

// Generates the page once and returns its size: a total going from 5000 to 12000 gives 7000.
uint64_t PageBytes(const TPage& page) {
    const uint64_t before = DiscardedBytes();
    page.run();
    return DiscardedBytes() - before;
}

// Generates each page here, before any benchmark is timed, to learn its size. The closures capture
// by value, because the page list and the stream are gone when the benchmarks run.
void RegisterAll() {
    for (const TPage& page : AllPages()) {
        const uint64_t bytes = PageBytes(page);
        benchmark::RegisterBenchmark(
            (std::string("Generate/") + page.name).c_str(), [page, bytes](benchmark::State& s) {
                for (auto _ : s) {
                    benchmark::DoNotOptimize(page.run());
                }
                // Takes each run to produce as many bytes as the first: 10 iterations of a
                // 7000-byte page count as 70000.
                s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * bytes));
            });
        benchmark::RegisterBenchmark(
            (std::string("Memcpy/") + page.name).c_str(), [bytes](benchmark::State& s) {
                // Both buffers are allocated and filled outside the timed loop, so only the copy
                // is measured.
                std::vector<uint8_t> from(bytes, 0x5A);
                std::vector<uint8_t> to(bytes);
                for (auto _ : s) {
                    std::memcpy(to.data(), from.data(), bytes);
                    // Makes the compiler treat the copied bytes as read, so it cannot drop the
                    // memcpy.
                    benchmark::ClobberMemory();
                }
                s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * bytes));
            });
#if SVC_BENCH_PARSE
        std::vector<uint8_t> stream;
        CaptureSends(&stream);
        page.run();
        // Capture has to end before stream goes out of scope, or later sends would append through
        // a dangling pointer.
        CaptureSends(nullptr);
        benchmark::RegisterBenchmark(
            (std::string("Parse/") + page.name).c_str(), [stream](benchmark::State& s) {
                for (auto _ : s) {
                    // A fresh interpreter for each iteration, so no parse starts from the state
                    // the previous one left.
                    TNullEffects effects;
                    TJobInterpreter interpreter(effects);
                    interpreter.Feed(stream.data(), stream.size());
                    interpreter.Finish();
                    benchmark::DoNotOptimize(interpreter.Offset());
                }
                s.SetBytesProcessed(static_cast<int64_t>(s.iterations() * stream.size()));
            });
#endif
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Has to precede RunSpecifiedBenchmarks(), which runs only what is registered by then.
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
