/*
 * Prints a running command's status text, progress and message boxes on two streams and reads
 * answers from a terminal. Status text gathers in one open line; EndLine closes it and decides
 * whether and where it is printed, comparing it with the line at the same place in the previous
 * block. A box closes the open line first, then takes its answer from --yes, the terminal or the
 * safe choice. Once stopped_ is set, status lines, progress and boxes print nothing more.
 */
#include "cli/TCliView.h"

#include <algorithm>
#include <cctype>

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>

#include "catalogue/TPromptCatalogue.h"
#include "workflows/TWorkflowFrontEnd.h"

namespace {

const char* ButtonsPrompt(TMsgButtons buttons) {
    switch (buttons) {
        case TMsgButtons::Ok:
            return "[Enter] OK";
        case TMsgButtons::OkCancel:
            return "[o]k / [c]ancel";
        case TMsgButtons::YesNo:
            return "[y]es / [n]o";
        case TMsgButtons::YesNoCancel:
            return "[y]es / [n]o / [c]ancel";
    }
    return "";
}

const char* AnswerName(TMsgAnswer answer) {
    switch (answer) {
        case TMsgAnswer::Ok:
            return "OK";
        case TMsgAnswer::Cancel:
            return "Cancel";
        case TMsgAnswer::Yes:
            return "Yes";
        case TMsgAnswer::No:
            return "No";
    }
    return "";
}

TMsgAnswer YesAnswer(TMsgButtons buttons) {
    return buttons == TMsgButtons::Ok || buttons == TMsgButtons::OkCancel ? TMsgAnswer::Ok
                                                                          : TMsgAnswer::Yes;
}

// The answer that starts nothing.
TMsgAnswer SafeAnswer(TMsgButtons buttons) {
    switch (buttons) {
        case TMsgButtons::Ok:
            return TMsgAnswer::Ok;
        case TMsgButtons::YesNo:
            return TMsgAnswer::No;
        case TMsgButtons::OkCancel:
        case TMsgButtons::YesNoCancel:
            return TMsgAnswer::Cancel;
    }
    return TMsgAnswer::Cancel;
}

const char* IconName(TMsgIcon icon) {
    switch (icon) {
        case TMsgIcon::Information:
            return "information";
        case TMsgIcon::Warning:
            return "warning";
        case TMsgIcon::Error:
            return "error";
        case TMsgIcon::Confirmation:
            return "question";
    }
    return "";
}

}  // namespace

TCliView::TCliView(std::ostream& out, std::ostream& err, std::istream* terminal, bool answerYes)
    : out_(out), err_(err), terminal_(terminal), answerYes_(answerYes) {}

void TCliView::StartBlock() {
    EndLine();
    // An empty block does not replace the previous one, so a reset followed directly by new status
    // text still compares with the last block that had lines.
    if (!block_.empty()) {
        previousBlock_ = block_;
        block_.clear();
    }
    repeating_ = !previousBlock_.empty();
}

void TCliView::StartLine(const std::string& text) {
    EndLine();
    // The colour is fixed when the line opens; a later SetStatusColour affects only lines opened
    // after it.
    line_ = {colour_ == TStatusColour::Red, text};
    lineOpen_ = true;
}

void TCliView::EndLine() {
    if (!lineOpen_) {
        return;
    }
    lineOpen_ = false;
    if (stopped_) {
        return;  // what the command says after it was stopped comes of letting go of the printer
    }
    // The line is recorded before it is compared, so the next block sees unprinted lines too. With
    // A, B before and A, C, B now, A is skipped, C clears repeating_, and B is then printed as
    // well.
    const size_t index = block_.size();
    block_.push_back(line_);
    if (repeating_ && index < previousBlock_.size() && previousBlock_[index] == line_) {
        return;  // the same lines as a second ago
    }
    repeating_ = false;
    // Something new happened since the last box nobody acted on.
    unattendedBox_.clear();
    unattendedCount_ = 0;
    if (line_.error) {
        err_ << "error: " << line_.text << '\n';
        err_.flush();
    } else if (IsProgress(line_.text)) {
        if (showProgress_) {
            err_ << line_.text << '\n';
            err_.flush();
        }
    } else if (!line_.text.empty()) {
        std::ostream& stream = reportToOutput_ && !IsBusy(line_.text) ? out_ : err_;
        stream << line_.text << '\n';
        stream.flush();
    }
}

