#pragma once

#include <iosfwd>
#include <string>

#include "workflows/TWorkflowFrontEnd.h"

// The frame as the EEPROM commands of svcadjust-cli see it: everything goes to the frame, except
// the save dialog, which offers the one file of the command line. An existing file is replaced
// only after a yes (--yes, or the technician at the terminal). There is no second file to offer,
// so a dialog asked again is cancelled and the abort question answered OK: the command
// ends instead of asking forever. The progress of a long read is shown in steps of ten percent,
// not as 256 lines.
class TCliEepromFrontEnd : public TWorkflowFrontEnd {
public:
    TCliEepromFrontEnd(TWorkflowFrontEnd& frame, std::ostream& err);

    void SetSavePath(const std::string& path) { savePath_ = path; }

    ResultCode ShowStatus(int mode, const std::string& text) override;
    void Repaint() override;
    void SetItemAvailability(int level) override;
    TMsgAnswer MessageBox(const std::string& caption, const std::string& text, TMsgIcon icon,
                          TMsgButtons buttons) override;
    TMsgAnswer Ask(TPromptId id) override;
    void HandleResultCode(ResultCode code) override;
    void RegisterErrorKindSource(ResultCode code, const TErrorKindSource* source) override;
    bool AskSaveFileName(const TSaveDialogRequest& request, std::string& path) override;
    uint8_t ModelIndex() const override;
    uint16_t PortCode() const override;
    void SetPrinterOffFlag() override;
    TServiceRecorder& Recorder() override;

private:
    TWorkflowFrontEnd& frame_;
    std::ostream& err_;
    std::string savePath_;
    int dialogs_ = 0;
    std::string lastBusy_;
    bool inProgress_ = false;
    int lastPercent_ = -1;
};
