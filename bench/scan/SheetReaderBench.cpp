// The sheet reader over printers with new main boards: for each page and resolution, how many
// items it read correctly, could not read, or read wrongly, and how long one sheet takes to read
// on one core. Pages come from an in-process printer (its mechanism and nozzles drawn from the
// printer's seed), scans from the virtual scanner under random conditions.
//
//   sheet_reader_bench [--printers N] [--dpi 300,600,1200] [--threads N] [--page PAGE] [--seed S]
//   [--verbose]
// --verbose: every verdict and refusal on standard error.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <opencv2/core.hpp>
#include <string>
#include <thread>
#include <vector>

#include "bench/common/TFixedTexts.h"
#include "bench/common/TInProcessConnect.h"
#include "bench/common/TQuietFrontEnd.h"
#include "commands/CommandCodePair.h"
#include "patterns/TCheckPageTexts.h"
#include "patterns/TPAdjustPattern.h"
#include "patterns/TPBid.h"
#include "patterns/TPCheckPattern.h"
#include "patterns/TPPWAdjust.h"
#include "patterns/TPrinterModules.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TClock.h"
#include "scan/TSheetReader.h"
#include "vprinter/TInProcessPrinter.h"
#include "vprinter/TMechanism.h"
#include "vprinter/TPrinterExecution.h"
#include "vprinter/body/TNozzles.h"
#include "vprinter/render/TPrinterPages.h"
#include "vprinter/scanner/TVirtualScanner.h"

