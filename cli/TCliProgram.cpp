/*
 * Runs one svcadjust-cli call from its arguments to its exit status. Run first answers completion
 * requests, then parses the program's options, finds the command and checks its words, so a wrong
 * command line ends before a port is touched. A command that needs no printer goes to RunCommand
 * or ListPorts at once; for the others Run also resolves the model and port, opens the service
 * record and connects. RunCommand then executes the row's function, closes the connection and
 * turns what the view, the context and the result code say into a message and an exit status.
 */
#include "cli/TCliProgram.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "catalogue/TModelCatalogue.h"
#include "cli/TCliCommand.h"
#include "cli/TCliCommandLine.h"
#include "cli/TCliCompletion.h"
#include "cli/TCliView.h"
#include "console/TAdjustFrame.h"
#include "console/TConnectSequence.h"
#include "platform/options/TCommandLine.h"
#include "platform/ports/TPortCodes.h"
#include "platform/ports/TPortDirectory.h"
#include "platform/ports/TPortList.h"
#include "record/TRecordOpener.h"

namespace {

// Returns a pointer into CliCommands(), which Run uses until the command is done, so that list
// must outlive the call.
const TCliCommand* FindCommand(const std::string& name) {
    for (const TCliCommand& command : CliCommands()) {
        if (name == command.name) {
            return &command;
        }
    }
    return nullptr;
}

// The models' keys: "t500|t510", or with the last one joined by " or ": "t500 or t510".
std::string ModelKeys(const std::string& last) {
    std::string keys;
    const auto& models = TModelCatalogue::Rows();
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (i > 0) {
            // The last gap gets the caller's joiner; the earlier ones get "|" if that is the
            // joiner and a comma otherwise. Three keys a, b and c give "a|b|c" with "|" and "a, b
            // or c" with " or ".
            keys += i + 1 == models.size() ? last : last == "|" ? "|" : ", ";
        }
        keys += models[i].key;
    }
    return keys;
}

// False means the ports could not be read, and listed is left as it was; a machine without listed
// ports gives true and an empty list.
bool ListedPorts(std::vector<std::string>& listed) {
    std::vector<std::string> names;
    if (!TPortList::Enumerate(names)) {
        return false;
    }
    listed = TPortCodes::ListedPortNames(names);
    return true;
}

}  // namespace

// The streams are held by reference and must outlive this object. terminal is a pointer so that it
// can be null when nobody can be asked.
TCliProgram::TCliProgram(std::ostream& out, std::ostream& err, std::istream* terminal,
                         TClock& clock)
    : out_(out), err_(err), terminal_(terminal), clock_(clock) {}

// The options before the command; the command's own words are left in remaining().
struct TCliProgram::TGlobalOptions {
    // The constructor binds these members to the parser, which writes into them while parsing. One
    // whose option is not given keeps its initial value, so an empty model or port is how Run sees
    // that it is missing.
    std::string model;
    std::string port;
    bool yes = false;
    CLI::App app{"", "svcadjust-cli"};

    TGlobalOptions() {
        // Makes the parser stop at the first word it does not know and leave that word and the
        // rest alone. Without it, a command's own options such as "--kind" would be rejected here.
        app.prefix_command();
        app.set_help_flag("-h,--help", "show this help on standard output and exit");
        app.set_version_flag("--version", TCommandLine::VersionText("svcadjust-cli"),
                             "show the version and exit");
        app.add_option("--model", model, "the printer model: " + ModelKeys(" or "))
            ->type_name("MODEL");
        app.add_option("--port", port, "the printer's port (see \"ports\")")->type_name("NAME");
        app.add_flag("-y,--yes", yes, "answer OK/Yes to every question");
    }
};

