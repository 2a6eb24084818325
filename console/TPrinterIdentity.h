#pragma once

#include <string>

// Who the printer says it is, read from its EEPROM without a word in the status area: the
// start of a repair session needs it, and a printer that does not answer, or holds no valid
// identity, must not look like a failed workflow.
class TPrinterIdentity {
public:
    // The 18 USB ID characters, or empty when a read fails or a byte is not a letter or digit.
    static std::string ReadUsbId();
    // The 15 head ID characters with their check character, or empty when a read fails or the
    // stored bytes make no head ID.
    static std::string ReadHeadId();
};
