#pragma once

#include <functional>
#include <string>
#include <vector>

#include "workflows/TWorkflowFrontEnd.h"

// A workflow front end that records the status messages and reported codes; the busy and done
// messages answer what the test sets, as their printer wait would.
class TRecordingWorkflowFrontEnd : public TWorkflowFrontEnd {
public:
    struct TStatusCall {
        int mode;
        std::string text;
        std::size_t sendsBefore;  // link sends made when the message was written
    };

    ResultCode ShowStatus(int mode, const std::string& text) override {
        statusCalls.push_back({mode, text, sendCounter ? sendCounter() : 0});
        if (mode == StatusBusyAfterWait) {
            return busyResult;
        }
        return mode == StatusDoneAfterWait ? doneResult : ResultOk;
    }
    void Repaint() override { ++repaints; }
    void ShowProgress(TProgressUnit unit, int64_t done, int64_t total) override {
        progress.push_back({unit, done, total, jobBytes ? jobBytes() : 0});
    }
    void SetItemAvailability(int) override {}
    TMsgAnswer MessageBox(const std::string&, const std::string& text, TMsgIcon,
                          TMsgButtons) override {
        boxes.push_back(text);
        return TMsgAnswer::Ok;
    }
    void HandleResultCode(ResultCode code) override { handled.push_back(code); }
    void RegisterErrorKindSource(ResultCode, const TErrorKindSource*) override {}
    bool AskSaveFileName(const TSaveDialogRequest&, std::string&) override { return false; }
    uint8_t ModelIndex() const override { return 1; }
    uint16_t PortCode() const override { return 1025; }
    void SetPrinterOffFlag() override {}

    struct TProgressCall {
        TProgressUnit unit;
        int64_t done;
        int64_t total;
        int64_t jobBytes;  // what the printer had received of the job at the report
    };

    std::vector<TStatusCall> statusCalls;
    std::vector<TProgressCall> progress;
    std::function<int64_t()> jobBytes;
    std::vector<ResultCode> handled;
    std::vector<std::string> boxes;
    int repaints = 0;
    ResultCode busyResult = ResultOk;
    ResultCode doneResult = ResultOk;
    std::function<std::size_t()> sendCounter;
};
