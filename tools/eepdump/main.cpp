// eepdump: prints a saved EEPROM dump (*.eep, 1024 bytes) or an EEPROM backup file
// (bkupdata.eep, 60 bytes) by the printer's address map.

#include <iostream>
#include <string>
#include <vector>

#include "platform/options/TCommandLine.h"
#include "platform/paths/TRegularFile.h"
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
