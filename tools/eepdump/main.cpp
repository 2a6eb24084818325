// eepdump: prints a saved EEPROM dump (*.eep, 1024 bytes) or an EEPROM backup file
// (bkupdata.eep, 60 bytes) by the printer's address map.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/options/TCommandLine.h"
#include "tools/eepdump/TEepromReport.h"

int main(int argc, char** argv) {
    TCommandLine line("eepdump",
                      "Prints an EEPROM dump (1024 bytes, *.eep) or an EEPROM backup file\n"
                      "(bkupdata.eep, 60 bytes) value by value, by the printer's address map,\n"
                      "and the bytes no value covers.");
    bool json = false;
    std::string path;
    line.App().add_flag("--json", json,
                        "print JSON in place of the table (schema in docs/json-output.md)");
    line.App().add_option("FILE", path, "the dump or backup file")->required();
    if (int status = 0; !line.Parse(argc, argv, status)) {
        return status;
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