std::string TCliProgram::Usage() {
    // A fresh set of options, used just for its help text, so the usage does not depend on what
    // was parsed.
    TGlobalOptions options;
    std::string text =
        "Usage: svcadjust-cli --model " + ModelKeys("|") +
        " --port NAME [--yes] COMMAND [ARGS]\n"
        "   or: svcadjust-cli [OPTIONS] COMMAND [ARGS]\n"
        "Connects to the printer on port NAME the way the boot window does, then runs COMMAND\n"
        "(ports and the service record's commands need no printer).\n"
        "\n"
        "What a command exists to show goes to standard output (the status report, the\n"
        "NAME=VALUE lines of a read, the port list, the history and its JSON); busy and done\n"
        "messages, questions, warnings and errors to standard error, progress percentages\n"
        "only when that is a terminal. Questions are asked on the terminal; --yes answers\n"
        "OK/Yes to all of them, and without a terminal the safe answer (Cancel/No) is given;\n"
        "a question answered Cancel before anything was done says \"Cancelled: nothing was\n"
        "written.\" and fails the command. A prompt to do something at the printer (pull out\n"
        "the cartridges, put on or take off the jig, reload the paper, switch off) stops the\n"
        "command before it goes on when nobody is at the terminal to do it; --yes answers it\n"
        "OK for a person who has done it, and the same prompt coming " +
        std::to_string(TCliView::UnattendedPromptLimit) +
        " times in a row\n(the printer says it is still not done) stops the command too.\n"
        "Exit status: 0 success, 1 failure, cancelled or stopped (the result code is shown),\n"
        "2 wrong command line. \"svcadjust-cli COMMAND --help\" shows what COMMAND takes.\n"
        "\nOptions:\n";
    // The options' lines as the parser prints them, without its usage line and heading.
    const std::string generated = options.app.help();
    // The heading with its line break is 9 characters, hence the 9 below. If the parser's help had
    // no such heading, the options' lines would be left out and the rest still printed.
    const std::size_t at = generated.find("Options:\n");
    if (at != std::string::npos) {
        text += generated.substr(at + 9);
    }
    text += "\nCommands:\n";
    for (const TCliCommand& command : CliCommands()) {
        // A head of 7 characters is padded to 24 columns and one of 30 to 32, so a long head
        // pushes its summary to the right instead of being cut.
        std::string head = std::string("  ") + command.name;
        if (command.arguments[0] != '\0') {
            head += std::string(" ") + command.arguments;
        }
        // Two spaces at least between a command and what it does, as help2man reads it.
        head.resize(std::max<size_t>(head.size() + 2, 24), ' ');
        text += head + command.summary + "\n";
    }
    return text;
}

// Writes sign and magnitude, so -5 gives "-0x0005" and 26 gives "0x001A". Printed directly as hex,
// a negative int would show as its eight-digit two's complement form.
std::string TCliProgram::CodeText(ResultCode code) {
    char text[16];
    const int value = code;
    std::snprintf(text, sizeof text, "%s0x%04X", value < 0 ? "-" : "",
                  static_cast<unsigned>(value < 0 ? -value : value));
    return text;
}

// With a command the hint names its own help, as in "svcadjust-cli print --help"; without one it
// names the program's.
int TCliProgram::UsageError(const std::string& message, const std::string& command) {
    err_ << "svcadjust-cli: " << message << "\nTry 'svcadjust-cli "
         << (command.empty() ? "" : command + " ") << "--help'.\n";
    return ExitUsage;
}

int TCliProgram::ListPorts() {
    std::vector<std::string> listed;
    if (!ListedPorts(listed)) {
        err_ << "svcadjust-cli: the port list cannot be read.\n";
        return ExitFailed;
    }
    // An empty list gets a note on the error stream but still succeeds; only a list that cannot be
    // read fails.
    if (listed.empty()) {
        err_ << "svcadjust-cli: no printer ports are listed.\n";
    }
    for (size_t i = 0; i < listed.size(); ++i) {
        // The name as the program passes it on, its code, and which printer it reaches.
        std::string name = listed[i];
        std::string code = std::to_string(TPortCodes::PortCode(listed, static_cast<int>(i)));
        // The columns are at least 8 and 6 wide with two spaces after the text: a name of 4
        // characters fills 8, one of 9 fills 11.
        name.resize(std::max<size_t>(name.size() + 2, 8), ' ');
        code.resize(std::max<size_t>(code.size() + 2, 6), ' ');
        out_ << name << code << TPortDirectory::Describe(listed[i]) << "\n";
    }
    return ExitOk;
}

