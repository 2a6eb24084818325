// Every workflow that talks to the printer, run through svcadjust-cli once as it should go and
// then again with the printer failing one of its link calls: refusing it, keeping silent, or
// dropping the connection. Each run must end, say what failed and not report success, leave
// the files whole, and leave the printer's EEPROM holding exactly what was written before the
// failed call.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "commands/TPRaster.h"
#include "eepcopy/EepCopyAddressTable.h"
#include "eepcopy/TPEEPROMCopy.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/wire/TWireProtocol.h"
#include "tests/cli/TFaultRun.h"
#include "tests/eepcopy/TFileBytes.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TVirtualPrinter.h"
#include "workflows/eeprom/THeadIdCode.h"
#include "workflows/eeprom/TUsbIdCode.h"
#include "workflows/maintenance/TPHeatProtect.h"

namespace {

namespace fs = std::filesystem;

// What a workflow does to files, and so what a failed run must leave.
enum class TFiles {
    None,
    Backup,   // makes the backup file: a failed run leaves the old one as it was
    Restore,  // uses it up: a failed run keeps it for another try
    Save,     // makes the named dump: a failed run leaves no file at all
};

struct TMatrixRow {
    const char* name;
    std::vector<std::string> command;  // after the model and port
    const char* done;                  // the line that says the work is done ("": none)
    TFiles files = TFiles::None;
    std::function<void(TVirtualPrinter&)> prepare = nullptr;
    // A workflow that reports every link failure in words of its own; otherwise the result
    // handler's messages for the fault.
    std::vector<std::string> failureLines = {};
    // EEPROM bytes the workflow changes only while it runs: after a failure it writes the
    // stored values back, as long as the printer still answers, and says so when it cannot.
    std::vector<uint8_t> mended = {};
    // The failed calls a workflow gets over by design (it tries again, or what it read was
    // only for the service record), from the calls of the good run, the failed call's number
    // and how it failed. Such a run must then still do all its work, and show what
    // afterGotOver checks; any other failed call must fail it.
    std::function<bool(const std::vector<TSeenCall>&, std::size_t, TFaultKind)> getsOver = nullptr;
    std::function<void(const TFaultRunOutcome& run, std::size_t k, std::vector<std::string>&)>
        afterGotOver = nullptr;
    // A wait the workflow may sit out after a lost connection, beyond the good run's time.
    int64_t extraWaitMs = 0;
    // What the technician does at the printer when a prompt asks for it.
    std::vector<std::pair<std::string, std::function<void(TVirtualPrinter&)>>> promptActions = {};
    // The service record's reads of the printer's identity come first in every command; one
    // row fails each of them, the others the first of each identity and the last.
    bool everyIdentityRead = false;
};

void PrintTo(const TMatrixRow& row, std::ostream* os) {
    *os << row.name;
}

// A backup made from another board: none of its bytes is what the fresh printer holds.
std::vector<uint8_t> OtherBoardBackup() {
    std::vector<uint8_t> bytes(BackupFileBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    }
    return bytes;
}

// A T500 whose market bytes are the T510's, so the market write changes every byte it writes.
void T510Market(TVirtualPrinter& printer) {
    printer.SetEeprom(0x5B, 0xFA);
    printer.SetEeprom(0x6E, 0x04);
    printer.SetEeprom(0x2A, 9);
    printer.SetEeprom(0x30, 9);
    printer.SetEeprom(0x6F, 9);
}

std::vector<uint8_t> Range(uint8_t first, uint8_t last) {
    std::vector<uint8_t> addresses;
    for (int a = first; a <= last; ++a) {
        addresses.push_back(static_cast<uint8_t>(a));
    }
    return addresses;
}

constexpr uint8_t HeadAngularAddress = 0x75;
const std::vector<uint8_t> BidTyp = Range(0x32, 0x39);
const std::vector<uint8_t> BidPg = Range(0xD4, 0xD9);

void SwitchOff(TVirtualPrinter& printer) {
    printer.SetPower(false);
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

constexpr std::size_t None = static_cast<std::size_t>(-1);

bool IsRead(const TSeenCall& call, std::initializer_list<uint8_t> addresses) {
    return call.type == static_cast<uint8_t>(TMsgType::EepromRead) && !call.request.empty() &&
           std::find(addresses.begin(), addresses.end(), call.request[0]) != addresses.end();
}

std::size_t First(const std::vector<TSeenCall>& calls,
                  const std::function<bool(const TSeenCall&)>& what) {
    const auto it = std::find_if(calls.begin(), calls.end(), what);
    return it == calls.end() ? None : static_cast<std::size_t>(it - calls.begin());
}

std::string Describe(const TSeenCall& call) {
    std::string text = "type " + std::to_string(call.type) + ":";
    for (const uint8_t b : call.request) {
        static const char* digits = "0123456789ABCDEF";
        text += std::string(" ") + digits[b >> 4] + digits[b & 15];
    }
    return text;
}

// One factory packet in a data call: its command byte and its arguments.
bool IsPacket(const TSeenCall& call, uint8_t command, const std::vector<uint8_t>& args) {
    const std::vector<uint8_t>& r = call.request;
    return call.type == static_cast<uint8_t>(TMsgType::Data) && r.size() == 10 + args.size() &&
           r[0] == 0x1B && r[1] == 0x7C && r[7] == command &&
           std::equal(args.begin(), args.end(), r.begin() + 10);
}

// The waste ink pad item's limit, read when the item is chosen: a failed read leaves the limit
// unknown (and says why); the counter read that follows reads it again.
bool LimitReadAtSelection(const std::vector<TSeenCall>& calls, std::size_t k, TFaultKind kind) {
    const std::size_t counter = First(calls, [](const TSeenCall& c) { return IsRead(c, {0x0D}); });
    return kind != TFaultKind::HangUp && k - 1 < counter &&
           IsRead(calls[k - 1], {0x3F, 0x2B, 0x3E});
}

void LimitUnknown(const TFaultRunOutcome& run, std::size_t, std::vector<std::string>& problems) {
    if (!Has(run.out, "limit=unknown")) {
        problems.push_back("the limit that could not be read was shown");
    }
    if (!Has(run.err, "error: Communication error occurred.")) {
        problems.push_back("the failed limit read was not reported");
    }
}

// The counter's value before a reset, read for the service record only.
bool CounterReadBeforeReset(const std::vector<TSeenCall>& calls, std::size_t k, TFaultKind kind) {
    const std::size_t write = First(calls, [](const TSeenCall& c) {
        return c.type == static_cast<uint8_t>(TMsgType::EepromWrite);
    });
    return kind != TFaultKind::HangUp && k - 1 < write && IsRead(calls[k - 1], {0x0D, 0x0C});
}

void SaysNothing(const TFaultRunOutcome& run, std::size_t, std::vector<std::string>& problems) {
    if (Has(run.err, "error:")) {
        problems.push_back("a read for the record only was reported as a failure");
    }
}

// The status queries of the CR measurement's ready wait after its warm-up: the block of queries
// right before the first sample's drive.
bool ReadyWaitQuery(const std::vector<TSeenCall>& calls, std::size_t i) {
    const std::size_t sample = First(calls, [](const TSeenCall& c) { return IsRead(c, {0x53}); });
    if (sample == None || i >= sample || calls[i].type != static_cast<uint8_t>(TMsgType::Status)) {
        return false;
    }
    std::size_t drive = sample;
    while (drive > 0 && calls[drive - 1].type != static_cast<uint8_t>(TMsgType::Data)) {
        --drive;
    }
    std::size_t first = drive - 1;  // the drive's own data call
    while (first > 0 && calls[first - 1].type == static_cast<uint8_t>(TMsgType::Status)) {
        --first;
    }
    return i + 1 >= first && i + 1 < drive;
}

// A sample's read is tried again after the carriage is brought to rest; a failed query of the
// ready wait says so and asks again.
bool CrMeasurementRetry(const std::vector<TSeenCall>& calls, std::size_t k, TFaultKind kind) {
    return kind != TFaultKind::HangUp &&
           (IsRead(calls[k - 1], {0x53, 0x52}) || ReadyWaitQuery(calls, k - 1));
}

void RetriedAsTheSequenceSays(const TFaultRunOutcome& run, std::size_t k,
                              std::vector<std::string>& problems) {
    const TSeenCall& failed = run.calls[k - 1];
    const std::string next = run.calls.size() > k ? Describe(run.calls[k]) : "none";
    if (failed.type == static_cast<uint8_t>(TMsgType::Status)) {
        if (!Has(run.err, "error: Communication error occurred.")) {
            problems.push_back("the failed ready query was not reported");
        }
        // The state byte tested again is the last one the printer gave: still at work, ask
        // again; ready (the busy message's, when the first query failed), measure.
        if (run.calls.size() <= k || (run.calls[k].type != static_cast<uint8_t>(TMsgType::Status) &&
                                      !IsPacket(run.calls[k], 0xC4, {0x03, 0x00, 0x08, 0x07}))) {
            problems.push_back("after the failed ready query came " + next);
        }
        return;
    }
    // CommandCD (0, 193): the carriage to rest, then the same read.
    if (run.calls.size() <= k + 1 || !IsPacket(run.calls[k], 0xCD, {0x00, 0x00, 0xC1, 0x00})) {
        problems.push_back("the failed read was followed by " + next +
                           ", not by the carriage's rest");
    } else if (run.calls[k + 1].type != failed.type || run.calls[k + 1].request != failed.request) {
        problems.push_back("the failed read was not tried again but followed by " +
                           Describe(run.calls[k + 1]));
    }
}

// Adding a workflow is adding its row.
const std::vector<TMatrixRow>& Rows() {
    static const std::vector<TMatrixRow> rows = {
        // Get Status opens the port again and says the same whatever failed.
        {.name = "Status",
         .command = {"status"},
         .done = "Printer is ready.",
         .failureLines = {"error: Communication error occurred.\n"},
         .everyIdentityRead = true},
        // The data is written and said so before the printer is restarted; the last line is
        // the restart's.
        {.name = "MarketWrite",
         .command = {"market", "write"},
         .done = "Click the [Check] button after printer initialization.",
         .prepare = T510Market},
        {"MarketCheck", {"market", "check"}, "The market is North America / West Euro."},
        {"UsbIdWrite",
         {"usbid", "write", "AB12345678"},
         "The USB ID has been written in EEPROM properly."},
        {"UsbIdRead", {"usbid", "read"}, "USB ID = T5C010734253E9CA10"},
        {"HeadIdWrite",
         {"headid", "write", "12345678ABCDUK4"},
         "The head ID has been written properly."},
        {"HeadIdRead", {"headid", "read"}, "Head ID = 5A1C03KM7R2PUDW"},
        {"Backup",
         {"eeprom", "backup"},
         "The specific EEPROM data has been read properly.",
         TFiles::Backup},
        {"Restore",
         {"eeprom", "restore"},
         "The specific EEPROM data has been written properly.",
         TFiles::Restore},
        {"SaveAll",
         {"eeprom", "save", "@save"},
         "Save all EEPROM data function has completed.",
         TFiles::Save},

        {"HeadAngularWrite",
         {"head-angular", "write", "3"},
         "The head angular adjustment value has been written properly."},
        {"HeadAngularRead",
         {"head-angular", "read"},
         "The head angular adjustment value has been read properly."},
        {"BidWrite",
         {"bid", "write", "vsd1-black=-5", "vsd1-color=-3", "eco-color=7"},
         "The Bi-D adjustment value has been written properly."},
        {"BidWritePg",
         {"bid", "write", "--kind", "pg-", "vsd2-black=-9", "vsd3-color=6"},
         "The Bi-D adjustment value has been written properly."},
        {"BidRead", {"bid", "read"}, "The Bi-D adjustment value has been read properly."},
        {"PwSensorWrite",
         {"pw-sensor", "write", "right=5", "top=-2", "left=-4", "bottom=7"},
         "The PW sensor adjustment value has been written properly."},
        {"PwSensorRead",
         {"pw-sensor", "read"},
         "The PW sensor adjustment value has been read properly."},
        {"FirstDotWrite",
         {"first-dot", "write", "20"},
         "The first dot adjustment value has been written properly."},
        {"FirstDotRead",
         {"first-dot", "read"},
         "The first dot adjustment value has been read properly."},
        {"TopMarginWrite",
         {"top-margin", "write", "-3"},
         "The top margin adjustment value has been written properly."},
        {"TopMarginRead",
         {"top-margin", "read"},
         "The top margin adjustment value has been read properly."},

        {"HeadCleaning", {"head-cleaning"}, "The head cleaning has completed."},
        {"InkCharge", {"ink-charge"}, "The ink charge has completed."},
        // The limit that choosing the item could not read, the read reads again.
        {.name = "WasteInkRead",
         .command = {"waste-ink", "read"},
         .done = "Waste ink pad counter value = 150",
         .getsOver = LimitReadAtSelection,
         .afterGotOver = LimitUnknown},
        // The counter is read first for the service record only.
        {.name = "WasteInkReset",
         .command = {"waste-ink", "reset"},
         .done = "The waste ink pad counter has been initialized properly.",
         .getsOver = CounterReadBeforeReset,
         .afterGotOver = SaysNothing},
        // Done once the EEPROM is back at its delivery setting; then the technician switches
        // the printer off, which the sequence sees as a status query that fails.
        {.name = "Exchange",
         .command = {"exchange"},
         .done = "The EEPROM data has been reset properly.",
         .promptActions = {{"Trun off the printer.", SwitchOff}}},
        {"ApgCheck", {"apg-check"}, "APG check has completed."},
        {"CrDefaultOffset",
         {"cr-offset", "--replaced", "main-board"},
         "The offset for CR motor calorific limitation has completed."},
        // The ready wait after the warm-up asks again after a failed query, for up to a minute,
        // and every result read is tried again.
        {.name = "CrMeasurement",
         .command = {"cr-offset", "--replaced", "cr-guide-shaft,main-board"},
         .done = "A value for the CR motor drive dispersion has successfully registered.",
         .getsOver = CrMeasurementRetry,
         .afterGotOver = RetriedAsTheSequenceSays,
         .extraWaitMs = TPHeatProtect::ReadyWaitLimitMs},

        {"PrintA4Normal", {"print", "a4-normal"}, "The A4 normal paper print has been completed."},
        {"PrintHeadCheck", {"print", "head-check"}, "The head check pattern print has completed."},
        {.name = "PrintA4PhotoQuality",
         .command = {"print", "a4-photo-quality"},
         .done = "The A4 photo quality ink jet paper print has been completed.",
         .mended = BidTyp},
        {.name = "PrintA4PhotoPaper",
         .command = {"print", "a4-photo-paper"},
         .done = "The A4 photo paper/glossy photo paper print has been completed.",
         .mended = BidPg},
        {"PrintCdr", {"print", "cdr"}, "The CD-R print has been completed."},
        {"PrintNozzleCheck",
         {"print", "nozzle-check"},
         "The nozzle check pattern print has been completed."},
        {"PrintFirmwareVersion",
         {"print", "firmware-version"},
         "The Firmware check print has been completed."},
        {.name = "PrintHeadAngular",
         .command = {"print", "head-angular"},
         .done = "The head angular pattern print has been completed.",
         .mended = {HeadAngularAddress}},
        {"PrintFirstDot",
         {"print", "first-dot"},
         "The first dot pattern print has been completed."},
        {"PrintTopMargin",
         {"print", "top-margin"},
         "The top margin adjustment pattern print has been completed."},
        {.name = "PrintBid",
         .command = {"print", "bid"},
         .done = "The Bi-D pattern print has been completed.",
         .mended = BidTyp},
        {.name = "PrintBidPg",
         .command = {"print", "bid", "--kind", "pg-"},
         .done = "The Bi-D pattern print has been completed.",
         .mended = BidPg},
        // The paper feed says nothing when it is done.
        {"PrintPaperFeed", {"print", "paper-feed"}, ""},
        {"PrintPwSensor",
         {"print", "pw-sensor"},
         "The PW sensor adjustment pattern print has been completed."},
    };
    return rows;
}

// What the technician is told for each fault, and the code the command ends with.
struct TFaultExpectation {
    TFaultKind kind;
    std::vector<std::string> errorLines;
    const char* code;
};

const std::vector<TFaultExpectation>& Faults() {
    static const std::vector<TFaultExpectation> faults = {
        {TFaultKind::LinkError, {"error: Communication error occurred.\n"}, "0x2000"},
        {TFaultKind::Silence,
         {"error: Communication error occurred.\n",
          "error: Check the I/F cable connection and power of printer.\n"},
         "0x1100"},
        {TFaultKind::HangUp, {"error: Communication error.\n"}, "0x1000"},
    };
    return faults;
}

// Runs whose good run has at most this many calls fail every call in turn. Longer runs repeat
// the same few situations hundreds of times (an EEPROM read after a read, a data block after a
// data block); they fail the first call of each situation (its type, its answer and the types
// around it), a spread of calls across the run, and the last calls.
constexpr std::size_t EveryCallUpTo = 100;
constexpr std::size_t SpreadCalls = 4;
constexpr std::size_t LastCalls = 3;

// The USB ID and the head ID, read for the service record once the port is open.
constexpr std::size_t IdentityReads = TUsbIdCode::IdLength + THeadIdCode::StoredBytes;

// The calls up to the first negotiate: the port opened and the channel made.
std::size_t ConnectCalls(const std::vector<TSeenCall>& calls) {
    std::size_t n = 0;
    while (n < calls.size() && calls[n].type != static_cast<uint8_t>(TMsgType::Negotiate)) {
        ++n;
    }
    return n + 1;
}

std::vector<std::size_t> FaultIndices(const std::vector<TSeenCall>& calls, bool everyIdentityRead) {
    const std::size_t n = calls.size();
    std::set<std::size_t> chosen;
    if (n <= EveryCallUpTo) {
        for (std::size_t k = 1; k <= n; ++k) {
            chosen.insert(k);
        }
    } else {
        std::set<std::tuple<int, int, int, int>> situations;
        for (std::size_t i = 0; i < n; ++i) {
            const int before = i > 0 ? calls[i - 1].type : -1;
            const int after = i + 1 < n ? calls[i + 1].type : -1;
            if (situations.insert({calls[i].type, calls[i].result, before, after}).second) {
                chosen.insert(i + 1);
            }
        }
        for (std::size_t s = 1; s <= SpreadCalls; ++s) {
            chosen.insert(s * n / (SpreadCalls + 1));
        }
        for (std::size_t k = n - LastCalls + 1; k <= n; ++k) {
            chosen.insert(k);
        }
    }
    if (!everyIdentityRead) {
        const std::size_t first = ConnectCalls(calls) + 1;
        const std::size_t last = first + IdentityReads - 1;
        for (std::size_t k = first; k <= last && k <= n; ++k) {
            if (k != first && k != first + TUsbIdCode::IdLength && k != last) {
                chosen.erase(k);
            }
        }
    }
    return {chosen.begin(), chosen.end()};
}

// A write-back after a half-sent job waits for the printer's restart.
constexpr int64_t WriteBackWaitMs = TVirtualPrinter::ResetBusyMs + TPRaster::RetryIntervalMs;

// svcadjust-cli on the T500 of port USB001, answering yes to every question.
TFaultRunSetup CommandLine(const std::vector<std::string>& command) {
    TFaultRunSetup setup;
    setup.args = {"--model", "t500", "--port", "USB001", "--yes"};
    setup.args.insert(setup.args.end(), command.begin(), command.end());
    return setup;
}

std::string TypeName(uint8_t type) {
    std::ostringstream s;
    s << "0x" << std::hex << int(type);
    return s.str();
}

class FaultMatrix : public testing::TestWithParam<TMatrixRow> {
protected:
    void SetUp() override {
        savePath_ = fs::path(home_.Root()) / "saves" / "all.eep";
        backupPath_ = TPEEPROMCopy::BackupFilePath();
    }

    TFaultRunOutcome Run(TFaultKind kind, std::size_t failAt) {
        const TMatrixRow& row = GetParam();
        PrepareFiles();
        std::vector<std::string> command = row.command;
        std::replace(command.begin(), command.end(), std::string("@save"), savePath_.string());
        TFaultRunSetup setup = CommandLine(command);
        setup.prepare = row.prepare;
        setup.promptActions = row.promptActions;
        setup.doneText = row.done;
        setup.kind = kind;
        setup.failAt = failAt;
        return RunWithFault(setup);
    }

    // The files before every run: an old backup where the workflow reads or replaces one, an
    // empty folder for the dump.
    void PrepareFiles() {
        const TFiles files = GetParam().files;
        std::error_code ignored;
        fs::remove_all(fs::path(backupPath_).parent_path(), ignored);
        fs::remove_all(savePath_.parent_path(), ignored);
        if (files == TFiles::Backup || files == TFiles::Restore) {
            WriteAll(backupPath_, OtherBoardBackup());
        }
        fs::create_directories(savePath_.parent_path());
    }

    // The files as a failed run must leave them; problems go to the list.
    void CheckFilesUntouched(std::vector<std::string>& problems) const {
        const TFiles files = GetParam().files;
        if (files == TFiles::Backup || files == TFiles::Restore) {
            if (ReadAll(backupPath_) != OtherBoardBackup()) {
                problems.push_back("the backup file changed");
            }
            const auto entries = fs::directory_iterator(fs::path(backupPath_).parent_path());
            if (std::distance(fs::begin(entries), fs::end(entries)) != 1) {
                problems.push_back("something beside the backup file was left");
            }
        }
        if (files == TFiles::Save && !fs::is_empty(savePath_.parent_path())) {
            problems.push_back("a file was left where the dump would go");
        }
    }

    // The files as the good run leaves them.
    void CheckFilesDone(const TFaultRunOutcome& run, std::vector<std::string>& problems) const {
        switch (GetParam().files) {
            case TFiles::None:
                break;
            case TFiles::Backup: {
                std::vector<uint8_t> expected;
                for (uint8_t address : EepCopyAddressTable) {
                    expected.push_back(run.eepromAtEnd[address]);
                }
                if (ReadAll(backupPath_) != expected) {
                    problems.push_back("the backup file does not hold the printer's bytes");
                }
                break;
            }
            case TFiles::Restore:
                if (fs::exists(backupPath_)) {
                    problems.push_back("the used backup file is still there");
                }
                break;
            case TFiles::Save:
                if (!fs::exists(savePath_) || fs::file_size(savePath_) != 1024) {
                    problems.push_back("no whole dump was saved");
                }
                break;
        }
    }

    // Everything one failed run must show, as a list of what was wrong with it.
    std::vector<std::string> Check(const TFaultRunOutcome& good, const TFaultExpectation& fault,
                                   std::size_t k, const TFaultRunOutcome& run) const {
        std::vector<std::string> problems;
        const TMatrixRow& row = GetParam();
        const auto& calls = good.calls;
        const std::size_t connected = ConnectCalls(calls);
        // Then the service record reads who the printer is; a read it cannot make leaves the
        // record without that name and the command goes on.
        const bool identityRead = k > connected && k <= connected + IdentityReads &&
                                  calls[k - 1].type == static_cast<uint8_t>(TMsgType::EepromRead);
        const bool mustGoOn = identityRead && fault.kind != TFaultKind::HangUp;
        // Past the done line only letting go of the printer is left (or, after the exchange,
        // its switching off), whose failure does not undo the work.
        // A workflow that says nothing when done is done once only the release is left.
        const bool silentDone = *row.done == '\0';
        const std::size_t doneAt = !silentDone ? good.callsAtDone
                                   : calls.back().type == static_cast<uint8_t>(TMsgType::Terminate)
                                       ? calls.size() - 1
                                       : calls.size();
        const bool workDone = k > doneAt;

        if (run.hung) {
            problems.push_back("the run did not end by itself");
        } else if (run.clockMs >
                   good.clockMs + row.extraWaitMs + (row.mended.empty() ? 0 : WriteBackWaitMs)) {
            problems.push_back("it waited longer than the good run");
        }
        if (run.calls.size() < k ||
            !std::equal(run.calls.begin(), run.calls.begin() + static_cast<long>(k - 1),
                        calls.begin())) {
            problems.push_back("the calls before the failed one were not those of the good run");
            return problems;
        }
        // A lost connection there fails the command, unless it opens the port again.
        const bool gotOver = row.getsOver && row.getsOver(calls, k, fault.kind);
        if (workDone || mustGoOn || gotOver || (identityRead && run.exitStatus == 0)) {
            if (run.exitStatus != 0 || !Has(run.Shown(), row.done)) {
                problems.push_back("a failure after the done line undid a finished command");
            }
            if (!workDone) {
                // Got over the failure (said so or retried quietly): everything the good run
                // said from its done line on is said.
                const std::string& stream = Has(good.out, row.done) ? good.out : good.err;
                const std::string result = stream.substr(stream.find(row.done));
                if (!Has(run.out, result) && !Has(run.err, result)) {
                    problems.push_back("it did not report what the good run did");
                }
            }
            if (run.eepromAtEnd != good.eepromAtEnd) {
                problems.push_back("the EEPROM is not as the good run left it");
            }
            if (gotOver && row.afterGotOver && !workDone && run.calls.size() >= k) {
                row.afterGotOver(run, k, problems);
            }
            CheckFilesDone(run, problems);
            return problems;
        }
        if (run.exitStatus != 1) {
            problems.push_back("exit status " + std::to_string(run.exitStatus));
        }
        if (*row.done != '\0' && Has(run.Shown(), row.done)) {
            problems.push_back("the done message was shown");
        }
        if (k <= connected) {
            if (!Has(run.err, "no connection to the printer on USB001 (result code ")) {
                problems.push_back("no connection failure reported");
            }
        } else {
            const std::vector<std::string>& lines =
                row.failureLines.empty() ? fault.errorLines : row.failureLines;
            for (const std::string& line : lines) {
                if (!Has(run.err, line)) {
                    problems.push_back("missing message: " + line);
                }
            }
            if (row.failureLines.empty() &&
                !Has(run.err, std::string("failed (result code ") + fault.code + ")")) {
                problems.push_back(std::string("not failed with ") + fault.code);
            }
        }
        // The workflow stops at the failure: at most the write-back of what it changed for the
        // time of the job (after a reset that ends a half-sent job), and letting go of the
        // printer, follow it.
        for (std::size_t i = k; i < run.calls.size(); ++i) {
            const auto type = static_cast<TMsgType>(run.calls[i].type);
            const bool writeBack =
                type == TMsgType::Data || type == TMsgType::Reset || type == TMsgType::Status;
            if (type != TMsgType::Terminate && (row.mended.empty() || !writeBack)) {
                problems.push_back("call " + TypeName(run.calls[i].type) + " after the failure");
                break;
            }
        }
        // The writes before the failed call. Test values the job held are written back, unless
        // the connection is gone or the failed call was the write-back itself; then the
        // technician is told which value to write again.
        const TEepromImage& held = good.eepromAfter[k - 1];
        const TEepromImage& start = good.eepromAfter[0];
        TEepromImage restored = held;
        bool testValueHeld = false;
        bool failedWriteBack = false;
        for (uint8_t address : row.mended) {
            if (held[address] != start[address]) {
                testValueHeld = true;
                restored[address] = start[address];
                failedWriteBack = failedWriteBack || good.eepromAfter[k][address] == start[address];
            }
        }
        // A hedge ("may now hold") beside a value that is back is only caution.
        const bool saysHeld = Has(run.err, "The printer may now hold ");
        if (run.eepromAtEnd != restored) {
            if (!testValueHeld || run.eepromAtEnd != held) {
                problems.push_back(
                    "the EEPROM does not hold exactly the writes before the call" +
                    std::string(row.mended.empty() ? "" : " with the stored values back"));
            } else if (!saysHeld) {
                problems.push_back("a test value is left in the printer without a word");
            } else if (fault.kind != TFaultKind::HangUp && !failedWriteBack) {
                problems.push_back("a test value is left though it could be written back");
            }
        }
        CheckFilesUntouched(problems);
        return problems;
    }

    TScopedXdgHome home_;
    fs::path savePath_;
    std::string backupPath_;
};

TEST_P(FaultMatrix, EveryFailedCallEndsCleanly) {
    const TMatrixRow& row = GetParam();
    const TFaultRunOutcome good = Run(TFaultKind::None, 0);
    ASSERT_EQ(good.exitStatus, 0) << good.err;
    ASSERT_TRUE(Has(good.Shown(), row.done)) << good.Shown();
    {
        std::vector<std::string> problems;
        CheckFilesDone(good, problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
    }

    const std::vector<std::size_t> indices = FaultIndices(good.calls, row.everyIdentityRead);
    std::size_t failures = 0;
    for (std::size_t k : indices) {
        for (const TFaultExpectation& fault : Faults()) {
            const TFaultRunOutcome run = Run(fault.kind, k);
            const std::vector<std::string> problems = Check(good, fault, k, run);
            if (!problems.empty() && ++failures <= 10) {
                std::string all;
                for (const std::string& p : problems) {
                    all += "\n  " + p;
                }
                ADD_FAILURE() << row.name << ": call " << k << " of " << good.calls.size()
                              << " (type " << TypeName(good.calls[k - 1].type) << ") failed as "
                              << FaultKindName(fault.kind) << ":" << all << "\nexit "
                              << run.exitStatus << "\nout:\n"
                              << run.out << "err:\n"
                              << run.err;
            }
        }
    }
    std::cout << row.name << ": " << good.calls.size() << " calls, " << indices.size()
              << " failed in turn x " << Faults().size() << " fault kinds\n";
}

// The matrix ends a silent call at once. Here the host sits out a short bound in real time
// instead, and each run must come out the same.
TEST(FaultMatrixSilence, CutShortEndsAsTheBoundWould) {
    TScopedXdgHome home;
    PortSetTimeouts(150, 150);
    const std::vector<std::pair<std::vector<std::string>, TMsgType>> cases = {
        {{"headid", "write", "12345678ABCDUK4"}, TMsgType::EepromWrite},
        {{"print", "nozzle-check"}, TMsgType::Data},
        {{"usbid", "read"}, TMsgType::Status},
    };
    for (const auto& [command, type] : cases) {
        SCOPED_TRACE(command.front());
        TFaultRunSetup setup = CommandLine(command);
        const TFaultRunOutcome good = RunWithFault(setup);
        const auto first = std::find_if(good.calls.begin(), good.calls.end(), [&](const auto& c) {
            return c.type == static_cast<uint8_t>(type);
        });
        ASSERT_NE(first, good.calls.end());
        setup.kind = TFaultKind::Silence;
        setup.failAt = static_cast<std::size_t>(first - good.calls.begin()) + 1;
        const TFaultRunOutcome cut = RunWithFault(setup);
        setup.cutSilence = false;
        const TFaultRunOutcome bound = RunWithFault(setup);
        EXPECT_EQ(bound.exitStatus, 1);
        EXPECT_EQ(cut.exitStatus, bound.exitStatus);
        EXPECT_EQ(cut.out, bound.out);
        EXPECT_EQ(cut.err, bound.err);
        EXPECT_EQ(cut.calls, bound.calls);
        EXPECT_EQ(cut.eepromAtEnd, bound.eepromAtEnd);
    }
    PortSetTimeouts(0, 0);
}

// A page refused in the middle of a raster block leaves the printer expecting the rest of the
// block; the stored value's write-back must not be taken in as more of it.
TEST(FaultMatrixWriteBack, ABlockRefusedMidPageStillGetsTheStoredValueBack) {
    TScopedXdgHome home;
    const std::vector<std::pair<std::vector<std::string>, uint8_t>> cases = {
        {{"print", "bid"}, 0x34},
        {{"print", "head-angular"}, HeadAngularAddress},
        {{"print", "a4-photo-quality"}, 0x34},
    };
    for (const auto& [command, address] : cases) {
        SCOPED_TRACE(command.back());
        TFaultRunSetup setup = CommandLine(command);
        const TFaultRunOutcome good = RunWithFault(setup);
        const uint8_t stored = good.eepromAfter[0][address];
        // Page bytes that follow a full buffer of them while a test value is in force: the
        // printer is then in the middle of a raster block.
        auto data = [&](std::size_t call) {
            return good.calls[call - 1].type == static_cast<uint8_t>(TMsgType::Data);
        };
        std::size_t k = 2;
        while (k <= good.calls.size() &&
               !(good.eepromAfter[k - 1][address] != stored && data(k - 1) &&
                 good.calls[k - 2].request.size() == TPRaster::SendThreshold && data(k))) {
            ++k;
        }
        ASSERT_LE(k, good.calls.size());
        setup.kind = TFaultKind::LinkError;
        setup.failAt = k;
        const TFaultRunOutcome run = RunWithFault(setup);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.eepromAtEnd[address], stored);
        EXPECT_FALSE(Has(run.err, "may now hold")) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Workflows, FaultMatrix, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<TMatrixRow>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
