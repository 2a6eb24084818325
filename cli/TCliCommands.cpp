/*
 * Builds the table of subcommands that the parser, the help and the shell completion read, and the
 * functions that supply completion words. A row joins the command's texts and operand limits to
 * the function that runs it; some rows are written out here and others come from the classes that
 * implement them. The completion functions get the operands typed so far and return the candidates
 * for the next one, an empty list meaning no suggestion. Item and edge names come from the
 * catalogues, so completion offers the names the commands compare against.
 */
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TPwEdgeCatalogue.h"
#include "cli/TAdjustmentCliCommands.h"
#include "cli/TCliCommand.h"
#include "cli/TCliPrintCommand.h"
#include "cli/TEepromCliCommands.h"
#include "cli/TMaintenanceCliCommands.h"
#include "cli/TRecordCliCommands.h"
#include "cli/TScanCliCommands.h"
#include "console/TAdjustFrame.h"

namespace {

// read or write, then one ITEM=VALUE per Bi-D item.
int BidMaxArgs() {
    // The extra one is the word read or write itself. --kind and its value do not count, because
    // the limits apply to operands only.
    return static_cast<int>(TBidCatalogue::Rows().size()) + 1;
}

// After "write": NAME= for each of the names.
std::vector<std::string> Assignments(const std::vector<std::string>& before,
                                     const std::vector<std::string>& names) {
    std::vector<std::string> words;
    // With no operand yet, the command's first word is still to be chosen, so the names are not
    // offered.
    if (before.empty()) {
        return Words("read write");
    }
    // A read takes no names, so after "read" the list stays empty. Only the first operand is
    // looked at, which means that names already given are offered again.
    if (before.front() == "write") {
        for (const std::string& name : names) {
            // The trailing '=' leaves just the value to type, as in "right=".
            words.push_back(name + "=");
        }
    }
    return words;
}

// The chosen kind is not known here, since only operands are passed in. The names of the whole
// catalogue are offered, and the command refuses one that its kind does not have.
std::vector<std::string> BidWords(const std::vector<std::string>& before) {
    std::vector<std::string> names;
    for (const TBidItemRow& row : TBidCatalogue::Rows()) {
        names.emplace_back(row.name);
    }
    return Assignments(before, names);
}

std::vector<std::string> PwWords(const std::vector<std::string>& before) {
    std::vector<std::string> names;
    for (const TPwEdgeRow& edge : TPwEdgeCatalogue::Rows()) {
        names.emplace_back(edge.name);
    }
    return Assignments(before, names);
}

// Only save takes a second operand, a file name, so backup and restore are followed by no
// suggestion.
std::vector<std::string> EepromWords(const std::vector<std::string>& before) {
    if (before.empty()) {
        return Words("backup restore save");
    }
    return before.size() == 1 && before.front() == "save" ? Words(FileChoice)
                                                          : std::vector<std::string>{};
}

// Get Status: the state message and, for a ready printer, the ink levels.
ResultCode RunStatus(TCliContext& context) {
    // The frame does the work and shows the outcome; the command only passes the result code on.
    return context.frame.GetStatusBtnClick();
}

}  // namespace

std::vector<std::string> Words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    // Extraction skips any run of white space, so double blanks give no empty words and an empty
    // text gives an empty list.
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

std::function<std::vector<std::string>(const std::vector<std::string>&)> FirstWordOf(
    const char* words) {
    // The lambda keeps the pointer, not a copy of the text. The words must therefore outlive the
    // table, as the string literals passed in the rows do.
    return [words](const std::vector<std::string>& before) {
        return before.empty() ? Words(words) : std::vector<std::string>{};
    };
}

std::vector<std::string> BidKinds() {
    // These must stay the same two words that the bid command accepts after --kind.
    return Words("typ pg-");
}

