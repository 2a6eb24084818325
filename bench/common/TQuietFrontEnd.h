#pragma once

#include <string>

#include "commands/TStatusFrontEnd.h"

// A window that shows nothing and answers every box with OK, so a benchmark times the page.
class TQuietFrontEnd : public TStatusFrontEnd {
public:
    ResultCode ShowStatus(int, const std::string&) override { return ResultOk; }
    void Repaint() override {}
    void SetItemAvailability(int) override {}
    TMsgAnswer MessageBox(const std::string&, const std::string&, TMsgIcon, TMsgButtons) override {
        return TMsgAnswer::Ok;
    }
};
