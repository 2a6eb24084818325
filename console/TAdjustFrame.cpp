/*
 * Connects the printer workflows to the window: it implements the status front end they report to
 * and passes their texts, progress and item states to a TAdjustView. Result codes come in through
 * HandleResultCode, which unlocks the window, shows the matching message and hands the captured
 * text to the recorder. Item choices lead to one visible panel with fresh fields. Get Status
 * reopens the port, checks the device, negotiates the link and reports the state; FormShow runs it
 * first, and FormClose ends the session and releases the printer.
 */
#include "console/TAdjustFrame.h"

#include "catalogue/TranslatableText.h"

#include "catalogue/TErrorKindTable.h"
#include "catalogue/TModelCatalogue.h"
#include "catalogue/TPwEdgeCatalogue.h"
#include "console/TPrinterIdentity.h"
#include "platform/pktlink/pktlink.h"
#include "platform/ports/TPortDirectory.h"
#include "platform/portsel/portsel.h"
#include "workflows/TErrorKindSource.h"

namespace {

constexpr const char* CommunicationErrorText =
    SVC_TRANSLATE_NOOP("Status", "Communication error occurred.");
constexpr const char* CheckConnectionText =
    SVC_TRANSLATE_NOOP("Status", "Check the I/F cable connection and power of printer.");

// I/O error codes of a port that is there but does not get through to the printer.
bool IsPortIoError(int16_t io) {
    return io == IoErrPeerClosed || io == IoErrWriteFailed || io == IoErrReadFailed ||
           io == IoErrNotOpen || io == IoErrTimeout;
}

// Searches the port list backwards from code to name. The first match wins, and an unknown code
// gives an empty name.
std::string PortNameOf(uint16_t code) {
    for (const std::string& name : TPortDirectory::Ports()) {
        if (TPortDirectory::PortCode(name) == code) {
            return name;
        }
    }
    return {};
}

}  // namespace

// The modules get this frame as their front end, so their messages come back through ShowStatus.
// Until SetBootChoice is called, the model is NoModel and the port code 0. The recorder's own
// lines are added below the status text and do not replace it.
TAdjustFrame::TAdjustFrame(TAdjustView& view, TClock& clock)
    : view_(view),
      clock_(clock),
      modules_(*this, clock),
      modelIndex_([] { return NoModel; }),
      portCode_([] { return uint16_t{0}; }),
      recorder_([this](const std::string& line) { ShowStatus(StatusNewLine, line); }) {}

void TAdjustFrame::SetRecorder(TServiceRecorder* record) {
    recorder_.SetTarget(record);
}

// Does nothing without a recorder target. printerAnswers must be true only when the link is up,
// because the two identities are then read from the printer; otherwise they stay empty in the
// session's start.
void TAdjustFrame::StartRecordSession(bool printerAnswers) {
    if (!recorder_.HasTarget()) {
        return;
    }
    // An open session is closed first, so calling this again starts a new one.
    if (recorder_.SessionOpen()) {
        recorder_.EndSession();
    }
    TSessionStart start{ModelIndex(), PortCode(), {}, {}, {}, {}, {}};
    start.modelName = ModelName(start.modelIndex);
    start.portName = PortNameOf(start.portCode);
    // The pages folder is filled in for a built-in port only; for other ports it stays empty.
    if (TPortDirectory::IsBuiltIn(start.portName)) {
        start.pagesDir = TPortDirectory::PagesFolder(start.portName);
    }
    if (printerAnswers) {
        start.usbId = TPrinterIdentity::ReadUsbId();
        start.headId = TPrinterIdentity::ReadHeadId();
    }
    recorder_.StartSession(start);
}

void TAdjustFrame::EndRecordSession() {
    recorder_.EndSession();
}

// Captures may be nested: only the outermost start clears the text. Each call needs its
// StopCapture, or ShowStatus would go on collecting and later captures would no longer begin
// empty.
void TAdjustFrame::StartCapture() {
    if (capturing_++ == 0) {
        captured_.clear();
    }
}

// An inner capture gets everything collected since the outermost start, not just its own part. The
// text is kept until the next outermost start.
std::string TAdjustFrame::StopCapture() {
    --capturing_;
    return captured_;
}

