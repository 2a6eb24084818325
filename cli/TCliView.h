#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "console/TAdjustView.h"

// The main window on a terminal. Status lines go to standard output as they are completed;
// lines written in red (an error and the lines that follow it) go to standard error, marked
// "error: ". A wait that shows the same lines again each second prints them once. Message
// boxes become prompts, answered by --yes, by the technician at the terminal, or, with neither,
// by the safe choice (Cancel or No). Edits, check boxes and the save path are what the command
// line gave; the rest of the window has nothing to show here.
//
// An OK-only box can ask for something to be done at the printer (reload the paper), and the
// wait behind it shows it again each round until it is done. When nobody is there to do it (no
// terminal, its input at an end, or --yes), the same box coming UnattendedPromptLimit times in
// a row with nothing new in between stops the command: the view says so, calls the stop
// handler (which lets go of the printer, so the wait fails at its next exchange), and from
// then on shows nothing more of the command and gives every further box its safe answer.
// A prompt of the catalogue that asks for something at the printer (pull out the cartridges,
// put on the jig, reload the paper, switch off) stops the command the first time when nobody
// is at the terminal to do it (no terminal or its input at an end): the workflow would
// otherwise go on as though it had been done. --yes answers it OK: the person has done it.
class TCliView : public TAdjustView {
public:
    static constexpr int UnattendedPromptLimit = 3;

    // terminal: where answers are read; null when standard input is not a terminal.
    TCliView(std::ostream& out, std::ostream& err, std::istream* terminal, bool answerYes);

    // Ends the line still open; call once the command is done.
    void Finish();
    // Where the status area's lines go: standard output when they are what the command exists
    // to show (reportToOutput), except its busy lines; every other line on standard error.
    // Progress percentages only when showProgress (standard error is a terminal).
    void SetStreams(bool reportToOutput, bool showProgress) {
        reportToOutput_ = reportToOutput;
        showProgress_ = showProgress;
    }

    void SetStatusText(const std::string& text) override;
    void AppendStatusText(const std::string& text) override;
    void AddStatusLine(const std::string& text) override;
    void SetStatusColour(TStatusColour colour) override;
    // A line on standard error each 10 s of a wait or each tenth of a job (each 100 kB of one
    // of unknown size), only where the percentages go: never into a pipe.
    void SetStatusProgress(TProgressUnit unit, int64_t done, int64_t total) override;
    void ResetStatusArea() override;

    void SetBusyCursor(bool) override {}
    void SetWindowEnabled(bool) override {}
    void SetControlEnabled(const std::string&, bool) override {}
    void SetItemEnabled(TItemList, int, bool) override {}
    void SetFocus(const std::string&) override {}
    void Repaint() override {}
    void StartDisableTimer() override {}
    void StopDisableTimer() override {}
    void SetPanelVisible(const std::string&, bool) override {}
    int SelectedItem(TItemList list) const override;
    void SelectItem(TItemList list, int index) override;
    void SetActivePage(int) override {}
    void SetModelName(const std::string&) override {}
    void SetMemoText(const std::string&, const std::string&) override {}

    void SetSummaryValue(const std::string& panel, const std::string& text) override;
    std::string EditText(const std::string& edit) const override;
    void SetEditText(const std::string& edit, const std::string& text) override;
    bool IsChecked(const std::string& checkBox) const override;
    void SetChecked(const std::string& checkBox, bool checked) override;
    bool AskSaveFileName(const TSaveDialogRequest& request, std::string& path) override;
    void ShowQuitForm() override {}

    TMsgAnswer MessageBox(const std::string& caption, const std::string& text, TMsgIcon icon,
                          TMsgButtons buttons) override;
    // Knows the prompts nobody at a terminal can act on by their id.
    TMsgAnswer Ask(TPromptId id) override;

    // Without a stop handler the view never stops: it cannot end a wait by itself.
    void SetStopHandler(std::function<void()> stop) { stop_ = std::move(stop); }
    // The command was stopped because nobody could act on a repeated OK-only box.
    bool Stopped() const { return stopped_; }
    // ... at once, because a prompt asked for something at the printer that nobody here can
    // do (no terminal or its input at an end, and no --yes).
    bool StoppedAtOnce() const { return stoppedAtOnce_; }
    // The first line of that prompt.
    const std::string& StopPrompt() const { return stopPrompt_; }

    // What a command's arguments fill in before it runs.
    void SetSavePath(const std::string& path) { savePath_ = path; }
    const std::map<std::string, std::string>& Summary() const { return summary_; }

private:
    struct TLine {
        bool error;
        std::string text;
        bool operator==(const TLine&) const = default;
    };

    void StartLine(const std::string& text);
    void EndLine();
    void StartBlock();
    TMsgAnswer Ask(TMsgButtons buttons);
    // Counts an OK-only box nobody acted on; stops the command at the limit.
    void Unattended(const std::string& caption, const std::string& text);
    // Stops the command at a prompt to act at the printer that nobody here can do.
    void StopAtOnce(const std::string& text);

    std::ostream& out_;
    std::ostream& err_;
    std::istream* terminal_;
    bool answerYes_;
    static bool IsProgress(const std::string& text);
    static bool IsBusy(const std::string& text);
    bool reportToOutput_ = true;
    bool showProgress_ = false;
    TProgressUnit progressUnit_ = TProgressUnit::Milliseconds;
    int64_t progressTotal_ = 0;
    int64_t progressStep_ = -1;

    TStatusColour colour_ = TStatusColour::Black;
    bool lineOpen_ = false;
    TLine line_;
    std::vector<TLine> block_;
    std::vector<TLine> previousBlock_;
    bool repeating_ = false;

    int selection_[ItemListCount] = {-1, -1, -1, -1};
    std::map<std::string, std::string> edits_;
    std::set<std::string> checks_;
    std::map<std::string, std::string> summary_;
    std::string savePath_;

    std::function<void()> stop_;
    bool stopped_ = false;
    bool terminalEnded_ = false;
    std::string unattendedBox_;  // caption and text of the last box nobody acted on
    bool askingPaperReload_ = false;
    bool askingAtPrinter_ = false;  // the box shown now is a prompt to act at the printer
    bool stoppedAtOnce_ = false;
    std::string stopPrompt_;
    int unattendedCount_ = 0;
};
