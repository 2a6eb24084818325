#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "commands/ResultCode.h"

class TAdjustFrame;
class TCliView;
class TClock;
struct TCliCommand;

// svcadjust-cli: the main window's workflows from a terminal.
//   svcadjust-cli --model t500|t510 --port NAME [--yes] COMMAND [ARGS]
// Exit status: 0 on success, 1 when the connection or the command failed (the result code is
// shown in hex), 2 for a wrong command line.
class TCliProgram {
public:
    static constexpr int ExitOk = 0;
    static constexpr int ExitFailed = 1;
    static constexpr int ExitUsage = 2;

    // terminal: where prompts are answered; null when standard input is not a terminal.
    TCliProgram(std::ostream& out, std::ostream& err, std::istream* terminal, TClock& clock);

    int Run(const std::vector<std::string>& args);
    // Progress percentages are shown only on a terminal.
    void SetErrorIsTerminal(bool terminal) { errorIsTerminal_ = terminal; }

    static std::string Usage();
    // "0x1100", "-0x3000": how the terminal names a result code.
    static std::string CodeText(ResultCode code);

private:
    struct TGlobalOptions;
    // command: the subcommand whose words are wrong, whose --help the message points to.
    int UsageError(const std::string& message, const std::string& command = "");
    int ListPorts();
    // Runs a command and turns its result into the exit status; connected: the printer is let
    // go of afterwards.
    int RunCommand(const TCliCommand& command, TAdjustFrame& frame, TCliView& view,
                   const std::vector<std::string>& args, bool connected);

    std::ostream& out_;
    std::ostream& err_;
    std::istream* terminal_;
    TClock& clock_;
    bool errorIsTerminal_ = false;
};