// The table is built on the first call and kept for the rest of the program, so references to its
// rows stay valid. The fields are given by position and must follow the order in TCliCommand;
// those left off at the end mean no options and no completion. The two numbers are the least and
// most operands: pw-sensor's 5 is "write" plus four edges. They only bound the count, so
// "first-dot read 5" passes them and is refused by the command itself. The closing true in the
// --replaced option makes it required, which lets the parser refuse cr-offset without it.
const std::vector<TCliCommand>& CliCommands() {
    // "ports" is served by the program itself: it needs neither a model nor a printer.
    static const std::vector<TCliCommand> commands = {
        {"ports", "", "list the printer ports and their port codes", 0, 0, false, nullptr},
        {"status", "", "Get Status: the printer's state and, when it is ready, its ink levels", 0,
         0, true, RunStatus},
        {"market",
         "write|check",
         "write the model's market data and restart the printer, or check market and model",
         1,
         1,
         true,
         TEepromCliCommands::Market,
         {},
         FirstWordOf("write check")},
        {"usbid",
         "write SERIAL|read",
         "write the USB ID (serial and time code), or read it",
         1,
         2,
         true,
         TEepromCliCommands::UsbId,
         {},
         FirstWordOf("write read")},
        {"headid",
         "write ID|read",
         "write the 15-character head ID, or read it back",
         1,
         2,
         true,
         TEepromCliCommands::HeadId,
         {},
         FirstWordOf("write read")},
        {"eeprom",
         "backup | restore | save FILE",
         "backup or restore: EEPROM data copy through the backup file; save FILE: all EEPROM "
         "data to FILE (replacing a FILE needs a yes)",
         1,
         2,
         true,
         TEepromCliCommands::Eeprom,
         {},
         EepromWords},
        PrintCliCommand(),
        {"head-angular",
         "read|write VALUE",
         "read the head angular value, or write VALUE (-3, 0 or 3)",
         1,
         2,
         true,
         TAdjustmentCliCommands::HeadAngular,
         {},
         FirstWordOf("read write")},
        {"bid",
         "read|write [--kind typ|pg-] [ITEM=VALUE ...]",
         "read the Bi-D values of a kind (default typ), or write ITEM=VALUE (-35 to 35)",
         1,
         BidMaxArgs(),
         true,
         TAdjustmentCliCommands::Bid,
         {{"--kind", "typ|pg-", "the Bi-D kind (default typ)", BidKinds}},
         BidWords},
        {"pw-sensor",
         "read|write EDGE=VALUE ...",
         "read the PW sensor values, or write right/left (-8 to 19), top/bottom (-10 to 10)",
         1,
         5,
         true,
         TAdjustmentCliCommands::PwSensor,
         {},
         PwWords},
        {"first-dot",
         "read|write VALUE",
         "read the first dot value, or write VALUE (1/1440 inch)",
         1,
         2,
         true,
         TAdjustmentCliCommands::FirstDot,
         {},
         FirstWordOf("read write")},
        {"top-margin",
         "read|write VALUE",
         "read the top margin value, or write VALUE (1/720 inch)",
         1,
         2,
         true,
         TAdjustmentCliCommands::TopMargin,
         {},
         FirstWordOf("read write")},
        {"head-cleaning", "", "head cleaning (about 41 seconds)", 0, 0, true,
         TMaintenanceCliCommands::HeadCleaning},
        {"ink-charge", "", "ink charge (about 70 seconds)", 0, 0, true,
         TMaintenanceCliCommands::InkCharge},
        {"waste-ink",
         "read|reset",
         "read the waste ink pad counter with its limit and usage rate, or reset it",
         1,
         1,
         true,
         TMaintenanceCliCommands::WasteInk,
         {},
         FirstWordOf("read reset")},
        {"exchange", "",
         "transportation liquid exchange, delivery reset and guided power-off of the printer", 0, 0,
         true, TMaintenanceCliCommands::Exchange},
        {"apg-check", "", "move the platen gap through its four positions", 0, 0, true,
         TMaintenanceCliCommands::ApgCheck},
        {"cr-offset",
         "--replaced PART[,PART...]",
         "CR motor heat protection offset; PART: main-board ps-board cr-motor cr-guide-shaft",
         0,
         0,
         true,
         TMaintenanceCliCommands::CrOffset,
         {{"--replaced", "PART[,PART...]", "the parts replaced", TMaintenanceCliCommands::PartNames,
           true}}},
        TScanCliCommands::ReadSheet(),
        TScanCliCommands::Scanners(),
        TRecordCliCommands::History(),
        TRecordCliCommands::Report(),
        TRecordCliCommands::Stats(),
        TRecordCliCommands::Record(),
    };
    return commands;
}
