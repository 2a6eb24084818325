/*
 * Stands in for the window in frame tests: setters store what they are given in public fields, and
 * queries answer from fields the test fills beforehand. Calls for text, cursor, window state,
 * focus, the quit form and message boxes also add a prefixed entry to one log, which keeps their
 * order and the states that were later overwritten. A hook on that log lets a test act in the
 * middle of a frame operation.
 */
#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "console/TAdjustView.h"
#include "workflows/TWorkflowFrontEnd.h"

// The main window as the frame logic sees it, kept in plain members: the status text and
// colour as they would show, what is enabled, visible, selected and focused, and every
// message box (answered by script).
class TRecordingAdjustView : public TAdjustView {
public:
    void SetStatusText(const std::string& text) override {
        statusText = text;
        Log("text:" + text);
    }
    void AppendStatusText(const std::string& text) override {
        statusText += text;
        Log("append:" + text);
    }
    // Puts a line break only between lines: "A" on an empty text gives "A", then "B" gives "A\nB".
    // The log entry holds the bare line without the break.
    void AddStatusLine(const std::string& text) override {
        statusText += statusText.empty() ? text : "\n" + text;
        Log("line:" + text);
    }
    void SetStatusColour(TStatusColour c) override { colour = c; }
    // Keeps a copy of the status text with each call, since the text may have changed by the time
    // the test looks.
    void SetStatusProgress(TProgressUnit unit, int64_t done, int64_t total) override {
        progress.push_back({unit, done, total, statusText});
    }
    // Leaves no log entry; a test sees a reset through the counter.
    void ResetStatusArea() override {
        statusText.clear();
        colour = TStatusColour::Black;
        ++statusResets;
    }
    void SetBusyCursor(bool busy) override {
        busyCursor = busy;
        Log(busy ? "cursor:busy" : "cursor:normal");
    }
    void SetWindowEnabled(bool enabled) override {
        windowEnabled = enabled;
        Log(enabled ? "window:on" : "window:off");
    }
    void SetControlEnabled(const std::string& name, bool enabled) override {
        controlEnabled[name] = enabled;
    }
    void SetItemEnabled(TItemList list, int index, bool enabled) override {
        itemEnabled[{list, index}] = enabled;
    }
    void SetFocus(const std::string& name) override {
        focus = name;
        Log("focus:" + name);
    }
    void Repaint() override { ++repaints; }
    void StartDisableTimer() override { timerRunning = true; }
    void StopDisableTimer() override { timerRunning = false; }
    // Repeated calls do no harm: showing a visible panel or hiding a hidden one leaves the set as
    // it was.
    void SetPanelVisible(const std::string& panel, bool visible) override {
        if (visible) {
            visiblePanels.insert(panel);
        } else {
            visiblePanels.erase(panel);
        }
    }
    // The list is used as an array index without a check, so it must be below ItemListCount.
    int SelectedItem(TItemList list) const override { return selection[list]; }
    // Only stores the index; the frame hears of it when the test calls ItemChosen.
    void SelectItem(TItemList list, int index) override { selection[list] = index; }
    void SetActivePage(int page) override { activePage = page; }
    void SetModelName(const std::string& text) override { modelName = text; }
    void SetMemoText(const std::string& memo, const std::string& text) override {
        memoText[memo] = text;
    }
    void SetSummaryValue(const std::string& panel, const std::string& text) override {
        summary[panel] = text;
    }
    // Looks up without inserting, so an edit that was never set reads as empty and does not appear
    // in the map.
    std::string EditText(const std::string& edit) const override {
        const auto it = edits.find(edit);
        return it == edits.end() ? std::string() : it->second;
    }
    void SetEditText(const std::string& edit, const std::string& text) override {
        edits[edit] = text;
    }
    // A box is checked when its name is in the set, so unknown names read as unchecked.
    bool IsChecked(const std::string& box) const override { return checks.count(box) != 0; }
    void SetChecked(const std::string& box, bool checked) override {
        if (checked) {
            checks.insert(box);
        } else {
            checks.erase(box);
        }
    }
    // An empty savePath, the default, plays a cancelled dialog: it returns false, and path is
    // overwritten with the empty string.
    bool AskSaveFileName(const TSaveDialogRequest&, std::string& path) override {
        path = savePath;
        return !savePath.empty();
    }
    void ShowQuitForm() override {
        ++quitFormShown;
        Log("quit");
    }
    TMsgAnswer MessageBox(const std::string& caption, const std::string& text, TMsgIcon icon,
                          TMsgButtons) override {
        // Recorded as "caption|text|icon number"; the buttons offered are not kept.
        boxes.push_back(caption + "|" + text + "|" + std::to_string(static_cast<int>(icon)));
        Log("box:" + text);
        // Read after the log call, so an onLog hook can still choose the answer for this very box.
        // Otherwise the same answer serves every box.
        return answer;
    }

    // Whether the item is usable; an item never touched counts as usable.
    bool ItemUsable(TItemList list, int index) const {
        const auto it = itemEnabled.find({list, index});
        return it == itemEnabled.end() || it->second;
    }
    // A name never set counts as usable, so a misspelt name also returns true.
    bool ControlUsable(const std::string& name) const {
        const auto it = controlEnabled.find(name);
        return it == controlEnabled.end() || it->second;
    }
    // The entry is stored before the hook runs, so the hook finds it last in the log. A hook that
    // calls a logging method enters here again and needs a condition to end the recursion.
    void Log(const std::string& entry) {
        log.push_back(entry);
        if (onLog) {
            onLog(entry);
        }
    }

    struct TProgressCall {
        TProgressUnit unit;
        int64_t done;
        int64_t total;           // 0: taken away
        std::string statusText;  // beside which it stood
    };

    std::string statusText;
    std::vector<TProgressCall> progress;
    TStatusColour colour = TStatusColour::Black;
    int statusResets = 0;
    bool busyCursor = false;
    bool windowEnabled = true;
    std::map<std::string, bool> controlEnabled;
    // Keyed by list and item index; only items the frame has set are present.
    std::map<std::pair<int, int>, bool> itemEnabled;
    std::string focus;
    int repaints = 0;
    bool timerRunning = false;
    std::set<std::string> visiblePanels;
    // -1 means nothing is selected. There is one initialiser per list; with a larger ItemListCount
    // the extra entries would start at 0, which is the first item.
    mutable std::array<int, ItemListCount> selection{-1, -1, -1, -1};
    int activePage = -1;
    std::string modelName;
    std::map<std::string, std::string> memoText;
    std::map<std::string, std::string> summary;
    std::map<std::string, std::string> edits;
    std::set<std::string> checks;
    std::string savePath;
    int quitFormShown = 0;
    std::vector<std::string> boxes;
    TMsgAnswer answer = TMsgAnswer::Ok;
    std::vector<std::string> log;
    // Empty by default, in which case entries are only recorded.
    std::function<void(const std::string&)> onLog;
};
