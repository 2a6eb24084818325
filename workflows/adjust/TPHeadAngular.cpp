/*
 * Checks typed text against -3..3 and sends it as a signed byte, or reads that byte back as text.
 */
#include "workflows/adjust/TPHeadAngular.h"

#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "commands/TPFactory.h"
#include "patterns/DecimalInput.h"

TPHeadAngular::TPHeadAngular(TPFactory& factory) : factory_(factory) {}

ResultCode TPHeadAngular::HeadAngularWrite(const std::string& text) {
    const int value = DecimalOr(text, NotANumber);
    if (value < ValueMin || value > ValueMax) {
        // Nothing here sets this back to 0, so the kind has a meaning just together with
        // ResultHeadAngularInput.
        errorKind_ = 1;
        return ResultHeadAngularInput;
    }
    return factory_.SetHeadAngular(static_cast<int8_t>(value));
}

ResultCode TPHeadAngular::HeadAngularRead(std::string& text) {
    int8_t value = 0;
    if (const ResultCode r = Eeprom::ReadSigned(Eeprom::HeadAngular, value); r != ResultOk) {
        // On failure text keeps what the caller had in it.
        return r;
    }
    text = std::to_string(value);
    return ResultOk;
}
