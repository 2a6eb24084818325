/*
 * Takes a typed position through the range check, the printer write and the closing step, and
 * reads a stored position back as a number. Both directions start with a busy message, and a
 * result other than ResultOk from it stops them before a value is sent or read. The position picks
 * the command or address, the texts and the name in the service record, while the flow is the same
 * for both. The print and feed methods hand straight over to TPrintWorkflows.
 */
#include "workflows/adjust/TMarginWorkflow.h"

#include "catalogue/TranslatableText.h"

#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "commands/TPFactory.h"
#include "patterns/DecimalInput.h"
#include "workflows/TWorkflowFrontEnd.h"
#include "workflows/adjust/AdjustSteps.h"
#include "workflows/print/TPrintWorkflows.h"

namespace {

struct TTexts {
    const char* range;
    const char* written;
    const char* read;
};

const TTexts& Texts(TMarginWorkflow::TPosition position) {
    static const TTexts firstDot = {
        SVC_TRANSLATE_NOOP("Status", "A range of input value is -56 to 56."),
        SVC_TRANSLATE_NOOP("Status", "The first dot adjustment value has been written properly."),
        SVC_TRANSLATE_NOOP("Status", "The first dot adjustment value has been read properly.")};
    static const TTexts topMargin = {
        SVC_TRANSLATE_NOOP("Status", "A range of input value is -128 to 127."),
        SVC_TRANSLATE_NOOP("Status", "The top margin adjustment value has been written properly."),
        SVC_TRANSLATE_NOOP("Status", "The top margin adjustment value has been read properly.")};
    // A position other than FirstDot gets the top margin texts, so a third enumerator would need
    // its own case here and in the other conditionals on the position.
    return position == TMarginWorkflow::TPosition::FirstDot ? firstDot : topMargin;
}

}  // namespace

TMarginWorkflow::TMarginWorkflow(TWorkflowFrontEnd& frontEnd, TPFactory& factory,
                                 TPrintWorkflows& prints)
    : frontEnd_(frontEnd), factory_(factory), prints_(prints) {}

const char* TMarginWorkflow::RecordItem(TPosition position) {
    return position == TPosition::FirstDot ? SVC_TRANSLATE_NOOP("Dialogs", "First dot")
                                           : SVC_TRANSLATE_NOOP("Dialogs", "Top margin");
}

ResultCode TMarginWorkflow::Write(TPosition position, const std::string& text) {
    TRecordScope scope(frontEnd_.Recorder(), std::string(RecordItem(position)) + " input");
    const TTexts& texts = Texts(position);
    // Text that is no number becomes 300, which the range check turns away, so one test covers
    // both kinds of bad input. -128 and 127 themselves pass.
    const int value = DecimalOr(text, NotANumber);
    if (value < PositionMin || value > PositionMax) {
        frontEnd_.ShowStatus(StatusError, texts.range);
        frontEnd_.Recorder().Failed(scope.Name(), InputRefused, texts.range);
        return InputRefused;
    }
    ResultCode r =
        frontEnd_.ShowStatus(StatusBusyAfterWait, SVC_TRANSLATE_NOOP("Status", "Writing now..."));
    if (r == ResultOk) {
        // The range check is what makes this narrowing lossless: 127 stays 127, while 128 would
        // turn into -128.
        const auto stored = static_cast<int8_t>(value);
        r = position == TPosition::FirstDot
                ? factory_.SetLandMargin(stored)
                : factory_.SetEepromByte(Eeprom::TopMargin, Eeprom::FromSigned(stored));
    }
    if (r == ResultOk) {
        // Runs after a successful write; an earlier failure skips it and reaches the one Reported
        // check below with its own code.
        r = factory_.FinishAdjustmentWrite();
    }
    if (Reported(frontEnd_, r)) {
        return r;
    }
    frontEnd_.Recorder().Written(RecordItem(position), std::to_string(value));
    return frontEnd_.ShowStatus(StatusDoneAfterWait, texts.written);
}

ResultCode TMarginWorkflow::Read(TPosition position, int& value,
                                 const std::function<void(int)>& shown) {
    TRecordScope scope(frontEnd_.Recorder(), std::string(RecordItem(position)) + " read");
    ResultCode r =
        frontEnd_.ShowStatus(StatusBusyAfterWait, SVC_TRANSLATE_NOOP("Status", "Reading now..."));
    int8_t stored = 0;
    if (r == ResultOk) {
        r = Eeprom::ReadSigned(
            position == TPosition::FirstDot ? Eeprom::FirstDot : Eeprom::TopMargin, stored);
    }
    if (Reported(frontEnd_, r)) {
        return r;
    }
    // Assigned after the error check, so a failed read leaves the caller's value as it was.
    value = stored;
    frontEnd_.Recorder().Read(RecordItem(position), std::to_string(value));
    if (shown) {
        shown(value);
    }
    return frontEnd_.ShowStatus(StatusDoneAfterWait, Texts(position).read);
}

ResultCode TMarginWorkflow::FirstDotPrint() {
    return prints_.FirstDotPrint();
}

ResultCode TMarginWorkflow::FirstDotPaperFeed() {
    return prints_.PaperFeed(TPrintWorkflows::FirstDotFeedLines);
}

ResultCode TMarginWorkflow::TopMarginPrint() {
    return prints_.TopMarginPrint();
}

ResultCode TMarginWorkflow::FirmwareVersionPrint() {
    return prints_.FirmwareVersionPrint();
}