// The two functions are called at each use and not once here, so a choice changed later is seen
// without another call.
void TAdjustFrame::SetBootChoice(std::function<uint8_t()> modelIndex,
                                 std::function<uint16_t()> portCode) {
    modelIndex_ = std::move(modelIndex);
    portCode_ = std::move(portCode);
}

void TAdjustFrame::SetCounterLimitSource(std::function<ResultCode(int32_t&)> counterLimit) {
    counterLimit_ = std::move(counterLimit);
}

// Runs one handler at a time. A second one that arrives while the first still runs is dropped, not
// queued, and false tells the caller so. True means that the handler ran to its end, whatever it
// reported.
bool TAdjustFrame::RunHandler(const std::function<void()>& handler) {
    if (handlerRunning_) {
        return false;
    }
    handlerRunning_ = true;
    view_.HandlerStarting();
    try {
        handler();
    } catch (...) {
        // The application's exception box reports it; the window must not stay locked behind it.
        handlerRunning_ = false;
        // The timer is stopped because the window is enabled right here; the handler may have left
        // it disabled and the cursor busy through StatusBusy.
        view_.StopDisableTimer();
        SetWindowEnabled(true);
        view_.SetBusyCursor(false);
        throw;
    }
    // Still marked as running: what the view lets by meanwhile must not start a handler.
    view_.HandlerEnded();
    handlerRunning_ = false;
    return true;
}

void TAdjustFrame::SetWindowEnabled(bool enabled) {
    view_.SetWindowEnabled(enabled);
}

// Each mode is a fixed combination of colour, cursor, window lock and text. The two waiting modes
// call this method again with the plain mode once the printer is ready, so clearing the progress
// and repainting happen in that inner call.
ResultCode TAdjustFrame::ShowStatus(int mode, const std::string& text) {
    ResultCode result = ResultOk;
    // Only errors and the text added to them are collected; info, done and busy texts are left
    // out. An error followed by a new line is stored as two lines, while appended text continues
    // the last one.
    if (capturing_ > 0 && !text.empty() &&
        (mode == StatusError || mode == StatusNewLine || mode == StatusAppend)) {
        captured_ += (captured_.empty() || mode == StatusAppend ? "" : "\n") + text;
    }
    // A new text is a new step: the last one's progress no longer stands beside it.
    if (mode == StatusInfo || mode == StatusError || mode == StatusDone || mode == StatusBusy) {
        view_.SetStatusProgress(TProgressUnit::Milliseconds, 0, 0);
    }
    switch (mode) {
        case StatusInfo:
            view_.SetStatusColour(TStatusColour::Black);
            view_.SetStatusText(text);
            break;
        case StatusDoneAfterWait:
            // Waits without naming the busy states and without a paper prompt, so running out of
            // paper ends the wait as a printer error.
            result = modules_.statusWait.WaitUntilReady(false, false);
            if (result != ResultOk) {
                // The failure is reported and recorded here, so a caller that also gave the
                // returned code to HandleResultCode would report it twice.
                HandleResultCode(result);
                return result;
            }
            return ShowStatus(StatusDone, text);
        case StatusBusyAfterWait:
            // Unreported: the caller hands the code to HandleResultCode.
            result = modules_.statusWait.WaitUntilReady(true, false);
            if (result != ResultOk) {
                return result;
            }
            return ShowStatus(StatusBusy, text);
        case StatusError:
            view_.SetStatusColour(TStatusColour::Red);
            view_.SetBusyCursor(false);
            view_.SetStatusText(text);
            SetWindowEnabled(true);
            break;
        case StatusAppend:
            view_.AppendStatusText(text);
            break;
        case StatusNewLine:
            view_.AddStatusLine(text);
            break;
        case StatusDone:
            view_.SetStatusColour(TStatusColour::Black);
            view_.SetBusyCursor(false);
            // The window is not enabled at once: DisableTimerTimer does it when the timer fires,
            // unless a busy text stops the timer first.
            view_.StartDisableTimer();
            view_.SetStatusText(text);
            break;
        case StatusBusy:
            view_.SetStatusColour(TStatusColour::Blue);
            view_.SetBusyCursor(true);
            // A done message's timer still pending would re-enable the window in the middle of
            // the next busy stretch.
            view_.StopDisableTimer();
            SetWindowEnabled(false);
            view_.SetStatusText(text);
            break;
        default:
            break;
    }
    // Workflows block while they run, so the new text has to be drawn now.
    view_.Repaint();
    return result;
}