int TCliProgram::Run(const std::vector<std::string>& arguments) {
    TGlobalOptions global;
    // The shell's completion asks here (packaging/completion); not a command a person types.
    if (!arguments.empty() && arguments.front() == "--complete") {
        auto from = arguments.begin() + 1;
        // Drops one "--" that separates the request from the words to complete: "--complete --
        // --model t5" hands on "--model" and "t5". With nothing left, Candidates gets an empty
        // list and treats the current word as empty.
        from += from != arguments.end() && *from == "--" ? 1 : 0;
        bool files = false;
        const std::vector<std::string> candidates = TCliCompletion::Candidates(
            global.app, std::vector<std::string>(from, arguments.end()), files);
        // This line tells the completion script to add file names; it comes before the candidates,
        // which do not contain it because Matching takes it out.
        if (files) {
            out_ << FileChoice << "\n";
        }
        for (const std::string& candidate : candidates) {
            out_ << candidate << "\n";
        }
        return ExitOk;
    }
    // This form of parse takes its words from the back of the vector, so they go in reversed.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        global.app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out_ << Usage();
        return ExitOk;
    } catch (const CLI::CallForVersion&) {
        out_ << TCommandLine::VersionText("svcadjust-cli") << "\n";
        return ExitOk;
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what());
    }
    const std::string& model = global.model;
    const std::string& port = global.port;
    const bool yes = global.yes;
    std::vector<std::string> args = global.app.remaining();
    // A "--" left in front merely ends the program's options; the command is the word after it.
    if (!args.empty() && args.front() == "--") {
        args.erase(args.begin());
    }
    if (args.empty()) {
        return UsageError("no command given.");
    }
    // The parser stops at an option it does not know instead of throwing, so a mistyped "--modle"
    // turns up here in the command's place.
    if (args.front().rfind("-", 0) == 0) {
        return UsageError("unknown option " + args.front() + ".");
    }
    const TCliCommand* command = FindCommand(args.front());
    if (command == nullptr) {
        return UsageError("unknown command " + args.front() + ".");
    }
    std::vector<std::string> commandArgs;
    std::string text;
    const std::vector<std::string> words(args.begin() + 1, args.end());
    // On Help text holds the help to print, on Wrong the error message, and on Run the checked
    // words are in commandArgs.
    switch (TCliCommandLine::Parse(*command, words, commandArgs, text)) {
        case TCliCommandLine::TOutcome::Help:
            out_ << text;
            return ExitOk;
        case TCliCommandLine::TOutcome::Wrong:
            return UsageError(text, command->name);
        case TCliCommandLine::TOutcome::Run:
            break;
    }
    if (!command->needsPrinter) {
        // A row without a run function stands for the port list. That is handled here alone, so a
        // row that needs a printer must have one.
        if (command->run == nullptr) {
            return ListPorts();
        }
        TCliView view(out_, err_, terminal_, yes);
        // The frame works through the view, so the view is declared first and destroyed after it.
        TAdjustFrame frame(view, clock_);
        return RunCommand(*command, frame, view, commandArgs, false);
    }

    const TModelRow* chosen = TModelCatalogue::FindKey(model);
    if (chosen == nullptr) {
        return UsageError(model.empty()
                              ? "--model " + ModelKeys("|") + " is needed."
                              : "unknown model " + model + " (" + ModelKeys(" or ") + ").");
    }
    // The position of the model in the boot window's list, as the boot window hands it on.
    int modelChoice = 0;
    // Compares addresses, so chosen must point into Rows() itself; with a pointer to a copy the
    // loop would run past the end. The second row gives 1.
    while (&TModelCatalogue::Rows()[static_cast<std::size_t>(modelChoice)] != chosen) {
        ++modelChoice;
    }
    if (port.empty()) {
        return UsageError("--port NAME is needed (see 'svcadjust-cli ports').");
    }
    std::vector<std::string> listed;
    if (!ListedPorts(listed)) {
        err_ << "svcadjust-cli: the port list cannot be read.\n";
        return ExitFailed;
    }
    // The name must match a listed one exactly, since its position in the list is what PortCode is
    // asked for.
    const auto found = std::find(listed.begin(), listed.end(), port);
    if (found == listed.end()) {
        return UsageError("port " + port + " is not in the port list (see 'svcadjust-cli ports').");
    }
    const uint16_t portCode =
        TPortCodes::PortCode(listed, static_cast<int>(found - listed.begin()));

    // Each command on a printer is a repair session of its own, as one opening of the window.
    const std::unique_ptr<TServiceRecord> record = TRecordOpener::Open(clock_);
    TCliView view(out_, err_, terminal_, yes);
    TAdjustFrame frame(view, clock_);
    // The frame gets a bare pointer while record keeps the ownership; being declared before the
    // frame, the record is destroyed after it.
    frame.SetRecorder(record.get());
    const TConnectSequence::TOutcome connect = TConnectSequence::Run(modelChoice, portCode);
    // The model index comes from the connection's outcome, not from modelChoice, which is just the
    // position in the list. This has to be set before the command runs, as "print bid" asks the
    // frame for its model.
    frame.SetBootChoice([&connect] { return connect.modelIndex; }, [portCode] { return portCode; });
    // A failed connection leaves before the record session is started and before RunCommand, so no
    // command function runs.
    if (connect.result != ResultOk) {
        view.MessageBox("Error!", connect.errorText, TMsgIcon::Error, TMsgButtons::Ok);
        err_ << "svcadjust-cli: no connection to the printer on " << port << " (result code "
             << CodeText(connect.result) << ").\n";
        return ExitFailed;
    }

    frame.StartRecordSession(true);
    return RunCommand(*command, frame, view, commandArgs, true);
}

