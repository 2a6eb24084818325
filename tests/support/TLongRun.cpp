/*
 * Keeps a virtual printer process busy with a repeating table of command lines, to see whether
 * host and printer hold out over many workflows. Start launches the printer and must succeed
 * before Run, which fills in each table row's placeholders and runs it through a fresh TCliProgram
 * in this process. The position in the table lasts from one Run to the next, so several short runs
 * continue the same cycle. ProcessUse measures a process from its /proc entries.
 */
#include "tests/support/TLongRun.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "cli/TCliProgram.h"
#include "platform/ports/TPortDirectory.h"
#include "platform/time/TManualClock.h"

namespace {

// Every command of the cycle; the values written change from round to round so that each write
// changes the EEPROM.
const std::vector<std::vector<std::string>>& Cycle() {
    // Words with an @ are placeholders that Command fills in. The number of rows is also the
    // length of a round, so adding a row shifts which index starts the next one.
    static const std::vector<std::vector<std::string>> cycle = {
        {"status"},
        {"market", "check"},
        {"market", "write"},
        {"usbid", "write", "@serial"},
        {"usbid", "read"},
        {"headid", "write", "@headid"},
        {"headid", "read"},
        {"eeprom", "backup"},
        {"eeprom", "restore"},
        {"eeprom", "save", "@dump"},
        {"head-angular", "write", "@angular"},
        {"head-angular", "read"},
        {"bid", "write", "vsd1-black=@bid", "eco-color=-2"},
        {"bid", "read"},
        {"pw-sensor", "write", "right=@pw", "top=-2"},
        {"pw-sensor", "read"},
        {"first-dot", "write", "@pw"},
        {"top-margin", "write", "-3"},
        {"head-cleaning"},
        {"waste-ink", "read"},
        {"waste-ink", "reset"},
        {"apg-check"},
        {"cr-offset", "--replaced", "main-board"},
        {"print", "nozzle-check"},
        {"print", "a4-normal"},
        {"print", "head-check"},
        {"print", "a4-photo-quality"},
        {"print", "a4-photo-paper"},
        {"print", "cdr"},
        {"print", "firmware-version"},
        {"print", "head-angular"},
        {"print", "first-dot"},
        {"print", "top-margin"},
        {"print", "bid"},
        {"print", "pw-sensor"},
    };
    return cycle;
}

constexpr const char* Serials[2] = {"AB12345678", "ZX98765432"};
constexpr const char* HeadIds[2] = {"12345678ABCDUK4", "5A1C03KM7R2PUDW"};

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

}  // namespace

// A figure that cannot be read stays -1, so a vanished process is not taken for one holding
// nothing. A process measuring itself also counts the descriptor opened to list the folder.
TProcessUse ProcessUse(pid_t pid) {
    namespace fs = std::filesystem;
    TProcessUse use;
    const std::string proc = "/proc/" + std::to_string(pid);
    std::error_code error;
    int fds = 0;
    for (fs::directory_iterator it(proc + "/fd", error), end; !error && it != end;
         it.increment(error)) {
        ++fds;
    }
    if (!error) {
        use.fds = fds;
    }
    std::ifstream status(proc + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // Skips the six characters of the label; stol then passes over the blanks and stops at
            // the unit, so "VmRSS:   5120 kB" gives 5120.
            use.rssKiB = std::stol(line.substr(6));
        }
    }
    return use;
}

// The state path is built from the member root_, since the parameter has been moved from by then;
// root_ must stay declared before statePath_.
TLongRun::TLongRun(std::string vprinterPath, std::string root, std::string port)
    : vprinterPath_(std::move(vprinterPath)),
      root_(std::move(root)),
      port_(std::move(port)),
      statePath_(root_ + "/printer.state") {}

TLongRun::~TLongRun() {
    StopPrinter();
}

int TLongRun::CycleLength() {
    return static_cast<int>(Cycle().size());
}

bool TLongRun::Start(std::string& why) {
    if (!printer_.Start({vprinterPath_, "--model", "t500", "--port", port_, "--state", statePath_,
                         "--speed", "instant"},
                        root_ + "/printer.log")) {
        why = "vprinter could not be started";
        return false;
    }
    // Polls up to 500 times, 10 ms apart, so about five seconds at most.
    for (int i = 0; i < 500 && !TPortDirectory::IsLive(port_); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!TPortDirectory::IsLive(port_)) {
        why = "vprinter did not claim " + port_;
        return false;
    }
    return true;
}

int TLongRun::Control(const std::vector<std::string>& command) {
    TChildProcess control;
    std::vector<std::string> argv = {vprinterPath_, "--port", port_, "--control"};
    argv.insert(argv.end(), command.begin(), command.end());
    if (!control.Start(argv)) {
        return -1;
    }
    return control.Wait(10000);
}

// With 35 rows, index 38 is row 3 of round 1: the USB ID write with the second serial.
std::vector<std::string> TLongRun::Command(int index) {
    const auto& command = Cycle()[static_cast<std::size_t>(index) % Cycle().size()];
    const int round = index / CycleLength();
    std::vector<std::string> args = {"--model", "t500", "--port", port_, "--yes"};
    // Whole-word placeholders are tested first, because the last @ case would also match them.
    // That case keeps the text before the @ and adds round % 7: in round 9, "vsd1-black=@bid"
    // becomes "vsd1-black=2".
    for (const std::string& word : command) {
        if (word == "@serial") {
            args.push_back(Serials[round % 2]);
        } else if (word == "@headid") {
            // Remembered when the command is built, before it runs, so it is set even if the write
            // then fails.
            lastHeadId_ = HeadIds[round % 2];
            args.push_back(lastHeadId_);
        } else if (word == "@angular") {
            args.push_back(round % 2 == 0 ? "3" : "-3");
        } else if (word == "@dump") {
            args.push_back(root_ + "/all.eep");
        } else if (const auto at = word.find('@'); at != std::string::npos) {
            // A value that changes every round: a Bi-D value, an edge, the first dot.
            args.push_back(word.substr(0, at) + std::to_string(round % 7));
        } else {
            args.push_back(word);
        }
    }
    return args;
}

TLongRun::TCounts TLongRun::Run(int count) {
    TCounts counts;
    TManualClock clock;  // the printer runs at instant speed: the host need not wait for it
    for (int i = 0; i < count; ++i, ++next_) {
        if (next_ % CycleLength() == 0) {
            // A round of pages uses ink; the technician keeps the cartridges full.
            Control({"ink", "100", "100", "100", "100", "100", "100"});
        }
        const std::vector<std::string> args = Command(next_);
        std::ostringstream out;
        std::ostringstream err;
        TCliProgram program(out, err, nullptr, clock);
        const int status = program.Run(args);
        ++counts.workflows;
        // Leaves out the five leading words shared by all commands (model, port and --yes).
        // Filled-in values stay in the key, so one table row can count under several keys.
        ++counts.byCommand[Joined({args.begin() + 5, args.end()})];
        if (status != 0) {
            // Only the first failure's output is kept; later ones are just counted.
            if (++counts.failed == 1) {
                counts.firstFailure = Joined(args) + "\n" + out.str() + err.str();
            }
        }
    }
    return counts;
}

int TLongRun::StopPrinter() {
    if (printer_.Pid() <= 0) {
        return -1;
    }
    printer_.Signal(SIGTERM);
    const int status = printer_.Wait(10000);
    // Wait leaves the process running on a timeout, so this ends it and collects it; after a
    // normal end it does nothing. A second call, as from the destructor, returns -1 at the top.
    printer_.Kill();
    return status;
}