void TAdjustFrame::Repaint() {
    view_.Repaint();
}

void TAdjustFrame::ShowProgress(TProgressUnit unit, int64_t done, int64_t total) {
    view_.SetStatusProgress(unit, done, total);
    view_.Repaint();
}

// Stopping the timer here makes it act once for each done message.
void TAdjustFrame::DisableTimerTimer() {
    SetWindowEnabled(true);
    view_.StopDisableTimer();
}

TMsgAnswer TAdjustFrame::MessageBox(const std::string& caption, const std::string& text,
                                    TMsgIcon icon, TMsgButtons buttons) {
    return view_.MessageBox(caption, text, icon, buttons);
}

// ItemsAll enables each item, ItemsPrinterError those marked inPrinterError, and ItemsNoLink none.
// Any other level is ignored and leaves the window as it is.
void TAdjustFrame::SetItemAvailability(int level) {
    if (level != ItemsAll && level != ItemsPrinterError && level != ItemsNoLink) {
        return;
    }
    for (int list = 0; list < ItemListCount; ++list) {
        const auto id = static_cast<TItemList>(list);
        const int count = static_cast<int>(TItemCatalogue::List(id).items.size());
        for (int index = 0; index < count; ++index) {
            const TItem& item = TItemCatalogue::List(id).items[static_cast<size_t>(index)];
            // While the printer reports an error, only what still works then.
            const bool enabled =
                level == ItemsAll || (level == ItemsPrinterError && item.inPrinterError);
            view_.SetItemEnabled(id, index, enabled);
        }
    }
    // The check pattern list as a whole and the memos have no error-safe use: both levels below
    // ItemsAll switch them off.
    view_.SetControlEnabled(TItemCatalogue::List(ListCheckPattern).name, level == ItemsAll);
    for (const TItemCatalogue::TMemo& memo : TItemCatalogue::Memos()) {
        view_.SetControlEnabled(memo.name, level == ItemsAll);
    }
    // This hint is added below the text already there, so callers show their error first; a
    // replacing text shown afterwards would wipe it out.
    if (level == ItemsNoLink) {
        ShowStatus(
            StatusNewLine,
            SVC_TRANSLATE_NOOP("Status", "Restart the printer and click the [Get Status] button."));
    }
}

// The single place where a failed workflow is both shown and recorded. The capture around the
// report gives the recorder the same words the technician sees.
void TAdjustFrame::HandleResultCode(ResultCode code) {
    // Inside Get Status the failure is that one's entry.
    const bool outermost = capturing_ == 0;
    StartCapture();
    ReportResultCode(code);
    const std::string message = StopCapture();
    if (outermost) {
        // Named by the workflow running; a failure of the frame's own items by the window.
        recorder_.Failed(recorder_.Workflow().empty() ? "Main window" : recorder_.Workflow(), code,
                         message);
    }
}

