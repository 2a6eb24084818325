// svcadjust-cli: the adjustment program's workflows from a terminal.

#include <unistd.h>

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
    return program.Run(args);
}
