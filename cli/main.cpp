// svcadjust-cli: the adjustment program's workflows from a terminal.

#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/TCliProgram.h"
#include "platform/time/TClock.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::istream* terminal = isatty(STDIN_FILENO) != 0 ? &std::cin : nullptr;
    TCliProgram program(std::cout, std::cerr, terminal, TSystemClock::Default());
    program.SetErrorIsTerminal(isatty(STDERR_FILENO) != 0);
    // Failures are result codes; should anything still throw, the technician gets a sentence
    // and the failure status, not an abort.
    try {
        return program.Run(args);
    } catch (const std::exception& e) {
        std::cerr << "svcadjust-cli: the command stopped on an unexpected fault (" << e.what()
                  << ").\n";
    } catch (...) {
        std::cerr << "svcadjust-cli: the command stopped on an unexpected fault.\n";
    }
    return TCliProgram::ExitFailed;
}
