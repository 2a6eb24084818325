/*
 * Stores the USB ID as two runs, the checked serial and then a time code from the clock, and reads
 * it back byte by byte as one text. Refused input goes through Refuse, which keeps the kind for
 * GetErrorKind; EEPROM failures are returned as they come.
 */
#include "workflows/eeprom/TPUsbId.h"

#include <span>

#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "platform/time/TClock.h"
#include "workflows/eeprom/TUsbIdCode.h"

namespace {

std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

TPUsbId::TPUsbId(TClock& clock) : clock_(clock) {}

ResultCode TPUsbId::Refuse(int16_t kind) {
    ErrorKind = kind;
    return ResultUsbIdInput;
}

ResultCode TPUsbId::Write(const std::string& serial, std::string& timeCode) {
    const int16_t kind = TUsbIdCode::CheckSerial(serial);
    if (kind != 0) {
        return Refuse(kind);
    }
    ResultCode r = Eeprom::WriteRun(Eeprom::UsbIdSerial.first, Bytes(serial));
    if (r != ResultOk) {
        return r;
    }
    // Taken after the serial is in, as close to the moment of the write as it gets.
    const std::string code = TUsbIdCode::TimeCode(clock_.LocalTime());
    // If this run fails, the new serial already stands beside the earlier time code, and timeCode
    // is left untouched.
    r = Eeprom::WriteRun(Eeprom::UsbIdTime.first, Bytes(code));
    if (r == ResultOk) {
        timeCode = code;
    }
    return r;
}

ResultCode TPUsbId::Read(std::string& id) {
    std::string text;
    // One loop covers both ranges, which relies on the time code following the serial without a
    // gap.
    for (int address = Eeprom::UsbIdSerial.first; address <= Eeprom::UsbIdTime.last; ++address) {
        uint8_t byte = 0;
        const ResultCode r = Eeprom::ReadByte(static_cast<uint8_t>(address), byte);
        if (r != ResultOk) {
            return r;
        }
        if (!TUsbIdCode::IsIdCharacter(static_cast<char>(byte))) {
            return Refuse(TUsbIdCode::KindStored);
        }
        text += static_cast<char>(byte);
    }
    id = text;
    return ResultOk;
}
