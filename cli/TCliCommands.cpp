#include <ostream>

#include "catalogue/TBidCatalogue.h"
#include "cli/TAdjustmentCliCommands.h"
#include "cli/TCliCommand.h"
#include "cli/TCliPrintCommand.h"
#include "cli/TEepromCliCommands.h"
#include "cli/TMaintenanceCliCommands.h"
#include "cli/TRecordCliCommands.h"
#include "cli/TScanCliCommands.h"
#include "console/TAdjustFrame.h"

namespace {

// write, --kind, its value and one ITEM=VALUE per Bi-D item.
int BidMaxArgs() {
    return static_cast<int>(TBidCatalogue::Rows().size()) + 3;
}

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
        {"head-angular", "read|write VALUE",
         "read the head angular value, or write VALUE (-3, 0 or 3)", 1, 2, true,
         TAdjustmentCliCommands::HeadAngular},
        {"bid", "read|write [--kind typ|pg-] [ITEM=VALUE ...]",
         "read the Bi-D values of a kind (default typ), or write ITEM=VALUE (-35 to 35)", 1,
         BidMaxArgs(), true, TAdjustmentCliCommands::Bid},
        {"pw-sensor", "read|write EDGE=VALUE ...",
         "read the PW sensor values, or write right/left (-8 to 19), top/bottom (-10 to 10)", 1, 5,
         true, TAdjustmentCliCommands::PwSensor},
        {"first-dot", "read|write VALUE", "read the first dot value, or write VALUE (1/1440 inch)",
         1, 2, true, TAdjustmentCliCommands::FirstDot},
        {"top-margin", "read|write VALUE", "read the top margin value, or write VALUE (1/720 inch)",
         1, 2, true, TAdjustmentCliCommands::TopMargin},
        {"head-cleaning", "", "head cleaning (about 41 seconds)", 0, 0, true,
         TMaintenanceCliCommands::HeadCleaning},
        {"ink-charge", "", "ink charge (about 70 seconds)", 0, 0, true,
         TMaintenanceCliCommands::InkCharge},
        {"waste-ink", "read|reset",
         "read the waste ink pad counter with its limit and usage rate, or reset it", 1, 1, true,
         TMaintenanceCliCommands::WasteInk},
        {"exchange", "",
         "transportation liquid exchange, delivery reset and guided power-off of the printer", 0, 0,
         true, TMaintenanceCliCommands::Exchange},
        {"apg-check", "", "move the platen gap through its four positions", 0, 0, true,
         TMaintenanceCliCommands::ApgCheck},
        {"cr-offset", "--replaced PART[,PART...]",
         "CR motor heat protection offset; PART: main-board ps-board cr-motor cr-guide-shaft", 2, 2,
         true, TMaintenanceCliCommands::CrOffset},
        TScanCliCommands::ReadSheet(),
        TScanCliCommands::Scanners(),
        TRecordCliCommands::History(),
        TRecordCliCommands::Report(),
        TRecordCliCommands::Stats(),
        TRecordCliCommands::Record(),
    };
    return commands;
}
