#include "cli/TCliCommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "cli/TCliCommand.h"

namespace {

constexpr const char* HelpText = "show this help on standard output and exit";

// "  --kind typ|pg-" padded to the help's column.
std::string OptionLine(const std::string& head, const std::string& help) {
    std::string line = "  " + head;
    line.resize(std::max<std::size_t>(line.size() + 2, 26), ' ');
    return line + help + "\n";
}

}  // namespace

TCliCommandLine::TOutcome TCliCommandLine::Parse(const TCliCommand& command,
                                                 const std::vector<std::string>& words,
                                                 std::vector<std::string>& args,
                                                 std::string& text) {
    args.clear();
    text.clear();
    CLI::App app{command.summary, std::string("svcadjust-cli ") + command.name};
    app.set_help_flag("-h,--help", HelpText);
    // Unknown options are said below in the program's words.
    app.allow_extras();
    const std::size_t count = command.options.size();
    std::vector<std::vector<std::string>> values(count);
    std::vector<int> flags(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const TCliOption& option = command.options[i];
        if (option.value == nullptr) {
            app.add_flag(option.name, flags[i], option.help);
        } else {
            // An option given without its value reaches the command, which says what it needs.
            app.add_option(option.name, values[i], option.help)
                ->expected(0, 1)
                ->allow_extra_args(false)
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
        }
    }
    std::vector<std::string> operands;
    app.add_option("operands", operands);

    // The words after "--" are operands whatever they look like; CLI11 is not given them, as it
    // does not keep to that inside a subcommand once an operand has been read.
    const auto dashes = std::find(words.begin(), words.end(), "--");
    // "--name=" is the empty value, as getopt has it; CLI11 would take the next word instead.
    std::vector<int> emptyGiven(count, 0);
    std::vector<std::string> reversed;
    for (auto word = std::make_reverse_iterator(dashes); word != words.rend(); ++word) {
        const auto option = std::find_if(
            command.options.begin(), command.options.end(), [&word](const TCliOption& o) {
                return o.value != nullptr && *word == std::string(o.name) + "=";
            });
        if (option == command.options.end()) {
            reversed.push_back(*word);
        } else {
            ++emptyGiven[static_cast<std::size_t>(option - command.options.begin())];
        }
    }
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        text = Help(command);
        return TOutcome::Help;
    } catch (const CLI::ParseError& e) {
        text = std::string(command.name) + ": " + e.what() + ".";
        return TOutcome::Wrong;
    }
    for (const std::string& extra : app.remaining()) {
        text = "unknown option " + extra + " for " + command.name + ".";
        return TOutcome::Wrong;
    }
    if (dashes != words.end()) {
        operands.insert(operands.end(), dashes + 1, words.end());
    }
    for (std::size_t i = 0; i < count; ++i) {
        values[i].insert(values[i].end(), static_cast<std::size_t>(emptyGiven[i]), "");
    }
    for (std::size_t i = 0; i < count; ++i) {
        const TCliOption& option = command.options[i];
        if (option.required && values[i].empty() && flags[i] == 0) {
            text = std::string(command.name) + " needs " + option.name +
                   (option.value != nullptr ? std::string(" ") + option.value : "") + ".";
            return TOutcome::Wrong;
        }
    }
    const int given = static_cast<int>(operands.size());
    if (given < command.minArgs || given > command.maxArgs) {
        text = std::string("wrong number of arguments for ") + command.name + ".";
        return TOutcome::Wrong;
    }
    // An option without its value goes last, where the command finds nothing after it and
    // says what it needs; before another option it would take that one's name as its value.
    const TCliOption* valueless = nullptr;
    args = operands;
    for (std::size_t i = 0; i < count; ++i) {
        const TCliOption& option = command.options[i];
        if (flags[i] > 0) {
            args.emplace_back(option.name);
        }
        for (const std::string& value : values[i]) {
            if (value.empty()) {
                if (valueless != nullptr) {
                    text = std::string(valueless->name) + " needs " + valueless->value + ".";
                    return TOutcome::Wrong;
                }
                valueless = &option;
                continue;
            }
            args.emplace_back(option.name);
            args.push_back(value);
        }
    }
    if (valueless != nullptr) {
        args.emplace_back(valueless->name);
    }
    return TOutcome::Run;
}

std::string TCliCommandLine::Help(const TCliCommand& command) {
    std::string text = "Usage: svcadjust-cli ";
    if (command.needsPrinter) {
        text += "--model MODEL --port NAME [--yes] ";
    }
    text += command.name;
    if (command.arguments[0] != '\0') {
        text += std::string(" ") + command.arguments;
    }
    text += std::string("\n") + command.summary + "\n";
    if (command.needsPrinter) {
        text += "MODEL, NAME and --yes as in \"svcadjust-cli --help\".\n";
    }
    text += "\nOptions:\n";
    for (const TCliOption& option : command.options) {
        std::string head = option.name;
        if (option.value != nullptr) {
            head += std::string(" ") + option.value;
        }
        text += OptionLine(head, option.help);
    }
    text += OptionLine("-h, --help", HelpText);
    return text;
}