bool TCliView::IsProgress(const std::string& text) {
    // One to three digits and a percent sign: "7%" and "100%" match, "%" and "1000%" do not. The
    // length is tested first because back() and end() - 1 need a string that is not empty.
    return text.size() >= 2 && text.size() <= 4 && text.back() == '%' &&
           std::all_of(text.begin(), text.end() - 1,
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

bool TCliView::IsBusy(const std::string& text) {
    // "Reading now...", "Please wait...": what the status area says while the printer works.
    return text.size() > 3 && text.compare(text.size() - 3, 3, "...") == 0;
}

void TCliView::Finish() {
    // A status line is printed only when it closes, and the last one has no successor to close it.
    EndLine();
}

void TCliView::SetStatusText(const std::string& text) {
    StartBlock();
    StartLine(text);
}

void TCliView::AppendStatusText(const std::string& text) {
    // A progress report or a box may have closed the line; the appended text then opens a new one
    // in the same block.
    if (!lineOpen_) {
        line_ = {colour_ == TStatusColour::Red, std::string()};
        lineOpen_ = true;
    }
    line_.text += text;
}

void TCliView::AddStatusLine(const std::string& text) {
    StartLine(text);
}

void TCliView::SetStatusColour(TStatusColour colour) {
    colour_ = colour;
}

void TCliView::SetStatusProgress(TProgressUnit unit, int64_t done, int64_t total) {
    if (!showProgress_ || stopped_ || total == 0) {
        return;
    }
    const bool time = unit == TProgressUnit::Milliseconds;
    const bool known = total > 0;
    // Reports are thinned to one per step: 25000 ms is step 2 whatever the total, 1500 of 4000
    // bytes is step 3, and 250000 bytes of an unknown (negative) total is step 2.
    const int64_t step = time ? done / 10000 : known ? done * 10 / total : done / 100000;
    // A change of unit or total counts as a new wait and is reported even when the step is equal.
    const bool sameWait = unit == progressUnit_ && total == progressTotal_;
    if (sameWait && step == progressStep_) {
        return;
    }
    progressUnit_ = unit;
    progressTotal_ = total;
    progressStep_ = step;
    EndLine();  // the text the progress stands beside comes first
    // As in the window: whole seconds gone, kilobytes rounded up like the total.
    const int64_t shown = time ? done / 1000 : (done + 999) / 1000;
    // 1500 of 4000 bytes reads "2 kB of 4 kB"; 25999 of 60000 ms reads "25 s of 60 s".
    err_ << "  " << shown << (time ? " s" : " kB");
    if (known) {
        err_ << " of " << (total + 999) / 1000 << (time ? " s" : " kB");
    } else {
        err_ << (time ? " so far" : " sent so far");
    }
    err_ << '\n';
    err_.flush();
}

void TCliView::ResetStatusArea() {
    StartBlock();
    colour_ = TStatusColour::Black;
}

int TCliView::SelectedItem(TItemList list) const {
    return selection_[list];
}

void TCliView::SelectItem(TItemList list, int index) {
    selection_[list] = index;
}

void TCliView::SetSummaryValue(const std::string& panel, const std::string& text) {
    summary_[panel] = text;
}

std::string TCliView::EditText(const std::string& edit) const {
    const auto it = edits_.find(edit);
    return it == edits_.end() ? std::string() : it->second;
}

void TCliView::SetEditText(const std::string& edit, const std::string& text) {
    edits_[edit] = text;
}

bool TCliView::IsChecked(const std::string& checkBox) const {
    return checks_.count(checkBox) != 0;
}

void TCliView::SetChecked(const std::string& checkBox, bool checked) {
    if (checked) {
        checks_.insert(checkBox);
    } else {
        checks_.erase(checkBox);
    }
}

bool TCliView::AskSaveFileName(const TSaveDialogRequest& request, std::string& path) {
    if (savePath_.empty()) {
        EndLine();
        err_ << "svcadjust-cli: " << request.title << ": no file name was given.\n";
        return false;
    }
    path = savePath_;
    return true;
}

TMsgAnswer TCliView::MessageBox(const std::string& caption, const std::string& text, TMsgIcon icon,
                                TMsgButtons buttons) {
    // Puts pending status text ahead of the box; if that text is new, it also restarts the
    // unattended count used below.
    EndLine();
    if (stopped_) {
        return SafeAnswer(buttons);
    }
    err_ << "[" << caption << "] (" << IconName(icon) << ")\n" << text << '\n';
    TMsgAnswer answer;
    if (buttons == TMsgButtons::Ok) {
        answer = TMsgAnswer::Ok;
        bool attended = false;
        // Nobody to do what it asks at the printer: no "OK" is given, the command stops.
        const bool stopsAtOnce = askingAtPrinter_ && !answerYes_ && stop_;
        // Only a line really read counts as attended. Input that has ended is not read again, and
        // --yes counts as unattended, so a box repeated under --yes still reaches the limit.
        if (terminal_ != nullptr && !answerYes_ && !terminalEnded_) {
            err_ << ButtonsPrompt(buttons) << ": ";
            err_.flush();
            std::string ignored;
            attended = static_cast<bool>(std::getline(*terminal_, ignored));
            if (!attended) {
                terminalEnded_ = true;
                err_ << (stopsAtOnce ? "\n" : "\n-> OK (end of input)\n");
            }
        } else if (!stopsAtOnce) {
            err_ << "-> OK\n";
        }
        if (attended) {
            unattendedBox_.clear();
            unattendedCount_ = 0;
        } else if (stopsAtOnce) {
            StopAtOnce(text);
        } else {
            Unattended(caption, text);
        }
    } else {
        // A box with a choice breaks the run of identical OK-only boxes, whoever answers it.
        unattendedBox_.clear();
        unattendedCount_ = 0;
        if (answerYes_) {
            answer = YesAnswer(buttons);
            err_ << "-> " << AnswerName(answer) << " (--yes)\n";
        } else if (terminal_ == nullptr) {
            answer = SafeAnswer(buttons);
            err_ << "-> " << AnswerName(answer)
                 << " (no terminal to ask; pass --yes to answer OK/Yes)\n";
        } else {
            answer = Ask(buttons);
        }
    }
    err_.flush();
    return answer;
}

TMsgAnswer TCliView::Ask(TPromptId id) {
    // These flags tell MessageBox what kind of prompt it is showing, so they hold only during the
    // base call. A box raised without a prompt id is treated as an ordinary one.
    askingPaperReload_ = id == TPromptId::PaperReload;
    askingAtPrinter_ = TPromptCatalogue::Find(id).atPrinter;
    const TMsgAnswer answer = TAdjustView::Ask(id);
    askingPaperReload_ = false;
    askingAtPrinter_ = false;
    return answer;
}

void TCliView::StopAtOnce(const std::string& text) {
    // Set before stop_() runs, so that status lines and boxes it brings about stay silent. stop_
    // is not tested here because MessageBox calls this only when a handler is set.
    stopped_ = true;
    stoppedAtOnce_ = true;
    stopPrompt_ = text.substr(0, text.find('\n'));
    err_ << "error: nobody here can do this at the printer: \"" << stopPrompt_
         << "\"; stopped before going on.\n";
    err_.flush();
    stop_();
}

void TCliView::Unattended(const std::string& caption, const std::string& text) {
    const std::string box = caption + '\n' + text;
    if (box != unattendedBox_) {
        unattendedBox_ = box;
        unattendedCount_ = 0;
    }
    // The count rises before the test: with a limit of 3, two identical boxes return and let the
    // wait go round, and the third stops the command. Without a handler nothing is stopped.
    if (++unattendedCount_ < UnattendedPromptLimit || !stop_) {
        return;
    }
    stopped_ = true;
    const std::string what = askingPaperReload_ ? std::string("the printer still has no paper")
                                                : "nobody here can act on \"" + caption + "\"";
    err_ << "error: " << what << "; stopped waiting.\n";
    err_.flush();
    stop_();
}

TMsgAnswer TCliView::Ask(TMsgButtons buttons) {
    // Asks again until the reply fits the buttons; an empty line fits none. terminal_ must not be
    // null, which MessageBox checks before calling.
    for (;;) {
        err_ << ButtonsPrompt(buttons) << "? ";
        err_.flush();
        std::string reply;
        // At the end of input no reply can come, so the loop has to end here with the safe answer.
        if (!std::getline(*terminal_, reply)) {
            const TMsgAnswer safe = SafeAnswer(buttons);
            err_ << "\n-> " << AnswerName(safe) << " (end of input)\n";
            return safe;
        }
        // Spaces are dropped and capitals made small, so " Yes " and "Y" both count. The lambdas
        // take unsigned char because isspace and tolower are undefined for most negative values.
        reply.erase(std::remove_if(reply.begin(), reply.end(),
                                   [](unsigned char c) { return std::isspace(c); }),
                    reply.end());
        std::transform(reply.begin(), reply.end(), reply.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const bool okCancel = buttons == TMsgButtons::OkCancel;
        if (okCancel && (reply == "o" || reply == "ok")) {
            return TMsgAnswer::Ok;
        }
        if (!okCancel && (reply == "y" || reply == "yes")) {
            return TMsgAnswer::Yes;
        }
        if (!okCancel && (reply == "n" || reply == "no")) {
            return TMsgAnswer::No;
        }
        // On a YesNo box "c" matches nothing, and the prompt comes again.
        if (buttons != TMsgButtons::YesNo && (reply == "c" || reply == "cancel")) {
            return TMsgAnswer::Cancel;
        }
    }
}