// The controls are unlocked before the code is looked at, so even a code without a message, which
// ends in the default case, does not leave the window locked. SetItemAvailability follows the text
// in the link failures because it adds its hint below.
void TAdjustFrame::ReportResultCode(ResultCode code) {
    SetWindowEnabled(true);
    view_.StopDisableTimer();
    view_.SetControlEnabled("AdjustmentTab", true);
    view_.SetControlEnabled("MainteRdoGrp", true);
    view_.SetControlEnabled("AdjustQuitBtn", true);
    view_.SetControlEnabled("GetStatusBtn", true);
    view_.SetBusyCursor(false);

    // Codes whose detail is kept by a workflow module take their text from the error kind table;
    // the switch below handles the rest.
    if (TErrorKindTable::UsesErrorKind(code)) {
        ReportErrorKind(code);
        return;
    }
    switch (code) {
        case ResultPortError: {
            int16_t io = 0;
            PortGetIoErrorCode(&io);
            ShowStatus(StatusError, IsPortIoError(io)
                                        ? SVC_TRANSLATE_NOOP("Status", "Communication error.")
                                        : CommunicationErrorText);
            SetItemAvailability(ItemsNoLink);
            break;
        }
        case ResultDeviceError:
        case ResultCommunicationError:
            ShowStatus(StatusError, CommunicationErrorText);
            SetItemAvailability(ItemsNoLink);
            break;
        case ResultNoConnection:
            ShowStatus(StatusError, CommunicationErrorText);
            ShowStatus(StatusNewLine, CheckConnectionText);
            SetItemAvailability(ItemsNoLink);
            break;
        case ResultLinkError:
            // The link's own detail is read, but the technician is not shown it.
            GetLinkErrorCode();
            ShowStatus(StatusError, CommunicationErrorText);
            SetItemAvailability(ItemsNoLink);
            break;
        case ResultFileOpenError:
            ShowStatus(StatusError, SVC_TRANSLATE_NOOP("Status", "Cannot file open."));
            break;
        case ResultPrinterError:
            // The text comes from the last status reply, so no other inquiry may be made between
            // the failure and this call. The items are restricted to the error-safe ones there,
            // since the link itself still works.
            modules_.statusWait.ReportPrinterError();
            break;
        case ResultBadRequest:
            // A code of this program's own: a job or packet it built wrongly.
            ShowStatus(StatusError, SVC_TRANSLATE_NOOP("Status", "Print job error."));
            ShowStatus(
                StatusNewLine,
                SVC_TRANSLATE_NOOP(
                    "Status",
                    "The program built a command the printer cannot take; nothing was sent."));
            break;
        case ResultNoLibraries:
            ShowStatus(StatusError, SVC_TRANSLATE_NOOP("Status", "Cannot found the DLL files."));
            break;
        case ResultNoMemory:
            ShowStatus(StatusError,
                       SVC_TRANSLATE_NOOP("Status",
                                          "There is not enough free memory to run this program."));
            ShowStatus(
                StatusError,
                SVC_TRANSLATE_NOOP("Status", "Quit one or more programs, and then try again."));
            break;
        default:
            break;
    }
}

// Two lookups: the code finds the registered module, then the module's current error kind finds
// the row with the texts. The kind is read at this moment, so the module must still hold the one
// that belongs to the failure.
void TAdjustFrame::ReportErrorKind(ResultCode code) {
    const auto source = errorKinds_.find(code);
    if (source == errorKinds_.end() || source->second == nullptr) {
        return;  // no module of that code has registered: there is no detail to report
    }
    const TErrorKindRow* row = TErrorKindTable::Find(code, source->second->GetErrorKind());
    if (row == nullptr) {
        if (TErrorKindTable::UnknownKindShowsEmptyError(code)) {
            ShowStatus(StatusError, "");
        }
        return;
    }
    // The row may name the field to correct. ReportResultCode has already enabled the window by
    // the time the focus moves there.
    if (row->focus != nullptr) {
        view_.SetFocus(row->focus);
    }
    ShowStatus(StatusError, row->error);
    if (row->line != nullptr) {
        ShowStatus(StatusNewLine, row->line);
    }
}

// The pointer is stored and not owned. A source has to be withdrawn with a null pointer before it
// is destroyed, or the next report of that code would use a dead object. A second source for the
// same code replaces the first.
void TAdjustFrame::RegisterErrorKindSource(ResultCode code, const TErrorKindSource* source) {
    if (source == nullptr) {
        errorKinds_.erase(code);
    } else {
        errorKinds_[code] = source;
    }
}

void TAdjustFrame::SetSummaryValue(const std::string& panelName, const std::string& text) {
    view_.SetSummaryValue(panelName, text);
}

std::string TAdjustFrame::EditText(const std::string& editName) const {
    return view_.EditText(editName);
}

void TAdjustFrame::SetEditText(const std::string& editName, const std::string& text) {
    view_.SetEditText(editName, text);
}

bool TAdjustFrame::IsChecked(const std::string& checkBoxName) const {
    return view_.IsChecked(checkBoxName);
}

void TAdjustFrame::SetChecked(const std::string& checkBoxName, bool checked) {
    view_.SetChecked(checkBoxName, checked);
}

void TAdjustFrame::SetFocus(const std::string& controlName) {
    view_.SetFocus(controlName);
}

void TAdjustFrame::SetControlEnabled(const std::string& controlName, bool enabled) {
    view_.SetControlEnabled(controlName, enabled);
}

// Hides the other panels first and also resets the status area, so a text meant to stand beside
// the panel must be shown after this call.
void TAdjustFrame::ShowPanel(const std::string& panelName) {
    PreparePanels();
    view_.SetPanelVisible(panelName, true);
}

bool TAdjustFrame::AskSaveFileName(const TSaveDialogRequest& request, std::string& path) {
    return view_.AskSaveFileName(request, path);
}

