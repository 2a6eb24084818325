/*
 * Polls the printer's state until it is ready, and turns a single status reply into messages, ink
 * levels and item availability. The wait inquires, decides from the state whether to return, and
 * otherwise updates the window, sends an initialise command and sleeps before the next round. The
 * report makes one query and leaves the window's items in the state that fits the answer. A
 * TTimedWait held by a caller switches on the progress display inside the wait through two members
 * of TPStatus.
 */
#include "commands/TPStatus.h"

#include "catalogue/TranslatableText.h"

#include <string>

#include "commands/PrinterMessages.h"
#include "commands/TCountingPass.h"
#include "commands/TJobSink.h"
#include "commands/TStatusFrontEnd.h"
#include "platform/time/TClock.h"

TPStatus::TPStatus(StatusReply& reply, TJobSink& jobs, TStatusFrontEnd& frontEnd, TClock& clock)
    : reply_(reply), jobs_(jobs), frontEnd_(frontEnd), clock_(clock) {}

// The reply passed in receives each inquiry and may be another record than reply_.
// ReportPrinterError reads reply_, so its text describes the error found here only when both are
// the same record.
ResultCode TPStatus::WaitUntilReady(StatusReply& reply, bool showWaiting, bool promptPaperOut) {
    // No round limit: a printer that stays busy, or a paper prompt that keeps being answered,
    // keeps the technician waiting rather than failing a page halfway.
    if (TCountingPass::Active()) {
        // During a counting pass the printer is not asked at all, and reply keeps whatever it held
        // before.
        return ResultOk;
    }
    for (;;) {
        ResultCode r = InquireStatusBytes(reply);
        if (r != ResultOk) {
            return r;
        }
        switch (reply.State()) {
            case PrinterStateReady:
                return ResultOk;
            case PrinterStateBeforeInkCharge:
                return ResultPrinterError;
            case PrinterStateError:
                if (!promptPaperOut || reply.ErrorCode() != PrinterErrorPaperOut) {
                    return ResultPrinterError;
                }
                // The answer is not looked at: whatever the technician chooses, the loop goes on
                // and the next inquiry shows whether the paper problem is gone.
                frontEnd_.Ask(TPromptId::PaperReload);
                break;
            case PrinterStateBusy:
            case PrinterStatePrinting:
            case PrinterStateCleaning:
                if (showWaiting) {
                    const char* text = reply.State() == PrinterStateBusy
                                           ? SVC_TRANSLATE_NOOP("Status", "Printer is busy.")
                                       : reply.State() == PrinterStatePrinting
                                           ? SVC_TRANSLATE_NOOP("Status", "Printer is printing.")
                                           : SVC_TRANSLATE_NOOP("Status", "Printer is cleaning.");
                    // Uses StatusBusy and not StatusBusyAfterWait, because that mode waits for the
                    // printer first and would enter this wait again.
                    frontEnd_.ShowStatus(StatusBusy, text);
                    frontEnd_.ShowStatus(StatusNewLine,
                                         SVC_TRANSLATE_NOOP("Status", "Please wait.."));
                }
                break;
            // A state without a case of its own counts as not ready, so polling goes on without a
            // message.
            default:
                break;
        }
        // Comes after the status text, because a text that replaces the old one also ends the
        // progress indication. A negative start means that no TTimedWait is alive. With a start of
        // 10000 and a clock at 13000, 3000 ms are reported.
        if (timedStartMs_ >= 0) {
            frontEnd_.ShowProgress(TProgressUnit::Milliseconds, clock_.NowMs() - timedStartMs_,
                                   timedExpectedMs_);
        }
        frontEnd_.Repaint();
        // An initialise command through the job buffer; whatever is still buffered leaves with it.
        r = jobs_.DataSend({0x1B, 0x40});
        if (r != ResultOk) {
            return r;
        }
        r = jobs_.FlushSend();
        if (r != ResultOk) {
            return r;
        }
        clock_.SleepMs(PollIntervalMs);
    }
}

