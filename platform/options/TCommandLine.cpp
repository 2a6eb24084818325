/*
 * Wraps a CLI11 parser so that its exceptions become a return value and an exit code. The
 * constructor installs the formatter, the help flag and the version flag; options added through
 * App() must be in place before Parse runs. Parse prints help and version on standard output and
 * hands other parse errors to Usage, which writes to standard error.
 */
#include "platform/options/TCommandLine.h"

#include <iostream>
#include <memory>
#include <sstream>

namespace {

// CLI11's help puts the description above the usage line; help2man takes the first line for
// the synopsis, so the usage comes first. Value types are left out: each option's text says
// what it takes.
class THelpFormatter : public CLI::Formatter {
public:
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override {
        // Sub mode is the help of a subcommand shown inside its parent's, so it gets no usage line
        // of its own.
        if (mode == CLI::AppFormatMode::Sub) {
            return make_expanded(app);
        }
        std::stringstream out;
        out << make_usage(app, name);
        const std::string description = app->get_description();
        if (!description.empty()) {
            out << description << "\n";
        }
        out << make_positionals(app) << make_groups(app, mode) << make_subcommands(app, mode)
            << make_footer(app);
        return out.str();
    }
};

}  // namespace

TCommandLine::TCommandLine(const std::string& program, const std::string& description)
    : program_(program), app_(description, program) {
    auto formatter = std::make_shared<THelpFormatter>();
    formatter->column_width(30);
    // An empty label drops the word CLI11 would print beside a required option.
    formatter->label("REQUIRED", "");
    app_.formatter(formatter);
    app_.set_help_flag("-h,--help", "show this help on standard output and exit");
    app_.set_version_flag("--version", VersionText(program), "show the version and exit");
    app_.get_formatter()->label("TEXT", "");
}

bool TCommandLine::Parse(int argc, char** argv, int& exitCode) {
    try {
        // CallForHelp and CallForVersion derive from ParseError, so their handlers must stand
        // before the general one; otherwise --help would end as a usage error with exit 2.
        app_.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app_.help();
        exitCode = 0;
        return false;
    } catch (const CLI::CallForVersion&) {
        std::cout << VersionText(program_) << "\n";
        exitCode = 0;
        return false;
    } catch (const CLI::ParseError& e) {
        exitCode = Usage(e.what());
        return false;
    }
    return true;
}

int TCommandLine::Usage(const std::string& message) const {
    std::cerr << program_ << ": " << message << "\n"
              << "Try \"" << program_ << " --help\" for the usage.\n";
    return ExitUsage;
}

std::string TCommandLine::VersionText(const std::string& program) {
    return program + " (svcadjust) " + SVC_VERSION;
}
