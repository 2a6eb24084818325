#include <ostream>

#include "cli/TCliCommand.h"
#include "cli/TCliPrintCommand.h"
#include "cli/TEepromCliCommands.h"
#include "cli/TRecordCliCommands.h"
#include "console/TAdjustFrame.h"

namespace {

// Get Status: the state message and, for a ready printer, the ink levels.
ResultCode RunStatus(TCliContext& context) {
    return context.frame.GetStatusBtnClick();
}

}  // namespace

const std::vector<TCliCommand>& CliCommands() {
    // "ports" is served by the program itself: it needs neither a model nor a printer.
    static const std::vector<TCliCommand> commands = {
        {"ports", "", "list the printer ports and their port codes", 0, 0, false, nullptr},
        {"status", "", "Get Status: the printer's state and, when it is ready, its ink levels", 0,
         0, true, RunStatus},
        {"market", "write|check",
         "write the model's market data and restart the printer, or check market and model", 1, 1,
         true, TEepromCliCommands::Market},
        {"usbid", "write SERIAL|read", "write the USB ID (serial and time code), or read it", 1, 2,
         true, TEepromCliCommands::UsbId},
        {"headid", "write ID|read", "write the 15-character head ID, or read it back", 1, 2, true,
         TEepromCliCommands::HeadId},
        {"eeprom", "backup | restore | save FILE",
         "backup or restore: EEPROM data copy through the backup file; save FILE: all EEPROM "
         "data to FILE (replacing a FILE needs a yes)",
         1, 2, true, TEepromCliCommands::Eeprom},
        PrintCliCommand(),
        TRecordCliCommands::History(),
        TRecordCliCommands::Report(),
    };
    return commands;
}
