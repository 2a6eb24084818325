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
    TMsgAnswer MessageBox(const std::string& caption, const std::string& text, TMsgIcon icon,
                          TMsgButtons buttons) override {
        if (onBox) {
            onBox(text);
        }
        return TScriptedWorkflowFrontEnd::MessageBox(caption, text, icon, buttons);
    }

    std::set<std::string> checked;
    std::vector<int64_t> times;  // of each entry of statusCalls
    bool printerOff = false;
    std::function<void(const std::string&)> onBox;

private:
    const TClock& clock_;
};
