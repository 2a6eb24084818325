#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "commands/ResultCode.h"

class TAdjustFrame;
class TCliView;

// What a command gets to work with: the frame (the front end of every workflow, with the
// printer modules), the terminal view and its arguments.
struct TCliContext {
    TAdjustFrame& frame;
    TCliView& view;
    const std::vector<std::string>& args;
    std::ostream& out;
    std::ostream& err;
    // A command that finds its arguments wrong says why here and returns; the program then
    // exits with the usage status instead of a result code.
    std::string usageError;
    // A command whose outcome the result code cannot tell sets its exit status here
    // (read-sheet: 3 when some items could not be read).
    int exitStatus = -1;

    ResultCode Usage(const std::string& why) {
        usageError = why;
        return ResultOk;
    }
};

// One subcommand of svcadjust-cli.
struct TCliCommand {
    const char* name;
    const char* arguments;  // synopsis of its arguments, "" for none
    const char* summary;
    int minArgs;
    int maxArgs;
    bool needsPrinter;  // runs after the connect sequence, and lets go of the printer after
    // Null only for "ports", which the program serves itself.
    std::function<ResultCode(TCliContext&)> run;
};

// Every command, in the order --help lists them. Each workflow adds its row in
// TCliCommands.cpp.
const std::vector<TCliCommand>& CliCommands();
