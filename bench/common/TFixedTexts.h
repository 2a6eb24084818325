#pragma once

#include <string>

#include "patterns/TCheckPageTexts.h"

// The stored texts of the A4 normal page, fixed so every run prints the same bytes.
class TFixedTexts : public TCheckPageTexts {
public:
    ResultCode ReadCounterText(std::string& text) override {
        text = "12345";
        return ResultOk;
    }
    ResultCode ReadHeadIdText(std::string& text) override {
        text = "12345678ABCDUK4";
        return ResultOk;
    }
    ResultCode ReadUsbIdText(std::string& text) override {
        text = "AB12345678K7C4D2E0";
        return ResultOk;
    }
};
