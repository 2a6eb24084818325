#pragma once

#include <string>
#include <vector>

#include "commands/ResultCode.h"

struct TCliContext;

// The maintenance items, the APG check and the CR motor heat protection from the terminal;
// their rows are in TCliCommands.cpp.
//   head-cleaning | ink-charge
//   waste-ink read | waste-ink reset
//   exchange
//   apg-check
//   cr-offset --replaced PART[,PART...]   PART: main-board ps-board cr-motor cr-guide-shaft
class TMaintenanceCliCommands {
public:
    static ResultCode HeadCleaning(TCliContext& context);
    static ResultCode InkCharge(TCliContext& context);
    static ResultCode WasteInk(TCliContext& context);
    static ResultCode Exchange(TCliContext& context);
    static ResultCode ApgCheck(TCliContext& context);
    static ResultCode CrOffset(TCliContext& context);
    // The parts --replaced names.
    static std::vector<std::string> PartNames();
};
