/*
 * Ties the head ID code to the EEPROM: text is checked and coded before the first byte is written,
 * and bytes read are checked before they become text. ErrorKind is not reset on success, so it
 * counts only after ResultHeadIdInput.
 */
#include "workflows/eeprom/TPHeadID.h"

#include "commands/EepromAccess.h"
#include "workflows/eeprom/THeadIdCode.h"

ResultCode TPHeadID::Write(const std::string& text) {
    THeadIdCode::TStored stored{};
    const int16_t kind = THeadIdCode::Check(text, stored);
    if (kind != 0) {
        ErrorKind = kind;
        return ResultHeadIdInput;
    }
    return Eeprom::WriteBytes(THeadIdCode::Addresses, stored);
}

ResultCode TPHeadID::Read(std::string& text) {
    THeadIdCode::TStored stored{};
    const ResultCode r = Eeprom::ReadBytes(THeadIdCode::Addresses, stored);
    if (r != ResultOk) {
        return r;
    }
    if (!THeadIdCode::IsValidStored(stored)) {
        ErrorKind = THeadIdCode::KindInvalidStored;
        return ResultHeadIdInput;
    }
    text = THeadIdCode::Rebuild(stored);
    return ResultOk;
}
