// The full Typ Bi-D page printed through the real link libraries to an in-process printer at
// instant speed, against the same bytes sent as 1000-byte blocks with no waits, on the same
// link. The "ratio" counter is the page's time over the bare blocks' time: what the host's
// page costs beyond moving its bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/common/TInProcessConnect.h"
#include "bench/common/TQuietFrontEnd.h"
#include "commands/CommandCodePair.h"
#include "patterns/TPBid.h"
#include "patterns/TPrinterModules.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TClock.h"
#include "vprinter/TInProcessPrinter.h"
#include "vprinter/TPrinterExecution.h"

namespace {

using TSteady = std::chrono::steady_clock;

double Seconds(TSteady::time_point since) {
    return std::chrono::duration<double>(TSteady::now() - since).count();
}

// Every block at once; a "not now" is sent again at once.
bool SendBlocks(const std::vector<uint8_t>& bytes) {
    for (size_t at = 0; at < bytes.size();) {
        const auto n = static_cast<uint16_t>(std::min<size_t>(1000, bytes.size() - at));
        uint8_t flag = 0;
        const uint16_t r = LinkSendData(bytes.data() + at, n, &flag);
        if (r == 1) {
            at += n;
        } else if (r != 0x2000 || GetLinkErrorCode() != 0x33) {
            return false;
        }
    }
    return true;
}

void BidPageAtInstant(benchmark::State& state) {
    TSystemClock& clock = TSystemClock::Default();
    TInProcessPrinter printer(TPrinterModel::T500, clock);
    printer.Printer().SetSpeed(TPrinterClock::InstantSpeed);
    printer.AttachAsPort(1025);
    if (!ConnectInProcess()) {
        state.SkipWithError("the in-process printer did not connect");
        return;
    }
    TQuietFrontEnd frontEnd;
    TPrinterModules modules(frontEnd, clock);
    TPBid bid(modules.raster, modules.factory, modules.statusWait);
    auto page = [&] { return bid.BidPatternPrint(TPBid::KindTyp, 1, 1, 1, 1, 1, 1, 1, 1); };

    printer.Printer().ClearReceivedData();
    if (page() != ResultOk) {
        state.SkipWithError("the page failed");
        return;
    }
    const std::vector<uint8_t> bytes = printer.Printer().ReceivedData();

    double pageSeconds = 0;
    double blockSeconds = 0;
    for (auto _ : state) {
        printer.Printer().ClearReceivedData();
        const auto pageStart = TSteady::now();
        if (page() != ResultOk) {
            state.SkipWithError("the page failed");
            break;
        }
        pageSeconds += Seconds(pageStart);
        const auto blockStart = TSteady::now();
        if (!SendBlocks(bytes)) {
            state.SkipWithError("a block was refused");
            break;
        }
        blockSeconds += Seconds(blockStart);
    }
    const auto n = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["page_ms"] = pageSeconds / n * 1000;
    state.counters["blocks_ms"] = blockSeconds / n * 1000;
    state.counters["ratio"] = blockSeconds > 0 ? pageSeconds / blockSeconds : 0;
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["pages"] = static_cast<double>(printer.Printer().Execution().PagesPrinted());
    uint8_t flag = 0;
    LinkTerminate(&flag);
    PortClose();
}

BENCHMARK(BidPageAtInstant)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
