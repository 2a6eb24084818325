#include "cli/TCliProgram.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "catalogue/TModelCatalogue.h"
#include "cli/TCliCommand.h"
#include "cli/TCliView.h"
#include "console/TAdjustFrame.h"
#include "console/TConnectSequence.h"
#include "platform/ports/TPortCodes.h"
#include "platform/ports/TPortDirectory.h"
#include "platform/ports/TPortList.h"
#include "record/TRecordOpener.h"

namespace {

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
            keys += i + 1 == models.size() ? last : last == "|" ? "|" : ", ";
        }
        keys += models[i].key;
    }
    return keys;
}

bool ListedPorts(std::vector<std::string>& listed) {
    std::vector<std::string> names;
    if (!TPortList::Enumerate(names)) {
        return false;
    }
    listed = TPortCodes::ListedPortNames(names);
    return true;
}

}  // namespace

TCliProgram::TCliProgram(std::ostream& out, std::ostream& err, std::istream* terminal,
                         TClock& clock)
    : out_(out), err_(err), terminal_(terminal), clock_(clock) {}

std::string TCliProgram::Usage() {
    std::string text =
        "Usage: svcadjust-cli --model " + ModelKeys("|") +
        " --port NAME [--yes] COMMAND [ARGS]\n"
        "       svcadjust-cli ports\n"
        "       svcadjust-cli --help\n"
        "Connects to the printer on port NAME the way the boot window does, then runs COMMAND.\n"
        "Status lines go to standard output, errors to standard error. Questions are asked on\n"
        "the terminal; --yes answers OK/Yes to all of them, and without a terminal the safe\n"
        "answer (Cancel/No) is given; a question answered Cancel before anything was done\n"
        "says \"Cancelled: nothing was written.\" and fails the command. A prompt to do\n"
        "something at the printer (pull out the cartridges, put on or take off the jig,\n"
        "reload the paper, switch off) stops the command before it goes on when nobody is at\n"
        "the terminal to do it; --yes answers it OK for a person who has done it, and the\n"
        "same prompt coming " +
        std::to_string(TCliView::UnattendedPromptLimit) +
        " times in a row (the printer says it is still not done)\n"
        "stops the command too.\n"
        "Exit status: 0 success, 1 failure, cancelled or stopped (the result code is shown),\n"
        "2 wrong command line.\n"
        "\nCommands:\n";
    for (const TCliCommand& command : CliCommands()) {
        std::string head = std::string("  ") + command.name;
        if (command.arguments[0] != '\0') {
            head += std::string(" ") + command.arguments;
        }
        head.resize(std::max<size_t>(head.size() + 1, 24), ' ');
        text += head + command.summary + "\n";
    }
    return text;
}

std::string TCliProgram::CodeText(ResultCode code) {
    char text[16];
    const int value = code;
    std::snprintf(text, sizeof text, "%s0x%04X", value < 0 ? "-" : "",
                  static_cast<unsigned>(value < 0 ? -value : value));
    return text;
}

int TCliProgram::UsageError(const std::string& message) {
    err_ << "svcadjust-cli: " << message << "\nTry 'svcadjust-cli --help'.\n";
    return ExitUsage;
}

int TCliProgram::ListPorts() {
    std::vector<std::string> listed;
    if (!ListedPorts(listed)) {
        err_ << "svcadjust-cli: the port list cannot be read.\n";
        return ExitFailed;
    }
    if (listed.empty()) {
        err_ << "svcadjust-cli: no printer ports are listed.\n";
    }
    for (size_t i = 0; i < listed.size(); ++i) {
        // The name as the program passes it on, its code, and which printer it reaches.
        std::string name = listed[i];
        std::string code = std::to_string(TPortCodes::PortCode(listed, static_cast<int>(i)));
        name.resize(std::max<size_t>(name.size() + 2, 8), ' ');
        code.resize(std::max<size_t>(code.size() + 2, 6), ' ');
        out_ << name << code << TPortDirectory::Describe(listed[i]) << "\n";
    }
    return ExitOk;
}

int TCliProgram::Run(const std::vector<std::string>& args) {
    std::string model;
    std::string port;
    bool yes = false;
    size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out_ << Usage();
            return ExitOk;
        }
        if (arg == "--yes" || arg == "-y") {
            yes = true;
        } else if (arg == "--model" || arg == "--port") {
            if (i + 1 >= args.size()) {
                return UsageError(arg + " needs a value.");
            }
            (arg == "--model" ? model : port) = args[++i];
        } else if (arg.rfind("-", 0) == 0) {
            return UsageError("unknown option " + arg + ".");
        } else {
            break;
        }
    }
    if (i >= args.size()) {
        return UsageError("no command given.");
    }
    const TCliCommand* command = FindCommand(args[i]);
    if (command == nullptr) {
        return UsageError("unknown command " + args[i] + ".");
    }
    const std::vector<std::string> commandArgs(args.begin() + static_cast<long>(i) + 1, args.end());
    const int count = static_cast<int>(commandArgs.size());
    if (count < command->minArgs || count > command->maxArgs) {
        return UsageError(std::string("wrong number of arguments for ") + command->name + ".");
    }
    if (!command->needsPrinter) {
        if (command->run == nullptr) {
            return ListPorts();
        }
        TCliView view(out_, err_, terminal_, yes);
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
    frame.SetRecorder(record.get());
    const TConnectSequence::TOutcome connect = TConnectSequence::Run(modelChoice, portCode);
    frame.SetBootChoice([&connect] { return connect.modelIndex; }, [portCode] { return portCode; });
    if (connect.result != ResultOk) {
        view.MessageBox("Error!", connect.errorText, TMsgIcon::Error, TMsgButtons::Ok);
        err_ << "svcadjust-cli: no connection to the printer on " << port << " (result code "
             << CodeText(connect.result) << ").\n";
        return ExitFailed;
    }

    frame.StartRecordSession(true);
    return RunCommand(*command, frame, view, commandArgs, true);
}

int TCliProgram::RunCommand(const TCliCommand& command, TAdjustFrame& frame, TCliView& view,
                            const std::vector<std::string>& args, bool connected) {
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
    if (view.StoppedAtOnce()) {
        frame.Recorder().Failed(command.name, ResultNotDone,
                                "stopped at the prompt \"" + view.StopPrompt() +
                                    "\": nobody at the terminal could do it");
    }
    if (connected) {
        release();
    }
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
    if (!context.usageError.empty()) {
        return UsageError(context.usageError);
    }
    if (context.exitStatus >= 0) {
        return context.exitStatus;
    }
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
