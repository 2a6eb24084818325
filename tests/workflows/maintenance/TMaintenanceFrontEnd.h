#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/time/TClock.h"
#include "tests/workflows/eeprom/TScriptedWorkflowFrontEnd.h"

// The scripted front end with the panels' check boxes, the exchange's flag, the clock time
// of every status message and a hook on every message box.
class TMaintenanceFrontEnd : public TScriptedWorkflowFrontEnd {
public:
    explicit TMaintenanceFrontEnd(const TClock& clock) : clock_(clock) {}

    ResultCode ShowStatus(int mode, const std::string& text) override {
        times.push_back(clock_.NowMs());
        return TScriptedWorkflowFrontEnd::ShowStatus(mode, text);
    }
    bool IsChecked(const std::string& box) const override { return checked.count(box) != 0; }
    void SetChecked(const std::string& box, bool on) override {
        on ? (void)checked.insert(box) : (void)checked.erase(box);
    }
    void SetPrinterOffFlag() override { printerOff = true; }
    void ShowProgress(TProgressUnit unit, int64_t done, int64_t total) override {
        progress.push_back({unit, done, total, statusText});
    }
    TMsgAnswer MessageBox(const std::string& caption, const std::string& text, TMsgIcon icon,
                          TMsgButtons buttons) override {
        if (onBox) {
            onBox(text);
        }
        return TScriptedWorkflowFrontEnd::MessageBox(caption, text, icon, buttons);
    }

    struct TProgressCall {
        TProgressUnit unit;
        int64_t done;
        int64_t total;
        std::string statusText;  // beside which it stood
    };
    std::vector<TProgressCall> progress;
    std::set<std::string> checked;
    std::vector<int64_t> times;  // of each entry of statusCalls
    bool printerOff = false;
    std::function<void(const std::string&)> onBox;

private:
    const TClock& clock_;
};