// startMs must come from the same clock as clock_.NowMs(), since the wait subtracts one from the
// other. Only one object should live at a time, as there is a single pair of fields.
TPStatus::TTimedWait::TTimedWait(TPStatus& status, int64_t startMs, int64_t expectedMs)
    : status_(status) {
    status_.timedStartMs_ = startMs;
    status_.timedExpectedMs_ = expectedMs;
}

TPStatus::TTimedWait::~TTimedWait() {
    // The start alone switches the display off; the expected time is not read while the start is
    // negative.
    status_.timedStartMs_ = -1;
}

// An error code without a message shows no text, and its hint is dropped too, but the items are
// still restricted.
void TPStatus::ReportPrinterError() {
    const TPrinterErrorText text = PrinterErrorText(reply_.ErrorCode());
    if (text.message != nullptr) {
        frontEnd_.ShowStatus(StatusError, text.message);
        if (text.hint != nullptr) {
            frontEnd_.ShowStatus(StatusNewLine, text.hint);
        }
    }
    frontEnd_.SetItemAvailability(ItemsPrinterError);
}

ResultCode TPStatus::ReportStatus() {
    if (const ResultCode r = QueryStatus(reply_); r != ResultOk) {
        frontEnd_.ShowStatus(StatusError,
                             SVC_TRANSLATE_NOOP("Status", "Communication error occurred."));
        frontEnd_.SetItemAvailability(ItemsNoLink);
        return r;
    }
    switch (reply_.State()) {
        case PrinterStateError:
            ReportPrinterError();
            // Returns before the ItemsAll below, which would undo the restriction that
            // ReportPrinterError has just set.
            return ResultOk;
        case PrinterStateBusy:
            frontEnd_.ShowStatus(StatusInfo, SVC_TRANSLATE_NOOP("Status", "Printer is busy."));
            break;
        case PrinterStatePrinting:
            frontEnd_.ShowStatus(StatusInfo, SVC_TRANSLATE_NOOP("Status", "Printer is printing."));
            break;
        case PrinterStateCleaning:
            frontEnd_.ShowStatus(StatusInfo, SVC_TRANSLATE_NOOP("Status", "Printer is cleaning."));
            break;
        case PrinterStateBeforeInkCharge:
            frontEnd_.ShowStatus(
                StatusError, SVC_TRANSLATE_NOOP("Status", "Printer is before initial ink charge."));
            break;
        case PrinterStateReady:
            frontEnd_.ShowStatus(StatusInfo, SVC_TRANSLATE_NOOP("Status", "Printer is ready."));
            // Must follow the ready message: that text replaces the status area, while the ink
            // lines are added to it.
            ReportInk();
            break;
        default:
            break;
    }
    frontEnd_.SetItemAvailability(ItemsAll);
    return ResultOk;
}

// Builds three lines piece by piece: a heading, the four main colours and the two light ones.
// Levels of 80 and 75 make the second line begin " Black:80%, Cyan:75%".
void TPStatus::ReportInk() {
    // The levels are shown even when the last reply marked some as invalid: each colour then
    // shows its last valid level.
    const auto& level = reply_.inkLevels;
    auto append = [this](const std::string& text) { frontEnd_.ShowStatus(StatusAppend, text); };
    auto percent = [&append](int16_t value) {
        append(std::to_string(value));
        append("%");
    };
    frontEnd_.ShowStatus(StatusNewLine, SVC_TRANSLATE_NOOP("Status", "Ink remaining amount;"));
    frontEnd_.ShowStatus(StatusNewLine, SVC_TRANSLATE_NOOP("Status", " Black:"));
    percent(level[InkBlack]);
    append(SVC_TRANSLATE_NOOP("Status", ", Cyan:"));
    percent(level[InkCyan]);
    append(SVC_TRANSLATE_NOOP("Status", ", Magenta:"));
    percent(level[InkMagenta]);
    append(SVC_TRANSLATE_NOOP("Status", ", Yellow:"));
    percent(level[InkYellow]);
    frontEnd_.ShowStatus(StatusNewLine, SVC_TRANSLATE_NOOP("Status", " Light Cyan:"));
    percent(level[InkLightCyan]);
    append(SVC_TRANSLATE_NOOP("Status", ", Light Magenta:"));
    percent(level[InkLightMagenta]);
}
