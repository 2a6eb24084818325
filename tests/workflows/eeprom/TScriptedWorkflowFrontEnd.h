/*
 * Plays the window's part in workflow tests: a test loads the answer queues and edit texts, runs a
 * click, and then checks the recorded calls. Each queue is used from the front, and an empty one
 * has a default: waits succeed, message boxes answer Ok and the save dialog is cancelled. Logs and
 * queues last from one click to the next, so a test with several clicks clears or refills what it
 * checks.
 */
#pragma once

#include <climits>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "console/TPanelControls.h"
#include "tests/support/StatusAreaText.h"
#include "workflows/TErrorKindSource.h"
#include "workflows/TWorkflowFrontEnd.h"

// A front end for workflow tests: keeps the status area as the window would, answers the
// printer waits of modes 2 and 3, the save dialog and the message boxes from scripts, and
// records each reported code together with the ErrorKind its registered module held then.
class TScriptedWorkflowFrontEnd : public TWorkflowFrontEnd, public TPanelControls {
public:
    struct TStatusCall {
        int mode;
        std::string text;
    };
    struct THandled {
        ResultCode code;
        int kind;  // INT_MIN when no module is registered for the code
    };
    struct TBox {
        std::string caption;
        std::string text;
    };

    ResultCode ShowStatus(int mode, const std::string& text) override {
        statusCalls.push_back({mode, text});
        if (mode == StatusBusyAfterWait || mode == StatusDoneAfterWait) {
            ResultCode r = ResultOk;
            if (!waitResults.empty()) {
                r = waitResults.front();
                waitResults.pop_front();
            }
            if (r != ResultOk) {
                // A failed busy wait is left to the caller, which may go on or report it; a failed
                // done wait is reported here, so the caller must not report it again.
                if (mode == StatusDoneAfterWait) {
                    HandleResultCode(r);
                }
                return r;
            }
            // After a good wait the text is kept under the plain mode; a failed wait has returned
            // above and leaves statusText as it was.
            mode = mode == StatusBusyAfterWait ? StatusBusy : StatusDone;
        }
        KeepStatusText(statusText, mode, text);
        return ResultOk;
    }
    void Repaint() override { ++repaints; }
    void SetItemAvailability(int level) override { availability.push_back(level); }
    TMsgAnswer MessageBox(const std::string& caption, const std::string& text, TMsgIcon,
                          TMsgButtons) override {
        boxes.push_back({caption, text});
        if (boxAnswers.empty()) {
            return TMsgAnswer::Ok;
        }
        const TMsgAnswer answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }

    void HandleResultCode(ResultCode code) override {
        const auto source = sources.find(code);
        // The kind is read at once, since the module may hold another by the time the test looks.
        // A missing or null source gives INT_MIN.
        handled.push_back({code, source != sources.end() && source->second != nullptr
                                     ? source->second->GetErrorKind()
                                     : INT_MIN});
    }
    void RegisterErrorKindSource(ResultCode code, const TErrorKindSource* source) override {
        // Keeps the bare pointer without owning it, so the module must live as long as its code
        // can be reported; a later registration replaces the earlier one.
        sources[code] = source;
    }
    void SetSummaryValue(const std::string& panel, const std::string& text) override {
        summary[panel] = text;
    }
    std::string EditText(const std::string& edit) const override {
        const auto it = edits.find(edit);
        return it == edits.end() ? std::string() : it->second;
    }
    void SetEditText(const std::string& edit, const std::string& text) override {
        edits[edit] = text;
    }
    bool IsChecked(const std::string&) const override { return false; }
    void SetChecked(const std::string&, bool) override {}
    void SetFocus(const std::string& control) override { focus.push_back(control); }
    void SetControlEnabled(const std::string&, bool) override {}
    void ShowPanel(const std::string& panel) override { panels.push_back(panel); }
    bool AskSaveFileName(const TSaveDialogRequest& request, std::string& path) override {
        dialogs.push_back(request);
        // A scripted nullopt is used up like any other answer, and path is left untouched on a
        // cancel.
        if (saveAnswers.empty() || !saveAnswers.front()) {
            if (!saveAnswers.empty()) {
                saveAnswers.pop_front();
            }
            return false;
        }
        path = *saveAnswers.front();
        saveAnswers.pop_front();
        return true;
    }
    uint8_t ModelIndex() const override { return modelIndex; }
    uint16_t PortCode() const override { return 1025; }
    void SetPrinterOffFlag() override {}

    // Gives the modes as the workflow passed them, so a wait shows as StatusBusyAfterWait even
    // when its text was kept as StatusBusy.
    std::vector<int> Modes() const {
        std::vector<int> modes;
        for (const TStatusCall& call : statusCalls) {
            modes.push_back(call.mode);
        }
        return modes;
    }

    std::vector<TStatusCall> statusCalls;
    std::string statusText;
    // One entry per wait, not per message: plain modes take none.
    std::deque<ResultCode> waitResults;
    std::vector<THandled> handled;
    std::map<ResultCode, const TErrorKindSource*> sources;
    std::map<std::string, std::string> summary;
    std::map<std::string, std::string> edits;
    std::vector<std::string> focus;
    std::vector<std::string> panels;
    std::vector<TSaveDialogRequest> dialogs;
    std::deque<std::optional<std::string>> saveAnswers;  // nullopt: the technician cancels
    std::vector<TBox> boxes;
    std::deque<TMsgAnswer> boxAnswers;
    std::vector<int> availability;
    int repaints = 0;
    uint8_t modelIndex = 1;
};
