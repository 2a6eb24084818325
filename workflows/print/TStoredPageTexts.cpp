#include "workflows/print/TStoredPageTexts.h"

#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "commands/TCountingPass.h"
#include "workflows/eeprom/TPHeadID.h"
#include "workflows/eeprom/TPUsbId.h"

ResultCode TStoredPageTexts::ReadCounterText(std::string& text) {
    uint8_t low = 0;
    uint8_t high = 0;
    ResultCode r = Eeprom::ReadByte(Eeprom::WasteCounterLow, low);
    if (r == ResultOk) {
        r = Eeprom::ReadByte(Eeprom::WasteCounterHigh, high);
    }
    if (r == ResultOk) {
        text = std::to_string(Eeprom::ToWord(high, low));
    }
    return r;
}

// A counting pass reads nothing from the printer, and the identities' zeros make no valid ID:
// an empty text fills the same fixed-width field.
ResultCode TStoredPageTexts::ReadHeadIdText(std::string& text) {
    if (TCountingPass::Active()) {
        text.clear();
        return ResultOk;
    }
    return headId_.Read(text);
}

ResultCode TStoredPageTexts::ReadUsbIdText(std::string& text) {
    if (TCountingPass::Active()) {
        text.clear();
        return ResultOk;
    }
    return usbId_.Read(text);
}
