/*
 * Reads a printed sheet into named values and lists the scanners SANE finds, with results on
 * context.out and messages on context.err. RunReadSheet checks its words, gets one image from a
 * file or a scanner, lets TSheetReader read it, keeps the reading in the service record and then
 * prints it. When loading, scanning or reading fails, the handler sets context.exitStatus and
 * still returns ResultOk, so the status carries the outcome. During a scan, Ctrl-C travels through
 * the interrupted flag from the signal handler to the progress callback.
 */
#include "cli/TScanCliCommands.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "app/TReadingEntry.h"
#include "commands/ResultCode.h"
#include "console/TAdjustFrame.h"
#include "record/TRecordOpener.h"
#include "scan/TSaneScanner.h"
#include "scan/TScanImage.h"
#include "scan/TSheetReader.h"

namespace {

// For a sheet that was read with some items missing; a failed file, scan or page gives 1 instead.
// The help text of read-sheet names this number, so the two must change together.
constexpr int ExitSomeNotReadable = 3;
constexpr int ExitFailed = 1;
constexpr int DefaultDpi = 600;

// Atomic because the signal handler writes it while the scan's callback polls it; a plain bool
// gives no guarantee that the change is seen.
std::atomic<bool> interrupted{false};

// Does nothing but set the flag, since printing or allocating inside a signal handler is not
// allowed. The callback acts on it later.
extern "C" void OnInterrupt(int) {
    interrupted = true;
}

// Ctrl-C cancels the scan under way instead of ending the program mid-read.
class TInterruptCancels {
public:
    TInterruptCancels() {
        // Cleared before the handler is installed. In the other order, a Ctrl-C arriving between
        // the two steps would be wiped out.
        interrupted = false;
        previous_ = std::signal(SIGINT, OnInterrupt);
    }
    // Puts the former handler back on every way out of the scan, including the error return, so
    // Ctrl-C has its earlier effect again while the sheet is being read.
    ~TInterruptCancels() { std::signal(SIGINT, previous_); }

private:
    void (*previous_)(int) = nullptr;
};

// Built from Pages(), the same list the PAGE check uses, so the names in the message match the
// ones accepted.
std::string PageList() {
    std::string list;
    for (const TSheetReader::TPage& p : TSheetReader::Pages()) {
        list += (list.empty() ? "" : ", ") + std::string(p.name);
    }
    return list;
}

// The reading in the service record. No printer is connected, so it is a session of its own
// without one; the write that may follow is a command of its own, in its printer's session.
void KeepReading(TCliContext& context, const TSheetReading& reading, bool typ) {
    const std::unique_ptr<TServiceRecord> record = TRecordOpener::Open(context.frame.Clock());
    TRecordEntry entry = TReadingEntry::Proposed(reading, typ);
    entry.message += "; read at the terminal without a printer: read-sheet writes nothing";
    // The steps stop at the first that fails. A failure is only reported: the reading is still
    // printed and the exit status does not depend on it.
    if (!record->StartSession(TSessionStart()) || !record->Record(entry) || !record->EndSession()) {
        context.err << "svcadjust-cli: the reading is not kept in the service record ("
                    << record->LastError() << ").\n";
    }
}

// Words without dashes fill the page first and the file second, and options may stand anywhere
// among them. Rules that involve several words are checked after the loop, once everything is
// known.
ResultCode RunReadSheet(TCliContext& context) {
    const std::vector<std::string>& args = context.args;
    std::string page;
    std::string file;
    std::string scanner;
    std::string kind = "typ";
    int dpi = DefaultDpi;
    bool dpiGiven = false;
    bool json = false;
    std::map<std::string, std::string> options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--json") {
            json = true;
        } else if (a == "--kind" || a == "--scanner" || a == "--dpi" || a == "--option") {
            if (!hasValue) {
                return context.Usage(a + " needs a value.");
            }
            const std::string& v = args[++i];
            if (a == "--kind") {
                kind = v;
            } else if (a == "--scanner") {
                scanner = v;
            } else if (a == "--dpi") {
                char* end = nullptr;
                const long n = std::strtol(v.c_str(), &end, 10);
                // Refuses text without digits, trailing text as in "600dpi", and values out of
                // range. A number too large for long comes back as the largest long and fails the
                // range test too, so the cast to int below loses nothing.
                if (end == v.c_str() || *end != '\0' || n < 150 || n > 4800) {
                    return context.Usage("--dpi takes a resolution of 150 to 4800.");
                }
                dpi = static_cast<int>(n);
                dpiGiven = true;
            } else {
                // Splits at the first equals sign, so the value may contain more of them or be
                // empty: "a=b=c" gives the name "a" and the value "b=c". An empty name is refused,
                // and a repeated name keeps its last value.
                const size_t eq = v.find('=');
                if (eq == std::string::npos || eq == 0) {
                    return context.Usage("--option takes NAME=VALUE.");
                }
                options[v.substr(0, eq)] = v.substr(eq + 1);
            }
        } else if (a.rfind("--", 0) == 0) {
            return context.Usage("unknown option " + a + " for read-sheet.");
        } else if (page.empty()) {
            page = a;
        } else if (file.empty()) {
            file = a;
        } else {
            return context.Usage("read-sheet reads one sheet: one FILE or --scanner DEVICE.");
        }
    }
    bool known = false;
    for (const TSheetReader::TPage& p : TSheetReader::Pages()) {
        known = known || page == p.name;
    }
    if (page.empty() || !known) {
        return context.Usage("read-sheet needs the PAGE (" + PageList() + ").");
    }
    if (kind != "typ" && kind != "pg-") {
        return context.Usage("--kind is typ or pg-.");
    }
    // The two sides are equal when both sources are given or neither is, so this one test demands
    // exactly one.
    if (file.empty() == scanner.empty()) {
        return context.Usage("read-sheet reads from one FILE or from --scanner DEVICE.");
    }
    // dpi always holds a number because of its default, so only dpiGiven shows that the option was
    // typed; even --dpi 600 is refused with a file.
    if (!file.empty() && (!options.empty() || dpiGiven)) {
        return context.Usage("--dpi and --option are for --scanner.");
    }

    cv::Mat image;
    std::string error;
    if (!file.empty()) {
        if (!TScanImage::Load(file, image, error)) {
            context.err << "svcadjust-cli: " << error << "\n";
            context.exitStatus = ExitFailed;
            return ResultOk;
        }
    } else {
        // Lives only in this block, so Ctrl-C is redirected for the scan and not for loading a
        // file.
        TInterruptCancels cancels;
        int shown = -1;
        context.err << "Scanning on " << scanner << " at " << dpi << " dpi (Ctrl-C cancels)\n";
        const TSaneScanner::TResult r = TSaneScanner::Scan(
            scanner, dpi, options,
            [&context, &shown](double done) {
                const int percent = static_cast<int>(done * 100);
                // Prints only when the tens change: after 12% the values 13 to 19 stay silent, and
                // 20 is shown next.
                if (percent / 10 != shown / 10) {
                    shown = percent;
                    context.err << "  " << percent << "%\n";
                }
                // False asks the scan to stop. The flag is looked at only here, so Ctrl-C takes
                // effect at the next progress call.
                return !interrupted.load();
            },
            image, error);
        if (r != TSaneScanner::TResult::Ok) {
            context.err << "svcadjust-cli: " << error << "\n";
            context.exitStatus = ExitFailed;
            return ResultOk;
        }
    }

    const TSheetReading reading = TSheetReader::Read(image, page, kind == "typ");
    // Concerns the page as a whole. Single unreadable items can remain after this test; they are
    // reported one by one below and decide the exit status.
    if (!reading.ok) {
        context.err << "svcadjust-cli: " << reading.error << "\n";
        context.exitStatus = ExitFailed;
        return ResultOk;
    }
    KeepReading(context, reading, kind == "typ");
    if (json) {
        nlohmann::json out;
        out["page"] = reading.page;
        if (page == "bid") {
            out["kind"] = kind;
        }
        out["dpi"] = reading.dpi;
        out["items"] = nlohmann::json::array();
        for (const TSheetItem& item : reading.items) {
            nlohmann::json j;
            j["name"] = item.name;
            j["readable"] = item.readable;
            // value and clarity exist only for readable items, so a consumer has to look at
            // readable first.
            if (item.readable) {
                // An item with text is written as a JSON string, one without as its plain value.
                if (item.text.empty()) {
                    j["value"] = item.value;
                } else {
                    j["value"] = item.text;
                }
                // Rounds to two decimals, as the text output does: 0.876 becomes 87.6, then 88,
                // then 0.88.
                j["clarity"] = std::round(item.clarity * 100) / 100;
            }
            j["verdict"] = item.verdict;
            j["area_mm"] = {item.xMm, item.yMm, item.widthMm, item.heightMm};
            out["items"].push_back(j);
        }
        out["warnings"] = reading.warnings;
        context.out << out.dump(2) << "\n";
    } else {
        for (const TSheetItem& item : reading.items) {
            if (item.readable) {
                const std::string value =
                    item.text.empty() ? std::to_string(item.value) : item.text;
                // Only readable items reach context.out, so a script gets clean NAME=VALUE lines;
                // unreadable ones appear on context.err alone.
                context.out << item.name << "=" << value << "\n";
                char clarity[16];
                std::snprintf(clarity, sizeof clarity, "%.2f", item.clarity);
                context.err << item.name << ": " << value << " (clarity " << clarity
                            << "): " << item.verdict << "\n";
            } else {
                context.err << item.name << ": " << item.verdict << "\n";
            }
        }
        for (const std::string& w : reading.warnings) {
            context.err << "warning: " << w << "\n";
        }
    }
    context.exitStatus = reading.AllRead() ? 0 : ExitSomeNotReadable;
    return ResultOk;
}

