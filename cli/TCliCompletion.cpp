/*
 * Works out what the shell can offer for the word being typed, by reading the words before it from
 * left to right. Candidates walks the program's options, finds the command's row, walks that
 * command's words, and returns as soon as it knows which place the last word fills. The helpers
 * gather the words for that place from the parser, the catalogue, the port list or the row.
 * Matching then keeps those that begin with what was typed and tells through files whether file
 * names fit too.
 */
#include "cli/TCliCompletion.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "catalogue/TModelCatalogue.h"
#include "cli/TCliCommand.h"
#include "platform/ports/TPortCodes.h"
#include "platform/ports/TPortList.h"

namespace {

using TWords = std::vector<std::string>;

// A lone "-" is too short to be an option, while "--" counts as one, so callers must test for "--"
// after this call.
bool IsOption(const std::string& word) {
    // "-3" is a value (head-angular write -3), not an option.
    return word.size() > 1 && word[0] == '-' &&
           std::isdigit(static_cast<unsigned char>(word[1])) == 0;
}

// The program's option named so, or null.
const CLI::Option* GlobalOption(const CLI::App& global, const std::string& name) {
    for (const CLI::Option* option : global.get_options()) {
        if (option->check_name(name)) {
            return option;
        }
    }
    return nullptr;
}

bool GlobalTakesValue(const CLI::App& global, const std::string& name) {
    // A flag has a type size too; only the count of values it expects tells it apart.
    const CLI::Option* option = GlobalOption(global, name);
    return option != nullptr && option->get_expected_max() > 0;
}

TWords GlobalValues(const std::string& name) {
    TWords words;
    if (name == "--model") {
        for (const TModelRow& row : TModelCatalogue::Rows()) {
            words.emplace_back(row.key);
        }
    } else if (name == "--port") {
        TWords names;
        // If the ports cannot be read, words stays empty and nothing is offered.
        if (TPortList::Enumerate(names)) {
            words = TPortCodes::ListedPortNames(names);
        }
    }
    return words;
}

const TCliOption* RowOption(const TCliCommand& command, const std::string& name) {
    for (const TCliOption& option : command.options) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

TWords RowValues(const TCliOption& option) {
    return option.choices != nullptr ? option.choices() : TWords{};
}

// The words of "--name=value" completion: each value with its "--name=" before it.
TWords Prefixed(const std::string& prefix, const TWords& values) {
    TWords words;
    for (const std::string& value : values) {
        // FileChoice stays bare: Matching finds it by equality, and a prefix would turn it into an
        // ordinary word.
        words.push_back(value == FileChoice ? value : prefix + value);
    }
    return words;
}

// A value list such as "main-board,cr-motor": the last part is the one completed.
TWords ListValues(const std::string& current, const TWords& values) {
    // For "main-board,cr" the part "main-board," goes before each value, giving
    // "main-board,cr-motor", which still begins with the whole typed word as Matching requires.
    const std::size_t comma = current.rfind(',');
    return comma == std::string::npos ? values : Prefixed(current.substr(0, comma + 1), values);
}

// Sets files but does not clear it, so Candidates does that first. An empty current matches every
// word.
TWords Matching(const TWords& words, const std::string& current, bool& files) {
    TWords matching;
    for (const std::string& word : words) {
        if (word == FileChoice) {
            files = true;
        } else if (word.rfind(current, 0) == 0) {
            matching.push_back(word);
        }
    }
    return matching;
}

}  // namespace

TWords TCliCompletion::Candidates(const CLI::App& global, const TWords& words, bool& files) {
    files = false;
    const std::string current = words.empty() ? std::string() : words.back();
    const TWords before(words.begin(), words.end() - (words.empty() ? 0 : 1));
    const std::size_t equals = current.find('=');
    const bool assignment = IsOption(current) && equals != std::string::npos;
    const std::string optionName = assignment ? current.substr(0, equals) : std::string();
    const std::string value = assignment ? current.substr(equals + 1) : std::string();

    // The program's options up to the command.
    std::size_t at = 0;
    // With "--model" alone before the word, at goes from 0 to 2, past the one word there; with
    // "--model t500" it stops at 2, the end, and a command is due.
    while (at < before.size() && IsOption(before[at])) {
        if (before[at] == "--") {
            ++at;
            break;
        }
        const bool separateValue =
            before[at].find('=') == std::string::npos && GlobalTakesValue(global, before[at]);
        at += separateValue ? 2 : 1;
    }
    if (at > before.size()) {  // the word completed is the value of the last option
        return Matching(GlobalValues(before.back()), current, files);
    }
    if (at == before.size()) {
        if (assignment && GlobalTakesValue(global, optionName)) {
            return Matching(Prefixed(optionName + "=", GlobalValues(optionName)), current, files);
        }
        TWords names;
        if (IsOption(current)) {
            for (const CLI::Option* option : global.get_options()) {
                // An option with an empty group is hidden from the parser's help, so it is not
                // offered here either.
                if (!option->get_group().empty()) {
                    for (const std::string& name : option->get_lnames()) {
                        names.push_back("--" + name);
                    }
                }
            }
        } else {
            for (const TCliCommand& command : CliCommands()) {
                names.emplace_back(command.name);
            }
        }
        return Matching(names, current, files);
    }

    const auto row = std::find_if(CliCommands().begin(), CliCommands().end(),
                                  [&](const TCliCommand& c) { return before[at] == c.name; });
    if (row == CliCommands().end()) {
        return {};
    }
    TWords operands;
    bool onlyOperands = false;
    for (std::size_t i = at + 1; i < before.size(); ++i) {
        const std::string& word = before[i];
        if (onlyOperands || !IsOption(word)) {
            operands.push_back(word);
        } else if (word == "--") {
            onlyOperands = true;
        } else if (const TCliOption* option = RowOption(*row, word);
                   option != nullptr && option->value != nullptr) {
            // The option is the last word before the current one, so the current word is its
            // value. Otherwise the value is stepped over, or it would be passed to row->words as
            // an operand.
            if (i + 1 == before.size()) {
                return Matching(ListValues(current, RowValues(*option)), current, files);
            }
            ++i;
        }
    }
    // An unknown option before the "=" ends with no words instead of falling through to the
    // operands.
    if (!onlyOperands && assignment) {
        const TCliOption* option = RowOption(*row, optionName);
        return option == nullptr
                   ? TWords{}
                   : Matching(Prefixed(optionName + "=", ListValues(value, RowValues(*option))),
                              current, files);
    }
    if (!onlyOperands && IsOption(current)) {
        TWords names;
        for (const TCliOption& option : row->options) {
            names.emplace_back(option.name);
        }
        names.emplace_back("--help");
        return Matching(names, current, files);
    }
    // For "print bid --kind pg-" and an empty last word, operands is just "bid". A row without a
    // words function offers nothing.
    return row->words ? Matching(row->words(operands), current, files) : TWords{};
}