namespace {

// One sheet to scan and what a correct reading of it says, item by item.
struct TSheet {
    std::string page;  // "bid-typ", "bid-pg-", "nozzle-check"
    TPageModel model;
    std::map<std::string, std::string> expected;
    uint32_t seed = 0;
    int steps = 0;  // a number read this close to the expected one counts as correct
};

struct TTally {
    int sheets = 0;
    int items = 0;
    int correct = 0;
    int unreadable = 0;
    int wrong = 0;
    int refused = 0;
    int nozzlesFound = 0;
    int nozzlesMissed = 0;
    int nozzlesInvented = 0;
    std::vector<double> seconds;
};

std::vector<int> Numbers(const std::string& list) {
    std::vector<int> v;
    size_t at = 0;
    while (at < list.size() && list != "ok") {
        v.push_back(std::atoi(list.c_str() + at));
        at = list.find(',', at);
        at = at == std::string::npos ? list.size() : at + 1;
    }
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    int printers = 200;
    int threads = 3;
    uint32_t seed = 1;
    std::vector<int> resolutions = {300, 600, 1200};
    bool verbose = false;
    std::string only;  // one page alone ("head-angular"), for a short run
    for (int i = 1; i < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--verbose") {
            verbose = true;
            --i;
        } else if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n", argv[i]);
            return 2;
        } else if (a == "--printers") {
            printers = std::atoi(argv[i + 1]);
        } else if (a == "--threads") {
            threads = std::max(1, std::atoi(argv[i + 1]));
        } else if (a == "--page") {
            only = argv[i + 1];
        } else if (a == "--seed") {
            seed = static_cast<uint32_t>(std::atoi(argv[i + 1]));
        } else if (a == "--dpi") {
            resolutions.clear();
            for (const int n : Numbers(argv[i + 1])) {
                resolutions.push_back(n);
            }
        } else {
            std::fprintf(
                stderr,
                "usage: %s [--printers N] [--dpi 300,600,1200] [--threads N] [--page PAGE]\n",
                argv[0]);
            return 2;
        }
    }
    // Reading is timed on one core: OpenCV's own threads stay out of it.
    cv::setNumThreads(1);

    TSystemClock& clock = TSystemClock::Default();
    TInProcessPrinter printer(TPrinterModel::T500, clock);
    printer.Printer().SetSpeed(TPrinterClock::InstantSpeed);
    printer.AttachAsPort(1025);
    if (!ConnectInProcess()) {
        std::fprintf(stderr, "the in-process printer did not connect\n");
        return 1;
    }
    TQuietFrontEnd frontEnd;
    TPrinterModules modules(frontEnd, clock);
    TPBid bid(modules.raster, modules.factory, modules.statusWait);
    TPAdjustPattern adjust(modules.raster, modules.factory);
    TPPWAdjust pw(modules.raster, modules.factory, modules.remote);
    TFixedTexts texts;  // the photo check pages print none of them
    TPCheckPattern checkPages(modules.raster, modules.factory, modules.remote, modules.statusWait,
                              frontEnd, clock, texts);

    std::vector<TSheet> sheets;
    const TEepromImage factory = printer.Printer().EepromImage();
    for (int p = 0; p < printers; ++p) {
        const uint32_t board = seed * 100003u + static_cast<uint32_t>(p);
        TVirtualPrinter& vp = printer.Printer();
        vp.SetEepromImage(factory);
        const TMechanism mechanism = TMechanism::Drifted(factory, board);
        vp.SetMechanism(mechanism);
        for (const bool typ : {true, false}) {
            // As the print workflow does: the platen gap of the kind first.
            if (modules.remote.RemoteModeBlock(typ ? 2 : 3) != ResultOk ||
                modules.raster.FlushSend() != ResultOk) {
                std::fprintf(stderr, "printer %d: the platen gap could not be set\n", p);
                return 1;
            }
            const ResultCode r =
                bid.BidPatternPrint(typ ? TPBid::KindTyp : TPBid::KindPg, 1, 1, 1, 1, 1, 1, 1, 1);
            if (r != ResultOk) {
                std::fprintf(stderr, "printer %d: the Bi-D page failed (%d)\n", p, r);
                return 1;
            }
            TSheet sheet;
            sheet.page = typ ? "bid-typ" : "bid-pg-";
            sheet.model = vp.Execution().Pages().back().page;
            sheet.seed = board;
            const std::string prefix = typ ? "bid-typ-" : "bid-pg-";
            for (const char* name : {"vsd1-black", "vsd1-color", "vsd2-black", "vsd2-color",
                                     "vsd3-black", "vsd3-color", "eco-black", "eco-color"}) {
                const TMechanism::TValue* v = TMechanism::Find(prefix + name);
                if (v == nullptr) {
                    continue;
                }
                const int stored = TMechanism::StoredValue(factory, *v);
                const int truth = mechanism.TrueValue(v->address);
                sheet.expected[name] = std::to_string(stored + std::clamp(truth - stored, -6, 6));
            }
            sheets.push_back(std::move(sheet));
        }
        // The first dot and top margin pages: the change to the stored value, within 2 and 1
        // steps.
        for (const bool firstDot : {true, false}) {
            // As the print workflow does: the remote mode first, and the top margin page
            // ejected after (its job leaves that to the caller).
            ResultCode r = modules.remote.RemoteModeBlock(4);
            r = r != ResultOk ? r
                : firstDot    ? adjust.FirstDotPatternPrint()
                              : adjust.TopMarginPatternPrint();
            r = r != ResultOk || firstDot ? r : modules.raster.EjectSend();
            if (r != ResultOk) {
                std::fprintf(stderr, "printer %d: the margin page failed (%d)\n", p, r);
                return 1;
            }
            TSheet sheet;
            sheet.page = firstDot ? "first-dot" : "top-margin";
            sheet.model = vp.Execution().Pages().back().page;
            sheet.seed = board;
            sheet.steps = firstDot ? 2 : 1;
            const TMechanism::TValue* v = TMechanism::Find(sheet.page);
            sheet.expected[sheet.page + "-change"] = std::to_string(
                mechanism.TrueValue(v->address) - TMechanism::StoredValue(factory, *v));
            sheets.push_back(std::move(sheet));
        }
        // The nozzle check as the printer prints it: its title, then its own print.
        const TNozzles nozzles = TNozzles::Random(board);
        TSheet check;
        check.page = "nozzle-check";
        check.seed = board;
        check.model.AddText(0, 0, "Nozzle check pattern");
        int64_t bottom = 0;
        TPrinterPages::AddNozzleCheck(check.model, PageUnitsPerInch / 6, nozzles, bottom);
        for (int c = 0; c < TNozzles::Colors; ++c) {
            std::string list;
            for (int n = 0; n < TNozzles::PerColor; ++n) {
                if (nozzles.Fault(c, n) != TNozzles::TFault::None) {
                    list += (list.empty() ? "" : ",") + std::to_string(n);
                }
            }
            check.expected[TNozzles::ColorName(c)] = list.empty() ? "ok" : list;
        }
        sheets.push_back(std::move(check));
        // As the print workflow does: the mode's block, the page, the eject.
        if (modules.remote.RemoteModeBlock(2) != ResultOk ||
            adjust.HeadAngularPatternPrint() != ResultOk ||
            modules.raster.EjectSend() != ResultOk) {
            std::fprintf(stderr, "printer %d: the head angular page failed\n", p);
            return 1;
        }
        // The eject reaches the printer through the link: wait for the sheet (the last one
        // before it is this printer's PG- Bi-D page).
        const auto out = [&] {
            return vp.Execution().Pages().back().page.FindLabel("Head angular") != nullptr;
        };
        for (int wait = 0; wait < 500 && !out(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!out()) {
            std::fprintf(stderr, "printer %d: the head angular page did not come out\n", p);
            return 1;
        }
        TSheet headAngular;
        headAngular.page = "head-angular";
        headAngular.model = vp.Execution().Pages().back().page;
        headAngular.seed = board;
        headAngular.expected["head-angular"] =
            std::to_string(mechanism.TrueValue(TMechanism::Find("head-angular")->address));
        sheets.push_back(std::move(headAngular));
        // The PW sensor page: each edge's true value (the page clears the stored ones). It
        // ejects itself; the sheet comes out through the link.
        {
            if (pw.PwSensorPatternPrint() != ResultOk) {
                std::fprintf(stderr, "printer %d: the PW sensor page failed\n", p);
                return 1;
            }
            // Its scale's numbers: no other page prints them.
            const auto out = [&] {
                return vp.Execution().Pages().back().page.FindLabel("-10  -9  -8") != nullptr;
            };
            for (int wait = 0; wait < 500 && !out(); ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (!out()) {
                std::fprintf(stderr, "printer %d: the PW sensor page did not come out\n", p);
                return 1;
            }
            TSheet sheet;
            sheet.page = "pw-sensor";
            sheet.model = vp.Execution().Pages().back().page;
            sheet.seed = board;
            for (const char* edge : {"right", "left", "top", "bottom"}) {
                const TMechanism::TValue* v = TMechanism::Find(std::string("pw-") + edge);
                sheet.expected[edge] = std::to_string(mechanism.TrueValue(v->address));
            }
            sheets.push_back(std::move(sheet));
            // The page left the PW bytes cleared: the board's own again for the pages after.
            vp.SetEepromImage(factory);
        }
        // The photo check pages: a verdict per item, X or the neighbour toward the truth.
        for (const bool quality : {true, false}) {
            if (!only.empty() && only != (quality ? "photo-quality" : "photo-paper")) {
                continue;
            }
            const char* label = "Accumulated pitch line";
            if (modules.remote.RemoteModeBlock(quality ? 5 : 6) != ResultOk ||
                modules.raster.FlushSend() != ResultOk ||
                (quality ? checkPages.A4PhotoQualityPrint() : checkPages.A4PhotoPaperPrint()) !=
                    ResultOk) {
                std::fprintf(stderr, "printer %d: the photo check page failed\n", p);
                return 1;
            }
            // The page before is a head angular or photo quality one: both print "Head angular".
            const auto out = [&] {
                const TPageModel& last = vp.Execution().Pages().back().page;
                return last.FindLabel(label) != nullptr &&
                       (last.FindLabel("Head angular") != nullptr) == quality;
            };
            for (int wait = 0; wait < 500 && !out(); ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            TSheet photo;
            photo.page = quality ? "photo-quality" : "photo-paper";
            photo.model = vp.Execution().Pages().back().page;
            photo.seed = board;
            const std::string prefix = quality ? "bid-typ-" : "bid-pg-";
            for (const char* name : {"vsd1-black", "vsd1-color", "vsd2-black", "vsd2-color",
                                     "vsd3-black", "vsd3-color", "eco-black", "eco-color"}) {
                const TMechanism::TValue* v = TMechanism::Find(prefix + name);
                if (v == nullptr) {
                    continue;
                }
                const int error =
                    mechanism.TrueValue(v->address) - TMechanism::StoredValue(factory, *v);
                photo.expected[name] = error == 0 ? "X" : error > 0 ? "X+1" : "X-1";
            }
            if (quality) {
                const TMechanism::TValue* v = TMechanism::Find("head-angular");
                const int stored = TMechanism::StoredValue(factory, *v);
                const int error = mechanism.TrueValue(v->address) - stored;
                if (stored == -3 || stored == 0 || stored == 3) {
                    photo.expected["head-angular"] = error == 0 ? "X" : error > 0 ? "X+3" : "X-3";
                }
            }
            sheets.push_back(std::move(photo));
        }
    }
    if (!only.empty()) {
        std::erase_if(sheets, [&](const TSheet& s) { return s.page != only; });
    }
    uint8_t flag = 0;
    LinkTerminate(&flag);
    PortClose();

    std::map<std::pair<std::string, int>, TTally> tallies;
    std::mutex mutex;
    for (const int dpi : resolutions) {
        std::atomic<size_t> next{0};
        const auto work = [&] {
            for (size_t i = next++; i < sheets.size(); i = next++) {
                const TSheet& sheet = sheets[i];
                const bool nozzleCheck = sheet.page == "nozzle-check";
                // Colour for the nozzle check (its yellow), grey for the Bi-D pages, either for
                // the PW sensor page (its cyan labels show in grey); grey at 1200 dpi keeps
                // three scans of a glass in memory.
                const bool colour =
                    (nozzleCheck || (sheet.page == "pw-sensor" && sheet.seed % 2 == 1)) &&
                    dpi < 1200;
                const TScanConditions conditions = TScanConditions::Random(
                    sheet.seed * 7 + static_cast<uint32_t>(dpi), dpi, colour);
                cv::Mat scan;
                std::string error;
                if (!TVirtualScanner::Scan(sheet.model, conditions, scan, error)) {
                    std::fprintf(stderr, "%s\n", error.c_str());
                    continue;
                }
                const auto start = std::chrono::steady_clock::now();
                const bool bidPage = sheet.page.rfind("bid", 0) == 0;
                const TSheetReading reading =
                    TSheetReader::Read(scan, bidPage ? "bid" : sheet.page, sheet.page != "bid-pg-");
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                std::lock_guard<std::mutex> lock(mutex);
                TTally& t = tallies[{sheet.page, dpi}];
                ++t.sheets;
                t.seconds.push_back(seconds);
                t.items += static_cast<int>(sheet.expected.size());
                if (!reading.ok) {
                    if (verbose) {
                        std::fprintf(stderr, "%s %d refused: %s\n", sheet.page.c_str(), dpi,
                                     reading.error.c_str());
                    }
                    ++t.refused;
                    t.unreadable += static_cast<int>(sheet.expected.size());
                    continue;
                }
                for (const TSheetItem& item : reading.items) {
                    const auto e = sheet.expected.find(item.name);
                    if (verbose) {
                        std::fprintf(stderr, "%s %d %s: %s (%s)\n", sheet.page.c_str(), dpi,
                                     item.name.c_str(), item.verdict.c_str(),
                                     e == sheet.expected.end() ? "?" : e->second.c_str());
                    }
                    const std::string got =
                        item.text.empty() ? std::to_string(item.value) : item.text;
                    if (!item.readable) {
                        ++t.unreadable;
                    } else if (e != sheet.expected.end() &&
                               (e->second == got ||
                                (sheet.steps > 0 &&
                                 std::abs(std::atoi(got.c_str()) - std::atoi(e->second.c_str())) <=
                                     sheet.steps))) {
                        ++t.correct;
                    } else {
                        ++t.wrong;
                    }
                    if (nozzleCheck && item.readable && e != sheet.expected.end()) {
                        const std::vector<int> truth = Numbers(e->second);
                        const std::vector<int> found = Numbers(got);
                        for (int n : truth) {
                            const bool hit =
                                std::find(found.begin(), found.end(), n) != found.end();
                            (hit ? t.nozzlesFound : t.nozzlesMissed) += 1;
                        }
                        for (int n : found) {
                            t.nozzlesInvented +=
                                std::find(truth.begin(), truth.end(), n) == truth.end() ? 1 : 0;
                        }
                    }
                }
            }
        };
        std::vector<std::thread> pool;
        for (int k = 0; k < threads; ++k) {
            pool.emplace_back(work);
        }
        for (std::thread& t : pool) {
            t.join();
        }
    }

    std::printf(
        "| page | dpi | sheets | items | read correctly | not readable | read wrongly | sheets "
        "refused | ms per sheet (median, max) |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (auto& [key, t] : tallies) {
        std::sort(t.seconds.begin(), t.seconds.end());
        const double median = t.seconds.empty() ? 0 : t.seconds[t.seconds.size() / 2];
        const double worst = t.seconds.empty() ? 0 : t.seconds.back();
        std::printf("| %s | %d | %d | %d | %d (%.1f%%) | %d | %d | %d | %.0f, %.0f |\n",
                    key.first.c_str(), key.second, t.sheets, t.items, t.correct,
                    t.items ? 100.0 * t.correct / t.items : 0, t.unreadable, t.wrong, t.refused,
                    median * 1000, worst * 1000);
    }
    for (auto& [key, t] : tallies) {
        if (key.first == "nozzle-check") {
            std::printf(
                "nozzle check at %d dpi: %d failing nozzles found, %d missed, %d invented\n",
                key.second, t.nozzlesFound, t.nozzlesMissed, t.nozzlesInvented);
        }
    }
    return 0;
}
