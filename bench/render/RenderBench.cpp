// The virtual printer's paper. For every page the generators build, as its Print button sends
// it: the printer's interpreter parsing the stream and the renderer drawing each ejected sheet
// at 360 dpi in memory (bytes of the stream and pages per second); the same sheet drawn band
// by band and encoded as the PNG file the printer writes; and the PNG encoding alone. The
// printer's own pages (nozzle check, firmware version) have no stream to parse.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench/common/TNullEffects.h"
#include "bench/common/TPageGenerators.h"
#include "patterns/PatternSteps.h"
#include "vprinter/interp/TJobInterpreter.h"
#include "vprinter/render/TPageOutput.h"
#include "vprinter/render/TPageRenderer.h"
#include "vprinter/render/TPngWriter.h"
#include "vprinter/render/TPrinterPages.h"
#include "vprinter/render/TRenderedPage.h"
#include "vprinter/render/TSheetLayout.h"

// bench/pages/TDiscardLink.cpp: a ready printer that takes every byte.
void CaptureSends(std::vector<uint8_t>* into);

namespace {

// Keeps the sheets the printer ejects; everything else it is told is dropped.
class TSheets : public TNullEffects {
public:
    void PageEjected(TPageModel page) override { pages.push_back(std::move(page)); }
    void Refused(const TRefusal&) override { ++refusals; }

    std::vector<TPageModel> pages;
    size_t refusals = 0;
};

std::vector<TPageModel> Parse(const std::vector<uint8_t>& stream, size_t& refusals) {
    TSheets sheets;
    TJobInterpreter interpreter(sheets);
    interpreter.Feed(stream.data(), stream.size());
    interpreter.Finish();
    refusals = sheets.refusals;
    return std::move(sheets.pages);
}

struct TPrintJob {
    std::string name;
    std::vector<uint8_t> stream;    // empty for the printer's own pages
    std::vector<TPageModel> pages;  // what the stream ejected
};

// Each page's stream as its Print button sends it: the mode's remote block where the button
// sends one, the generator, and the eject the button adds.
std::vector<TPrintJob> PrintAll() {
    static TPageGenerators g(SVC_CDR_JOB_DIR);
    TPRaster& raster = g.modules.raster;
    TPRemoteComm& remote = g.modules.remote;
    const std::vector<std::pair<std::string, std::function<ResultCode()>>> jobs = {
        {"A4Normal", [&] { return g.check.A4NormalPaperPrint(); }},
        {"HeadCheck", [&] { return g.check.HeadCheckPrint(); }},
        {"A4PhotoQuality",
         [&] {
             SVC_TRY(remote.RemoteModeBlock(5));
             SVC_TRY(raster.FlushSend());
             return g.check.A4PhotoQualityPrint();
         }},
        {"A4PhotoPaper",
         [&] {
             SVC_TRY(remote.RemoteModeBlock(6));
             SVC_TRY(raster.FlushSend());
             return g.check.A4PhotoPaperPrint();
         }},
        {"Cdr", [&] { return g.check.CdrPrint(); }},
        {"HeadAngular",
         [&] {
             SVC_TRY(remote.RemoteModeBlock(2));
             SVC_TRY(g.adjust.HeadAngularPatternPrint());
             return raster.EjectSend();
         }},
        {"FirstDot", [&] { return g.adjust.FirstDotPatternPrint(); }},
        {"TopMargin",
         [&] {
             SVC_TRY(remote.RemoteModeBlock(4));
             SVC_TRY(g.adjust.TopMarginPatternPrint());
             return raster.EjectSend();
         }},
        {"BidTypAll",
         [&] {
             SVC_TRY(remote.RemoteModeBlock(2));
             SVC_TRY(raster.FlushSend());
             return g.bid.BidPatternPrint(TPBid::KindTyp, 1, 1, 1, 1, 1, 1, 1, 1);
         }},
        {"BidPgAll",
         [&] {
             SVC_TRY(remote.RemoteModeBlock(3));
             SVC_TRY(raster.FlushSend());
             return g.bid.BidPatternPrint(TPBid::KindPg, 1, 1, 1, 1, 1, 1, 0, 0);
         }},
        {"PwSensor", [&] { return g.pw.PwSensorPatternPrint(); }},
    };

    std::vector<TPrintJob> printed;
    for (const auto& [name, job] : jobs) {
        TPrintJob page{name, {}, {}};
        CaptureSends(&page.stream);
        const ResultCode r = job();
        CaptureSends(nullptr);
        size_t refusals = 0;
        page.pages = Parse(page.stream, refusals);
        if (r != ResultOk || refusals != 0 || page.pages.empty()) {
            std::fprintf(stderr, "%s left out: result %d, %zu refusals, %zu pages\n", name.c_str(),
                         static_cast<int>(r), refusals, page.pages.size());
            continue;
        }
        printed.push_back(std::move(page));
    }
    printed.push_back({"NozzleCheck", {}, {TPrinterPages::NozzleCheckPage()}});
    printed.push_back({"FirmwareVersion", {}, {TPrinterPages::FirmwareVersionPage()}});
    return printed;
}

void ParseAndRender(benchmark::State& state, const TPrintJob& printed) {
    std::string error;
    for (auto _ : state) {
        size_t refusals = 0;
        const std::vector<TPageModel> pages =
            printed.stream.empty() ? printed.pages : Parse(printed.stream, refusals);
        for (const TPageModel& page : pages) {
            TRenderedPage sheet;
            if (!TPageRenderer::RenderSheet(page, TPageRenderer::SheetDpi, sheet, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            benchmark::DoNotOptimize(sheet.image.Pixels().data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * printed.stream.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * printed.pages.size()));
    state.counters["stream_bytes"] = static_cast<double>(printed.stream.size());
}

// What the printer does for each page file: the whole sheet and its surround, band by band,
// into PNG bytes.
void SheetPng(benchmark::State& state, const TPageModel& page) {
    const TSheetLayout layout = TSheetLayout::For(page.Setup());
    std::vector<uint8_t> png;
    std::string error;
    for (auto _ : state) {
        if (!TPageOutput::EncodeWindow(page, layout, TPageRenderer::SheetDpi, layout.FullWindow(),
                                       png, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(png.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["png_bytes"] = static_cast<double>(png.size());
}

// The encoder alone on a drawn 360 dpi sheet, in bytes of RGB taken per second.
void EncodeSheet(benchmark::State& state, const TPageModel& page) {
    TRenderedPage sheet;
    std::string error;
    if (!TPageRenderer::RenderSheet(page, TPageRenderer::SheetDpi, sheet, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<uint8_t> png;
    for (auto _ : state) {
        if (!TPngWriter::Encode(sheet.image, png, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(png.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sheet.image.Pixels().size()));
    state.SetItemsProcessed(state.iterations());
    state.counters["png_bytes"] = static_cast<double>(png.size());
}

void RegisterAll() {
    static const std::vector<TPrintJob> printed = PrintAll();
    for (const TPrintJob& page : printed) {
        benchmark::RegisterBenchmark(("ParseRender/" + page.name).c_str(),
                                     [&page](benchmark::State& s) { ParseAndRender(s, page); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SheetPng/" + page.name).c_str(), [&page](
                                                                            benchmark::State& s) {
            SheetPng(s, page.pages.front());
        })->Unit(benchmark::kMillisecond);
    }
    for (const TPrintJob& page : printed) {
        if (page.name == "A4Normal") {
            benchmark::RegisterBenchmark("EncodePng/A4Normal", [&page](benchmark::State& s) {
                EncodeSheet(s, page.pages.front());
            })->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
