#pragma once

#include <string>
#include <vector>

// The terminal side of the control messages: `vprinter --port NAME --control COMMAND ...`
// talks to the printer that serves NAME, the way its panel buttons would.
class TControlClient {
public:
    // Runs one command; messages go to stdout/stderr. Returns the exit status.
    static int Run(const std::string& port, const std::vector<std::string>& command);
    static const char* Usage();
};
