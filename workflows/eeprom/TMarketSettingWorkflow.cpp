/*
 * Writes the market bytes for the model selected in the front end and restarts the printer; a
 * separate check reads two of those bytes back and compares them with the catalogue row. Both
 * entry points begin with StartBusy and report later EEPROM or link failures through
 * HandleResultCode. A model without a catalogue row is no error: the write then covers just the
 * common bytes, and the check shows the model name without judging the market. The verdict of the
 * check stays in marketRight_.
 */
#include "workflows/eeprom/TMarketSettingWorkflow.h"

#include "catalogue/TranslatableText.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogue/TComposedText.h"
#include "catalogue/TModelCatalogue.h"
#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/portsel.h"
#include "workflows/TWorkflowFrontEnd.h"

using namespace Eeprom;

namespace {

// Pads to two upper-case digits, so 10 gives "0x0A"; four characters and the terminator fit the
// buffer.
std::string Hex(uint8_t byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

}  // namespace

TMarketSettingWorkflow::TMarketSettingWorkflow(TWorkflowFrontEnd& frontEnd) : frontEnd_(frontEnd) {}

// The return value tells the caller whether to go on, and r holds the code to return if not.
bool TMarketSettingWorkflow::StartBusy(const char* text, ResultCode& r) {
    r = frontEnd_.ShowStatus(StatusBusyAfterWait, text);
    if (r == ResultPrinterError) {
        r = frontEnd_.ShowStatus(StatusBusy, text);
    }
    if (r != ResultOk) {
        frontEnd_.HandleResultCode(r);
        return false;
    }
    return true;
}

ResultCode TMarketSettingWorkflow::DefaultSetOKBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "Market setting");
    ResultCode r = ResultOk;
    if (!StartBusy(SVC_TRANSLATE_NOOP("Status", "Writing now..."), r)) {
        return r;
    }
    // The second write of 0x30 is part of the sequence the printer expects; keep the order.
    const std::array<uint8_t, 4> commonAddresses = {MarketCommonB, MarketCommonA, MarketCommonB,
                                                    MarketCommonC};
    // Paired with commonAddresses by position (B, A, B again, C), so the two arrays must change
    // together.
    const std::array<uint8_t, 4> commonValues = {MarketCommonBValue, MarketCommonAValue,
                                                 MarketCommonBValue, MarketCommonCValue};
    r = WriteBytes(commonAddresses, commonValues);
    const TModelRow* model = TModelCatalogue::Find(frontEnd_.ModelIndex());
    if (r == ResultOk && model != nullptr) {
        // Written one after the other, so a failure at MarketCode leaves the new Destination
        // beside the earlier market code.
        r = WriteByte(Destination, model->destination);
        if (r == ResultOk) {
            r = WriteByte(MarketCode, model->marketCode);
        }
    }
    if (r != ResultOk) {
        frontEnd_.HandleResultCode(r);
        return r;
    }
    frontEnd_.Recorder().Written("Market",
                                 model != nullptr ? model->marketName : "common market bytes only");
    frontEnd_.ShowStatus(
        StatusDone,
        SVC_TRANSLATE_NOOP("Status", "The specific EEPROM data has been written properly."));
    frontEnd_.Ask(TPromptId::RestartPrinter);
    uint8_t flag = 0;
    // The market bytes are written and recorded by now, so a failing reset returns an error
    // although the data is in place.
    r = FromLink(LinkReset(&flag));
    if (r != ResultOk) {
        frontEnd_.HandleResultCode(r);
        return r;
    }
    frontEnd_.ShowStatus(
        StatusNewLine,
        SVC_TRANSLATE_NOOP("Status", "Click the [Check] button after printer initialization."));
    return ResultOk;
}

ResultCode TMarketSettingWorkflow::DestCheckBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "Market check");
    // Cleared before anything can fail, so a check that stops early does not leave the verdict of
    // an earlier one standing.
    marketRight_ = false;
    ResultCode r = ResultOk;
    if (!StartBusy(SVC_TRANSLATE_NOOP("Status", "Reading now..."), r)) {
        return r;
    }
    const TModelRow* model = TModelCatalogue::Find(frontEnd_.ModelIndex());
    const bool known = model != nullptr;
    uint8_t destination = 0;
    uint8_t market = 0;
    if (known) {
        r = ReadByte(Destination, destination);
        if (r == ResultOk) {
            r = ReadByte(MarketCode, market);
        }
        if (r != ResultOk) {
            frontEnd_.HandleResultCode(r);
            return r;
        }
    }
    std::array<char, 30> name{};
    r = FromLink(PortGetModelName(name.data()));
    if (r != ResultOk) {
        frontEnd_.HandleResultCode(r);
        return r;
    }
    // Forces an end inside the array, so at most 29 characters count even if the link filled all
    // 30; strnlen then cuts at the first zero.
    name.back() = '\0';
    const std::string modelName(name.data(), strnlen(name.data(), name.size()));

    const char* nameLine = SVC_TRANSLATE_NOOP("Status", "The present model name is ");
    if (known) {
        // Both bytes must match. One right byte of two still counts as wrong, and the record then
        // shows both values as read.
        marketRight_ = destination == model->destination && market == model->marketCode;
        frontEnd_.Recorder().Read("Market", marketRight_ ? std::string(model->marketName)
                                                         : "wrong (0x6E = " + Hex(destination) +
                                                               ", 0x5B = " + Hex(market) + ")");
        if (marketRight_) {
            frontEnd_.ShowStatus(StatusDone, SVC_TRANSLATE_NOOP("Status", "The market is "));
            frontEnd_.ShowStatus(StatusAppend, TComposedText::Compose("%1.", {model->marketName}));
        } else {
            frontEnd_.ShowStatus(
                StatusError,
                SVC_TRANSLATE_NOOP("Status", "The present market setting value is wrong."));
            frontEnd_.ShowStatus(
                StatusNewLine,
                SVC_TRANSLATE_NOOP(
                    "Status",
                    "Click the [OK] button to write the market setting value in EEPROM."));
        }
        frontEnd_.ShowStatus(StatusNewLine, nameLine);
    } else {
        // No market line: the name line itself ends the busy state, or the window stays locked.
        frontEnd_.ShowStatus(StatusDone, nameLine);
    }
    frontEnd_.ShowStatus(StatusAppend, modelName + ".");
    frontEnd_.Recorder().Read("Model name", modelName);
    return ResultOk;
}
