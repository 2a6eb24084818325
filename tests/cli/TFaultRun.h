#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "vprinter/TFactoryImage.h"
#include "vprinter/TPrinterModel.h"

class TVirtualPrinter;

// How the printer fails the one link request it is told to fail.
enum class TFaultKind {
    None,
    LinkError,  // answers 0x2000 with link error 0x36 (the frame refused)
    Silence,    // says nothing: the host runs into its bound
    HangUp,     // drops the connection instead of answering
};

const char* FaultKindName(TFaultKind kind);

// One link request as the printer saw it.
struct TSeenCall {
    uint8_t type = 0;
    std::vector<uint8_t> request;
    uint16_t result = 1;
    bool answered = true;
    bool operator==(const TSeenCall&) const = default;
};

// One svcadjust-cli command line run in process against a fresh in-process printer on the
// manual clock, its call number `failAt` (1 = the first link request of the run) failed as
// `kind`.
struct TFaultRunSetup {
    TPrinterModel model = TPrinterModel::T500;
    std::vector<std::string> args;  // the whole command line
    // Called on the printer before the run (EEPROM contents, switches).
    std::function<void(TVirtualPrinter&)> prepare;
    // What the technician does at the printer when a prompt with this text appears (switch it
    // off, load paper), each time it appears.
    std::vector<std::pair<std::string, std::function<void(TVirtualPrinter&)>>> promptActions;
    // The line that says the work is done: the outcome tells how many calls had been made when
    // it first appeared on standard output.
    std::string doneText;
    TFaultKind kind = TFaultKind::None;
    std::size_t failAt = 0;
    // A silent printer ends the host's wait at once, with the timeout its bound would give;
    // false: the host sits out its bound (PortSetTimeouts) in real time.
    bool cutSilence = true;
    // A wait that goes on longer than this on the manual clock is taken for a hang: the printer
    // is then switched off so the run ends, and the outcome says so.
    int64_t hangBoundMs = 600000;
};

struct TFaultRunOutcome {
    int exitStatus = -1;
    std::string out;
    std::string err;
    // Both streams: a command's done message is on standard error, a read's result on output.
    std::string Shown() const { return out + err; }
    std::vector<TSeenCall> calls;
    // The EEPROM before the first call ([0]) and after each call ([i] after call i).
    std::vector<TEepromImage> eepromAfter;
    TEepromImage eepromAtEnd{};
    uint64_t pagesPrinted = 0;
    std::size_t callsAtDone = static_cast<std::size_t>(-1);  // never said
    int64_t clockMs = 0;                                     // manual time the run took
    bool hung = false;
};

TFaultRunOutcome RunWithFault(const TFaultRunSetup& setup);