uint8_t TAdjustFrame::ModelIndex() const {
    return modelIndex_();
}

uint16_t TAdjustFrame::PortCode() const {
    return portCode_();
}

// The common starting point for each change of panel. It leaves CanvasPnl hidden, so callers that
// want the empty canvas switch it on afterwards.
void TAdjustFrame::PreparePanels() {
    view_.SetPanelVisible("CanvasPnl", false);
    for (const std::string& panel : TItemCatalogue::PanelNames()) {
        view_.SetPanelVisible(panel, false);
    }
    view_.SetPanelVisible("AdjustedItemsPnl", true);
    view_.ResetStatusArea();
}

// Shows the panel of the selected item with its fields emptied, then deselects the other lists.
void TAdjustFrame::ItemChosen(TItemList list) {
    const int index = view_.SelectedItem(list);
    const auto& items = TItemCatalogue::List(list).items;
    // A negative index means that nothing is selected. The panels are left alone then, as they are
    // for an index beyond the list.
    if (index < 0 || index >= static_cast<int>(items.size())) {
        return;
    }
    PreparePanels();
    const TItem& item = items[static_cast<size_t>(index)];
    if (item.id == TItemId::CrOffset) {
        // Unchecked before the panel shows, so no stale tick is ever seen.
        for (const char* box : {"ReplaceMainBoardCheckBox", "ReplaceCRMotorCheckBox",
                                "ReplacePSBoardCheckBox", "ReplaceCRMainShaftCheckBox"}) {
            view_.SetChecked(box, false);
        }
    }
    view_.SetPanelVisible(item.panel, true);

    switch (item.id) {
        case TItemId::UsbIdInput:
            view_.SetFocus("USBIDInputEdit");
            break;
        case TItemId::HeadIdInput:
            view_.SetFocus("HeadIDInputEdit");
            break;
        case TItemId::HeadAngular:
            view_.SetEditText("HeadAngularInputEdit", "");
            break;
        case TItemId::PwSensor:
            for (const TPwEdgeRow& edge : TPwEdgeCatalogue::Rows()) {
                view_.SetEditText(edge.edit, "");
            }
            for (const TPwEdgeRow& edge : TPwEdgeCatalogue::Rows()) {
                view_.SetChecked(edge.box, false);
            }
            break;
        case TItemId::WasteInkCounter:
            view_.SetEditText("ProCounterEdit", "");
            // Without a source for the limit the field simply stays blank. With one, the field is
            // cleared first, so a failed read leaves no old value behind.
            if (counterLimit_) {
                int32_t limit = 0;
                if (const ResultCode r = counterLimit_(limit); r != ResultOk) {
                    // PreparePanels has already reset the status area, so the error shown here
                    // stays visible beside the panel.
                    HandleResultCode(r);
                    return;  // the other lists keep their selection
                }
                view_.SetEditText("ProCounterEdit", std::to_string(limit));
            }
            break;
        default:
            break;
    }
    ClearSelectionsExcept(list);
}

// Keeps the selection unique across the lists; -1 deselects a list.
void TAdjustFrame::ClearSelectionsExcept(TItemList chosen) {
    for (int list = 0; list < ItemListCount; ++list) {
        if (list != chosen) {
            view_.SelectItem(static_cast<TItemList>(list), -1);
        }
    }
}

// No item is selected after a change of tab, so the canvas takes the place of an item panel. It is
// shown after PreparePanels, which hides it.
void TAdjustFrame::AdjustmentTabChange() {
    PreparePanels();
    view_.SetPanelVisible("CanvasPnl", true);
    view_.SetStatusText("");
    for (int list = 0; list < ItemListCount; ++list) {
        view_.SelectItem(static_cast<TItemList>(list), -1);
    }
}

// A memo acts as a shortcut to a list item. memo must be a valid index into Memos(), as it is not
// checked here.
void TAdjustFrame::MemoClick(int memo) {
    const TItemCatalogue::TMemo& m = TItemCatalogue::Memos()[static_cast<size_t>(memo)];
    // Selected first, because ItemChosen asks the view which item is selected and does not take it
    // as a parameter.
    view_.SelectItem(m.list, TItemCatalogue::IndexOf(m.list, m.item));
    ItemChosen(m.list);
    // Comes last so that the memo's own field wins over a focus that ItemChosen may have set.
    view_.SetFocus(m.focus);
}

