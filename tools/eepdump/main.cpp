// eepdump: prints a saved EEPROM dump (*.eep, 1024 bytes) or an EEPROM backup file
// (bkupdata.eep, 60 bytes) by the printer's address map.

#include <iostream>
#include <string>
#include <vector>

#include "platform/paths/TRegularFile.h"
#include "tools/eepdump/TEepromReport.h"

namespace {

int Usage() {
    std::cerr << "usage: eepdump [--json] FILE\n"
                 "Prints an EEPROM dump (1024 bytes) or an EEPROM backup file (60 bytes) by the "
                 "address map.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--json") {
            json = true;
        } else if (arg == "-h" || arg == "--help") {
            Usage();
            return 0;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            std::cerr << "eepdump: unknown option " << arg << "\n";
            return Usage();
        } else if (path.empty()) {
            path = arg;
        } else {
            return Usage();
        }
    }
    if (path.empty()) {
        return Usage();
    }
    // A folder, a pipe, a device or anything larger than a dump is refused before it is read.
    std::vector<uint8_t> bytes;
    std::string reason;
    switch (TRegularFile::Read(path, TEepromDumpFile::Size, bytes, reason)) {
        case TFileReadResult::Ok:
            break;
        case TFileReadResult::Missing:
            std::cerr << "eepdump: cannot open " << reason << "\n";
            return 1;
        case TFileReadResult::Refused:
            std::cerr << "eepdump: refused: " << reason
                      << " (an EEPROM dump has 1024 bytes and a backup file 60)\n";
            return 1;
    }
    TEepromReport report;
    std::string why;
    if (!TEepromReport::FromFile(bytes, report, why)) {
        std::cerr << "eepdump: " << path << " refused: " << why << "\n";
        return 1;
    }
    std::cout << (json ? report.Json() : report.Text());
    return 0;
}
