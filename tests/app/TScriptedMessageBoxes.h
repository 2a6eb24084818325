#pragma once

#include <deque>
#include <string>
#include <vector>

#include "console/TScreenCursor.h"
#include "platform/frontend/TMessageBoxes.h"

// Records every box and answers from a script (OK, or the box's first answer, when the
// script has run out).
class TScriptedMessageBoxes : public TMessageBoxes {
public:
    struct TBox {
        std::string caption;
        std::string text;
        TMsgIcon icon;
        TMsgButtons buttons;
        bool busyCursor;  // the hourglass was showing over the box
    };

    TMsgAnswer MessageBox(const std::string& caption, const std::string& text, TMsgIcon icon,
                          TMsgButtons buttons) override {
        boxes.push_back(TBox{caption, text, icon, buttons, TScreenCursor::IsBusy()});
        if (answers.empty()) {
            return buttons == TMsgButtons::YesNo || buttons == TMsgButtons::YesNoCancel
                       ? TMsgAnswer::Yes
                       : TMsgAnswer::Ok;
        }
        const TMsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<TBox> boxes;
    std::deque<TMsgAnswer> answers;
};
