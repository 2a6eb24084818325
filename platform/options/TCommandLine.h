#pragma once

#include <string>

#include <CLI/CLI.hpp>

// The command line of a terminal program without Qt, the same way in each: CLI11 with the
// usage first and the description after it (as help2man reads a --help), --help on standard
// output with exit 0, --version, --opt=value, "--" before operands, and a wrong command line
// said on standard error with exit 2.
class TCommandLine {
public:
    static constexpr int ExitUsage = 2;

    // program: its name; description: paragraphs shown after the usage line.
    TCommandLine(const std::string& program, const std::string& description);

    CLI::App& App() { return app_; }
    const std::string& Program() const { return program_; }

    // true when the program goes on; false with exitCode set (0 after --help or --version,
    // ExitUsage after a wrong command line, said on standard error).
    bool Parse(int argc, char** argv, int& exitCode);
    // A wrong command line found after parsing (two operands that exclude each other, ...):
    // said like a parser's error; returns ExitUsage.
    int Usage(const std::string& message) const;

    // "eepdump (svcadjust) 1.1"
    static std::string VersionText(const std::string& program);

private:
    std::string program_;
    CLI::App app_;
};
