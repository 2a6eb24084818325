#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Port names of the boot window's list and the codes PortOpen takes for them: the one place
// that converts a port name to its code (the port directory, the boot window and the terminal
// all ask here).
class TPortCodes {
public:
    // Only printer ports named "USB...", "QXUSB..." or "LPT..." (case-sensitive) are offered.
    static bool IsListedPortName(const std::string& name);

    // The names worth offering, in the order the boot window's sorted list shows them.
    static std::vector<std::string> ListedPortNames(const std::vector<std::string>& names);

    // The code of names[index]: the number after "USB" plus 1024, or after "LPT" plus 1151
    // (first ":" ignored, leading digits only, 0 when there are none), low 16 bits. 0 for an
    // empty list, an index outside it, or a list holding a name with neither "USB" nor "LPT".
    //
    // The name table is as long as the list, not a fixed 140 entries: a machine with more
    // ports cannot overflow it, and port 141 and later convert like any other.
    static uint16_t PortCode(const std::vector<std::string>& names, int index);

    // The code of one name; false when it carries neither "USB" nor "LPT".
    static bool CodeOf(const std::string& name, uint16_t& code);
};
