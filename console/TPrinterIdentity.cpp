/*
 * Reads each identity straight from the EEPROM and gives up at the first failed read or check, so
 * a partial identity is never returned.
 */
#include "console/TPrinterIdentity.h"

#include "workflows/eeprom/THeadIdCode.h"
#include "workflows/eeprom/TUsbIdCode.h"
#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"

std::string TPrinterIdentity::ReadUsbId() {
    std::string id;
    // Runs through every address between the two fields as one block. The counter is an int, so
    // stepping past the last address cannot wrap.
    for (int address = Eeprom::UsbIdSerial.first; address <= Eeprom::UsbIdTime.last; ++address) {
        uint8_t byte = 0;
        if (Eeprom::ReadByte(static_cast<uint8_t>(address), byte) != ResultOk ||
            !TUsbIdCode::IsIdCharacter(static_cast<char>(byte))) {
            return {};
        }
        id += static_cast<char>(byte);
    }
    return id;
}

std::string TPrinterIdentity::ReadHeadId() {
    THeadIdCode::TStored stored{};
    if (Eeprom::ReadBytes(THeadIdCode::Addresses, stored) != ResultOk ||
        !THeadIdCode::IsValidStored(stored)) {
        return {};
    }
    return THeadIdCode::Rebuild(stored);
}
