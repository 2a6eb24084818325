#pragma once

#include <string>
#include <vector>

struct TCliCommand;

// A subcommand's words through CLI11, as its row declares them: its options (--opt value or
// --opt=value, in any order), its operands, "--" before operands that start with a dash, and
// --help. What the command gets are the operands in their order, then each option given as
// "--name" and its value (the name alone for a flag, or for an option given without a value:
// the command says what it needs).
class TCliCommandLine {
public:
    enum class TOutcome {
        Run,    // args hold the command's words
        Help,   // text holds the command's help
        Wrong,  // text says what is wrong
    };

    // words: what follows the command's name on the command line.
    static TOutcome Parse(const TCliCommand& command, const std::vector<std::string>& words,
                          std::vector<std::string>& args, std::string& text);
    // "Usage: svcadjust-cli ... COMMAND ARGUMENTS", what it does, and its options.
    static std::string Help(const TCliCommand& command);
};
