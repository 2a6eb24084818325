// eepdump: prints a saved EEPROM dump (*.eep, 1024 bytes) or an EEPROM backup file
// (bkupdata.eep, 60 bytes) by the printer's address map.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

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
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "eepdump: cannot open " << path << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    // One byte more than the largest file it takes is enough to refuse anything bigger.
    std::vector<uint8_t> bytes;
    char c = 0;
    errno = 0;
    while (bytes.size() <= TEepromDumpFile::Size && file.get(c)) {
        bytes.push_back(static_cast<uint8_t>(c));
    }
    const int readError = errno;
    if (file.bad()) {
        std::cerr << "eepdump: cannot read " << path
                  << (readError != 0 ? std::string(": ") + std::strerror(readError) : "") << "\n";
        return 1;
    }
    TEepromReport report;
    std::string why;
    if (!TEepromReport::FromFile(bytes, report, why)) {
        if (bytes.size() > TEepromDumpFile::Size) {
            why = "the file is larger than " + std::to_string(TEepromDumpFile::Size) +
                  " bytes; an EEPROM dump has 1024 and a backup file 60";
        }
        std::cerr << "eepdump: " << path << " refused: " << why << "\n";
        return 1;
    }
    std::cout << (json ? report.Json() : report.Text());
    return 0;
}
