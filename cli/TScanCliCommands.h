#pragma once

#include "cli/TCliCommand.h"

// Reading a printed sheet from a scan file or a SANE scanner, and the scanners SANE finds.
struct TScanCliCommands {
    static TCliCommand ReadSheet();
    static TCliCommand Scanners();
};