ResultCode RunScanners(TCliContext& context) {
    std::vector<TSaneScanner::TDevice> devices;
    std::string error;
    if (!TSaneScanner::Devices(devices, error)) {
        context.err << "svcadjust-cli: " << error << "\n";
        context.exitStatus = ExitFailed;
        return ResultOk;
    }
    if (devices.empty()) {
        // Finding no scanner is not a failure: the output stays empty and the exit status is left
        // alone.
        context.err << "No scanner found (SANE lists none: is it connected and switched on?)\n";
    }
    for (const TSaneScanner::TDevice& d : devices) {
        context.out << d.name << "  " << d.vendor << " " << d.model << " (" << d.type << ")\n";
    }
    return ResultOk;
}

// The page, then the scan's file.
std::vector<std::string> ReadSheetWords(const std::vector<std::string>& before) {
    std::vector<std::string> words;
    // before holds the words already typed. With two or more of them the list stays empty, as
    // read-sheet takes no third plain word.
    if (before.empty()) {
        for (const TSheetReader::TPage& p : TSheetReader::Pages()) {
            words.emplace_back(p.name);
        }
    } else if (before.size() == 1) {
        words.emplace_back(FileChoice);
    }
    return words;
}

}  // namespace

// The defaults named in these texts, typ and 600, repeat the starting values in RunReadSheet and
// have to be changed along with them.
TCliCommand TScanCliCommands::ReadSheet() {
    return {"read-sheet",
            "PAGE [--kind typ|pg-] (FILE | --scanner DEVICE [--dpi N] [--option NAME=VALUE]) "
            "[--json]",
            "read a printed page from a scan (PNG, JPEG, TIFF, PDF) or a scanner: NAME=VALUE lines "
            "as the matching write takes them; exit 3 when some items could not be read",
            1,
            12,
            false,
            RunReadSheet,
            {{"--kind", "typ|pg-", "the Bi-D page's kind (default typ)", BidKinds},
             {"--scanner", "DEVICE", "scan the sheet on this SANE device (see scanners)"},
             {"--dpi", "N", "the scan's resolution (default 600)"},
             {"--option", "NAME=VALUE", "a SANE option of the scanner (again for more)"},
             {"--json", nullptr, "as JSON"}},
            ReadSheetWords};
}

TCliCommand TScanCliCommands::Scanners() {
    return {"scanners", "", "list the scanners SANE finds", 0, 0, false, RunScanners};
}
