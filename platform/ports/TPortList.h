#pragma once

#include <string>
#include <vector>

// The port list: the names of the ports whose printers can be reached, built-in virtual
// printers included. See docs/link-protocol.md for how a name maps
// to a printer.
class TPortList {
public:
    // Fills names in no particular order. Returns false, leaving names as they were, when the
    // list cannot be read at all.
    static bool Enumerate(std::vector<std::string>& names);
};
