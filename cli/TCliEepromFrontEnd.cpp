/*
 * Stands between the EEPROM workflows and the frame, passing calls on but answering the save
 * dialog and the abort question itself and thinning out progress lines. The dialog count links the
 * first two: once a dialog was asked for, the abort question is answered without the frame.
 * ShowStatus keeps the last busy text and the last shown percentage to recognise repeats within
 * one run of progress.
 */
#include "cli/TCliEepromFrontEnd.h"

#include <sys/stat.h>

#include <cctype>
#include <ostream>

namespace {

// "0%" to "100%", the progress line of a long read; -1 for any other text.
int ProgressPercent(const std::string& text) {
    // At most three digits come before the sign, so the sum below stays under 1000; "40%" goes 4,
    // then 40.
    if (text.size() < 2 || text.size() > 4 || text.back() != '%') {
        return -1;
    }
    int value = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

TCliEepromFrontEnd::TCliEepromFrontEnd(TWorkflowFrontEnd& frame, std::ostream& err)
    : frame_(frame), err_(err) {}

bool TCliEepromFrontEnd::AskSaveFileName(const TSaveDialogRequest&, std::string& path) {
    // The count rises even when no path is set, and SetSavePath does not reset it, so one object
    // offers its file once.
    if (++dialogs_ > 1 || savePath_.empty()) {
        return false;
    }
    struct stat existing {};
    // A failed stat counts as no existing file, and the path is then offered without a question.
    if (::stat(savePath_.c_str(), &existing) == 0 &&
        frame_.MessageBox("Confirm Save As",
                          savePath_ + " already exists.\nDo you want to replace it?",
                          TMsgIcon::Warning, TMsgButtons::YesNo) != TMsgAnswer::Yes) {
        return false;
    }
    path = savePath_;
    return true;
}

TMsgAnswer TCliEepromFrontEnd::MessageBox(const std::string& caption, const std::string& text,
                                          TMsgIcon icon, TMsgButtons buttons) {
    return frame_.MessageBox(caption, text, icon, buttons);
}

TMsgAnswer TCliEepromFrontEnd::Ask(TPromptId id) {
    // Before a dialog has been asked for, the abort question is a real one and goes to the frame.
    if (id == TPromptId::AbortFunction && dialogs_ > 0) {
        const TPromptRow& prompt = TPromptCatalogue::Find(id);
        err_ << "[" << prompt.caption << "] (confirmation)\n"
             << prompt.text << "\n-> OK (the command line names no other file)\n";
        return TMsgAnswer::Ok;
    }
    return frame_.Ask(id);
}

ResultCode TCliEepromFrontEnd::ShowStatus(int mode, const std::string& text) {
    const int percent = mode == StatusNewLine ? ProgressPercent(text) : -1;
    if (percent >= 0) {
        // For 10%, 10%, 11%, 20% this shows 10% and 20%. The test of inProgress_ lets a new run
        // show a percentage equal to the last one of the run before.
        const bool show = percent % 10 == 0 && (!inProgress_ || percent != lastPercent_);
        inProgress_ = true;
        if (!show) {
            return ResultOk;
        }
        lastPercent_ = percent;
        return frame_.ShowStatus(mode, text);
    }
    // The busy text written again before each progress line.
    if (mode == StatusBusy && inProgress_ && text == lastBusy_) {
        return ResultOk;
    }
    inProgress_ = false;
    if (mode == StatusBusy) {
        lastBusy_ = text;
    }
    return frame_.ShowStatus(mode, text);
}
void TCliEepromFrontEnd::Repaint() {
    frame_.Repaint();
}
void TCliEepromFrontEnd::SetItemAvailability(int level) {
    frame_.SetItemAvailability(level);
}
void TCliEepromFrontEnd::HandleResultCode(ResultCode code) {
    frame_.HandleResultCode(code);
}
void TCliEepromFrontEnd::RegisterErrorKindSource(ResultCode code, const TErrorKindSource* source) {
    frame_.RegisterErrorKindSource(code, source);
}
uint8_t TCliEepromFrontEnd::ModelIndex() const {
    return frame_.ModelIndex();
}
uint16_t TCliEepromFrontEnd::PortCode() const {
    return frame_.PortCode();
}
void TCliEepromFrontEnd::SetPrinterOffFlag() {
    frame_.SetPrinterOffFlag();
}
TServiceRecorder& TCliEepromFrontEnd::Recorder() {
    return frame_.Recorder();
}
