#pragma once

#include <string>

#include "vprinter/TPrinterSnapshot.h"

// The state file of a virtual printer: a short text file, written atomically (temporary
// file, then rename). Format: docs/virtual-printer.md.
class TPrinterStateFile {
public:
    static bool Save(const std::string& path, const TPrinterSnapshot& snapshot, std::string& error);
    // False with a message (naming the line) when the file is missing, damaged or of the
    // wrong model; snapshot is then untouched.
    static bool Load(const std::string& path, TPrinterModel expected, TPrinterSnapshot& snapshot,
                     std::string& error);
    static std::string Format(const TPrinterSnapshot& snapshot);
    static bool Parse(const std::string& text, TPrinterModel expected, TPrinterSnapshot& snapshot,
                      std::string& error);
};
