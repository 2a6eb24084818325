// vprinter-capture: prints a capture file of the virtual printer (vprinter --capture) readably.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/paths/TRegularFile.h"
#include "tools/capture/TCaptureParser.h"
#include "tools/capture/TCaptureReport.h"

namespace {

// A capture of a long run is some megabytes; this is no capture.
constexpr std::size_t MaxCaptureBytes = std::size_t{1} << 30;

const char* Usage =
    "Usage: vprinter-capture [--summary] FILE\n"
    "Prints every link operation of the capture FILE on one line with its time (seconds of the\n"
    "printer's clock from the start of the capture), arguments and outcome; the data the\n"
    "printer took as a hex dump with what it made of it (lines beginning with \"=\").\n"
    "--summary leaves the hex dumps out.\n";

}  // namespace

int main(int argc, char** argv) {
    bool withData = true;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (arg == "--summary") {
            withData = false;
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "vprinter-capture: unknown option \"%s\".\n%s", arg.c_str(),
                         Usage);
            return 2;
        } else if (path.empty()) {
            path = arg;
        } else {
            std::fprintf(stderr, "vprinter-capture: one file at a time.\n%s", Usage);
            return 2;
        }
    }
    if (path.empty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    std::string why;
    if (TRegularFile::Check(path, MaxCaptureBytes, why) != TFileReadResult::Ok) {
        std::fprintf(stderr, "vprinter-capture: cannot read %s.\n", why.c_str());
        return 1;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "vprinter-capture: cannot open %s: %s\n", path.c_str(),
                     std::strerror(errno));
        return 1;
    }
    TCaptureReport report(withData);
    std::string line;
    size_t number = 0;
    int status = 0;
    while (std::getline(in, line)) {
        ++number;
        TCaptureRecord record;
        std::string error;
        if (!TCaptureParser::ParseLine(line, record, error) ||
            (number == 1) != (record.kind == TCaptureRecord::TKind::Magic)) {
            if (number == 1) {
                std::fprintf(stderr, "vprinter-capture: %s is not a capture file.\n", path.c_str());
                return 1;
            }
            std::fprintf(stderr, "vprinter-capture: line %zu: %s; skipped.\n", number,
                         error.empty() ? "the magic line again" : error.c_str());
            status = 1;
            continue;
        }
        for (const std::string& out : report.Add(record)) {
            std::printf("%s\n", out.c_str());
        }
    }
    for (const std::string& out : report.End()) {
        std::printf("%s\n", out.c_str());
    }
    if (number == 0) {
        std::fprintf(stderr, "vprinter-capture: %s is empty.\n", path.c_str());
        return 1;
    }
    return status;
}
