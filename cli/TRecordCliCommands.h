#pragma once

#include "cli/TCliCommand.h"

// The service record from a terminal: "history" lists repair sessions and their entries (as
// text or JSON), "report" writes the service report of a session or a printer. Neither needs a
// printer.
class TRecordCliCommands {
public:
    static TCliCommand History();
    static TCliCommand Report();
    static TCliCommand Stats();
    static TCliCommand Record();
};
