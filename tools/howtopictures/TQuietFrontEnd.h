#pragma once

#include <string>
#include <vector>

#include "workflows/TWorkflowFrontEnd.h"

// The front end of the picture tool's print workflows: no window. Status texts are kept (so a
// failure can be told), message boxes are answered OK, and the codes a workflow reports are
// kept for the caller to check.
class TQuietFrontEnd : public TWorkflowFrontEnd {
public:
    ResultCode ShowStatus(int, const std::string& text) override {
        lastStatus = text;
        return ResultOk;
    }
    void Repaint() override {}
    void SetItemAvailability(int) override {}
    TMsgAnswer MessageBox(const std::string&, const std::string&, TMsgIcon, TMsgButtons) override {
        return TMsgAnswer::Ok;
    }
    void HandleResultCode(ResultCode code) override { handled.push_back(code); }
    void RegisterErrorKindSource(ResultCode, const TErrorKindSource*) override {}
    bool AskSaveFileName(const TSaveDialogRequest&, std::string&) override { return false; }
    uint8_t ModelIndex() const override { return 1; }
    uint16_t PortCode() const override { return 0; }
    void SetPrinterOffFlag() override {}

    std::string lastStatus;
    std::vector<ResultCode> handled;
};