// Runs the command and settles the exit status by the first of these that applies: stopped at a
// prompt, stopped after repeated prompts, usage error, the command's own exit status, result code.
// The order matters because a stopped command also tends to bring back a failing result, which
// would hide the real reason.
int TCliProgram::RunCommand(const TCliCommand& command, TAdjustFrame& frame, TCliView& view,
                            const std::vector<std::string>& args, bool connected) {
    // The commands whose result is the status area's text: the status report, and the reads
    // that show their value there. Every other command's lines are messages.
    const std::string name = command.name;
    // "usbid read" counts as a read and "usbid write" does not; "status" needs no such word.
    const bool read = !args.empty() && (args[0] == "read" || args[0] == "check");
    view.SetStreams(name == "status" || (read && (name == "usbid" || name == "headid" ||
                                                  name == "waste-ink" || name == "market")),
                    errorIsTerminal_);
    TCliContext context{frame, view, args, out_, err_, {}};
    bool released = false;
    // As the main window's close: end the channel and close the port (unless the printer was
    // switched off by the command).
    auto release = [&frame, &released] {
        if (!released) {
            released = true;
            frame.FormClose();
        }
    };
    if (connected) {
        // A wait nobody can end from here: letting go of the printer fails its next exchange.
        // The link goes at once, so the workflow's next packet fails; the session stays open
        // until the command is done, so the record can say how far it got.
        view.SetStopHandler([&frame] { frame.LetGoOfPrinter(); });
    }
    const ResultCode result = command.run(context);
    // Entered before release() runs FormClose, while the session this failure belongs to is still
    // open.
    if (view.StoppedAtOnce()) {
        frame.Recorder().Failed(command.name, ResultNotDone,
                                "stopped at the prompt \"" + view.StopPrompt() +
                                    "\": nobody at the terminal could do it");
    }
    if (connected) {
        release();
    }
    // The handler refers to the frame, which in Run is destroyed before the view, so it must not
    // stay behind in the view.
    view.SetStopHandler(nullptr);
    view.Finish();
    if (view.StoppedAtOnce()) {
        err_ << "svcadjust-cli: " << command.name
             << " did not finish: nobody at the terminal could do what the prompt asks at the "
                "printer. Run it at a terminal, or pass --yes once it is done.\n";
        return ExitFailed;
    }
    if (view.Stopped()) {
        err_ << "svcadjust-cli: " << command.name << " did not finish: the same prompt came "
             << TCliView::UnattendedPromptLimit
             << " times and nobody at a terminal can act on it (no terminal, or --yes).\n";
        return ExitFailed;
    }
    // Looked at before the result because a command may report wrong arguments and still return
    // ResultOk, as RunPrint does for bid.
    if (!context.usageError.empty()) {
        return UsageError(context.usageError, command.name);
    }
    // A status of zero or more was chosen by the command and overrides the result code; a negative
    // one leaves the decision to the lines below.
    if (context.exitStatus >= 0) {
        return context.exitStatus;
    }
    // This code carries no detail of its own, so the message points to what was already shown
    // instead of printing a number.
    if (result == ResultNotDone) {
        err_ << "svcadjust-cli: " << command.name << " did not succeed (see above).\n";
        return ExitFailed;
    }
    if (result != ResultOk) {
        err_ << "svcadjust-cli: " << command.name << " failed (result code " << CodeText(result)
             << ").\n";
        return ExitFailed;
    }
    return ExitOk;
}
