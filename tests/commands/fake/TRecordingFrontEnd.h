#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commands/TStatusFrontEnd.h"
#include "tests/support/StatusAreaText.h"

// Records what the printer modules ask of their window and keeps the status area text as the
// main window would show it (replace, append, new line).
class TRecordingFrontEnd : public TStatusFrontEnd {
public:
    struct TStatusCall {
        int mode;
        std::string text;
    };
    struct TBoxCall {
        std::string caption;
        std::string text;
        TMsgIcon icon;
        TMsgButtons buttons;
    };

    ResultCode ShowStatus(int mode, const std::string& text) override {
        statusCalls.push_back({mode, text});
        KeepStatusText(statusText, mode, text);
        return ResultOk;
    }
    void Repaint() override { ++repaints; }
    void SetItemAvailability(int level) override { availability.push_back(level); }
    TMsgAnswer MessageBox(const std::string& caption, const std::string& text, TMsgIcon icon,
                          TMsgButtons buttons) override {
        boxes.push_back({caption, text, icon, buttons});
        if (onBox) {
            onBox();
        }
        return answer;
    }

    std::vector<TStatusCall> statusCalls;
    std::string statusText;
    int repaints = 0;
    std::vector<int> availability;
    std::vector<TBoxCall> boxes;
    TMsgAnswer answer = TMsgAnswer::Ok;
    std::function<void()> onBox;  // runs while a box is "open", e.g. to reload the paper
};