// The failure text is kept in statusFailure_ as well as recorded, because FormShow needs it again
// once the session is open.
ResultCode TAdjustFrame::GetStatusBtnClick() {
    StartCapture();
    const ResultCode r = CheckStatus();
    statusFailure_ = StopCapture();
    if (r != ResultOk) {
        recorder_.Failed("Get Status", r, statusFailure_);
    }
    return r;
}

ResultCode TAdjustFrame::CheckStatus() {
    // The port is closed and opened again each time, so the present port code is used and nothing
    // of an earlier connection is carried over.
    PortClose();
    ResultCode r = FromLink(PortOpen(PortCode()));
    if (r == ResultOk) {
        // Unlike the boot window, an answer from another printer is not good enough here.
        r = FromLink(PortCheckDeviceId());
    }
    if (r != ResultOk) {
        ShowStatus(StatusError, CommunicationErrorText);
        ShowStatus(StatusNewLine, CheckConnectionText);
        return r;
    }
    uint8_t flag = 0;
    r = FromLink(LinkNegotiate(&flag));
    if (r != ResultOk) {
        ShowStatus(StatusError, CommunicationErrorText);
        SetItemAvailability(ItemsNoLink);
        return r;
    }
    r = modules_.statusWait.ReportStatus();
    // No message here: ReportStatus has already shown the failure and restricted the items.
    if (r != ResultOk) {
        return r;
    }
    // ReportStatus gives ResultOk for any answer, so the state has to be tested separately. A
    // busy, printing or cleaning printer passes as ResultOk; an error or a missing initial ink
    // charge does not.
    const uint8_t state = modules_.status.State();
    if (state == PrinterStateError || state == PrinterStateBeforeInkCharge) {
        return ResultPrinterError;
    }
    return ResultOk;
}

std::string TAdjustFrame::ModelName(uint8_t modelIndex) {
    return TModelCatalogue::NameOf(modelIndex);
}

// A missing model is reported in a box, but the window goes on and asks the printer all the same.
void TAdjustFrame::FormShow() {
    view_.SetActivePage(0);
    for (const TItemCatalogue::TMemo& memo : TItemCatalogue::Memos()) {
        view_.SetMemoText(memo.name, memo.text);
    }
    const uint8_t model = ModelIndex();
    view_.SetModelName(ModelName(model));
    if (model == NoModel) {
        view_.MessageBox("Error", "program miss!!", TMsgIcon::Error, TMsgButtons::Ok);
    }
    const ResultCode status = GetStatusBtnClick();
    // The session opens once the printer has been asked; a failed first Get Status is its first
    // entry.
    if (recorder_.HasTarget()) {
        // ResultPrinterError also counts as an answer: the printer replied with a state, so its
        // identities can be asked for. After any other failure they are not read.
        StartRecordSession(status == ResultOk || status == ResultPrinterError);
        if (status != ResultOk) {
            recorder_.Failed("Get Status", status, statusFailure_);
        }
    }
}

// The link is ended while the port is still open, because ending it needs the port. The result and
// the flag are not used: the port is closed either way.
void TAdjustFrame::LetGoOfPrinter() {
    uint8_t flag = 0;
    LinkTerminate(&flag);
    PortClose();
}

// Leaves the window as a later FormShow expects it: canvas visible, summary values blank, no
// selection, first page active. The quit form comes last, after the printer has been released.
void TAdjustFrame::FormClose() {
    EndRecordSession();
    PreparePanels();
    view_.SetPanelVisible("CanvasPnl", true);
    for (const std::string& panel : TItemCatalogue::SummaryPanelNames()) {
        view_.SetSummaryValue(panel, "");
    }
    view_.SetBusyCursor(true);
    // The flag counts for one close only; it is reset here so that the next close ends the link
    // again.
    if (printerOffFlag_) {
        // The printer was switched off at the end of the liquid exchange: nothing to end.
        printerOffFlag_ = false;
    } else {
        LetGoOfPrinter();
    }
    view_.SetBusyCursor(false);
    view_.SelectItem(ListAdjustment, -1);
    view_.SelectItem(ListMaintenance, -1);
    view_.SelectItem(ListCheckPattern, -1);
    view_.SetControlEnabled("AdjustmentTab", true);
    view_.SetActivePage(0);
    view_.SetControlEnabled("AdjustQuitBtn", true);
    view_.ShowQuitForm();
}
