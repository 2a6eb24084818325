// vprinter-capture: prints a capture file of the virtual printer (vprinter --capture) readably.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/options/TCommandLine.h"
#include "platform/paths/TRegularFile.h"
#include "tools/capture/TCaptureParser.h"
#include "tools/capture/TCaptureReport.h"

namespace {

// A capture of a long run is some megabytes; this is no capture.
constexpr std::size_t MaxCaptureBytes = std::size_t{1} << 30;

}  // namespace

// Report lines go to stdout and complaints to stderr. The exit status is 1 when the file cannot be
// read, is empty or is no capture, and also when any later line was skipped, even though the rest
// was printed.
int main(int argc, char** argv) {
    TCommandLine commandLine(
        "vprinter-capture",
        "Prints every link operation of the capture FILE (made by vprinter --capture) on one\n"
        "line with its time (seconds of the printer's clock from the start of the capture),\n"
        "arguments and outcome; the data the printer took as a hex dump with what it made of\n"
        "it (lines beginning with \"=\").");
    bool summary = false;
    std::string path;
    commandLine.App().add_flag("--summary", summary, "leave the hex dumps out");
    commandLine.App().add_option("FILE", path, "the capture file")->required();
    // This status lives only inside the if; the one declared further down is a separate variable.
    if (int status = 0; !commandLine.Parse(argc, argv, status)) {
        return status;
    }
    const bool withData = !summary;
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
    // Counts skipped lines too, so the numbers in the messages match the file.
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
    // With no line read, the check of the first line never ran, so an empty file has to be caught
    // here.
    if (number == 0) {
        std::fprintf(stderr, "vprinter-capture: %s is empty.\n", path.c_str());
        return 1;
    }
    return status;
}
