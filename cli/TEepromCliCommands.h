#pragma once

#include "commands/ResultCode.h"

struct TCliContext;

// The EEPROM items from the terminal; their rows are in TCliCommands.cpp.
//   market write | market check
//   usbid write SERIAL | usbid read
//   headid write ID | headid read
//   eeprom backup | eeprom restore | eeprom save FILE
// A command that ran but did not do what was asked (a wrong market, a save that ended without
// a file) returns CliNothingDone, so the program exits with its failure status.
class TEepromCliCommands {
public:
    static constexpr ResultCode CliNothingDone = 0;

    static ResultCode Market(TCliContext& context);
    static ResultCode UsbId(TCliContext& context);
    static ResultCode HeadId(TCliContext& context);
    static ResultCode Eeprom(TCliContext& context);
};
