#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "commands/ResultCode.h"

class TAdjustFrame;
class TCliView;

// What a command gets to work with: the frame (the front end of every workflow, with the
// printer modules), the terminal view and its arguments: the operands in their order, then each
// option given, as "--name" and its value (a flag, or an option given without its value: the
// name alone).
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

// Completion offers file names where a list of words holds this one.
inline constexpr const char* FileChoice = "@file";

// An option of a subcommand: "--kind" with the name of its value ("typ|pg-"), or a flag (value
// null). choices: the words completion offers for its value (FileChoice: a file name).
// required: the command cannot go on without it, so a command line without it is refused
// before the printer is connected.
struct TCliOption {
    const char* name;
    const char* value;
    const char* help;
    std::vector<std::string> (*choices)() = nullptr;
    bool required = false;
};

// One subcommand of svcadjust-cli: the parser, its --help, the program's --help and the shell
// completion all read this row.
struct TCliCommand {
    const char* name;
    const char* arguments;  // synopsis of its arguments, "" for none
    const char* summary;
    // How many operands (the words that are not options or their values) it takes.
    int minArgs;
    int maxArgs;
    bool needsPrinter;  // runs after the connect sequence, and lets go of the printer after
    // Null only for "ports", which the program serves itself.
    std::function<ResultCode(TCliContext&)> run;
    std::vector<TCliOption> options = {};
    // The words completion offers for the next operand, given the operands before it (a
    // FileChoice among them: file names too); null: none.
    std::function<std::vector<std::string>(const std::vector<std::string>& before)> words = nullptr;
};

// Completion of a row's first operand: these space-separated words.
std::function<std::vector<std::string>(const std::vector<std::string>&)> FirstWordOf(
    const char* words);
// The words of "a b c".
std::vector<std::string> Words(const char* text);
// The value choices of --kind: typ and pg-.
std::vector<std::string> BidKinds();

// Every command, in the order --help lists them. Each workflow adds its row in
// TCliCommands.cpp.
const std::vector<TCliCommand>& CliCommands();
