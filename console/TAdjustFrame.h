#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "catalogue/TItemCatalogue.h"
#include "catalogue/TModelCatalogue.h"
#include "console/TAdjustView.h"
#include "console/TPanelControls.h"
#include "console/TReportingRecorder.h"
#include "patterns/TPrinterModules.h"
#include "workflows/TWorkflowFrontEnd.h"

class TClock;

// The main window's frame without any widget: the status area modes, the result-code handler,
// the item availability, the item lists, Get Status, and what happens when the window is shown
// and closed. It is the front end of every workflow and owns the printer modules of the run.
// It drives its window only through TAdjustView, so the Qt window, the terminal front end and
// the tests run the same logic.
class TAdjustFrame : public TWorkflowFrontEnd, public TPanelControls {
public:
    static constexpr uint8_t NoModel = TModelCatalogue::NoModel;

    TAdjustFrame(TAdjustView& view, TClock& clock);
    TAdjustFrame(const TAdjustFrame&) = delete;
    TAdjustFrame& operator=(const TAdjustFrame&) = delete;

    TPrinterModules& Modules() { return modules_; }
    TClock& Clock() { return clock_; }

    // Where the boot window's choice is read; until set, no model and port code 0.
    void SetBootChoice(std::function<uint8_t()> modelIndex, std::function<uint16_t()> portCode);
    // The waste ink pad counter's upper limit, shown when its item is chosen. Until set, the
    // item shows an empty value.
    void SetCounterLimitSource(std::function<ResultCode(int32_t& limit)> counterLimit);

    // The service record that keeps the repair sessions of this window; null keeps nothing.
    // It must outlive the frame's use of it.
    void SetRecorder(TServiceRecorder* record);
    // A repair session begins once the window has the printer (FormShow, or the terminal's
    // connect): model, port and, where the printer answers, its USB ID and head ID. It ends
    // when the window lets go of the printer (FormClose). Without a record, nothing happens.
    void StartRecordSession(bool printerAnswers);
    void EndRecordSession();

    // Runs a handler the technician started, unless one is still running (a wait processes
    // window events, and nothing of them may start a second workflow). False when refused.
    // A handler that throws leaves the window usable again and the exception goes on up.
    bool RunHandler(const std::function<void()>& handler);
    bool HandlerRunning() const { return handlerRunning_; }

    // TStatusFrontEnd
    ResultCode ShowStatus(int mode, const std::string& text) override;
    void Repaint() override;
    void ShowProgress(TProgressUnit unit, int64_t done, int64_t total) override;
    void SetItemAvailability(int level) override;
    TMsgAnswer MessageBox(const std::string& caption, const std::string& text, TMsgIcon icon,
                          TMsgButtons buttons) override;
    TMsgAnswer Ask(TPromptId id) override { return view_.Ask(id); }

    // TWorkflowFrontEnd
    void HandleResultCode(ResultCode code) override;
    void RegisterErrorKindSource(ResultCode code, const TErrorKindSource* source) override;
    bool AskSaveFileName(const TSaveDialogRequest& request, std::string& path) override;

    // TPanelControls
    void SetSummaryValue(const std::string& panelName, const std::string& text) override;
    std::string EditText(const std::string& editName) const override;
    void SetEditText(const std::string& editName, const std::string& text) override;
    bool IsChecked(const std::string& checkBoxName) const override;
    void SetChecked(const std::string& checkBoxName, bool checked) override;
    void SetFocus(const std::string& controlName) override;
    void SetControlEnabled(const std::string& controlName, bool enabled) override;
    void ShowPanel(const std::string& panelName) override;
    void SetGaugeProgress(const std::string& gaugeName, int progress) override {
        view_.SetGaugeProgress(gaugeName, progress);
    }
    void SetLabelText(const std::string& labelName, const std::string& text) override {
        view_.SetLabelText(labelName, text);
    }
    uint8_t ModelIndex() const override;
    uint16_t PortCode() const override;
    void SetPrinterOffFlag() override { printerOffFlag_ = true; }
    TServiceRecorder& Recorder() override { return recorder_; }
    bool PrinterOffFlag() const { return printerOffFlag_; }

    // The frame's handlers.
    void PreparePanels();
    void AdjustRdoGrpClick() { ItemChosen(ListAdjustment); }
    void MainteRdoGrpClick() { ItemChosen(ListMaintenance); }
    void CheckPatternPrnRdoGrpClick() { ItemChosen(ListCheckPattern); }
    void AppendixRdoGrpClick() { ItemChosen(ListAppendix); }
    void ItemChosen(TItemList list);
    void AdjustmentTabChange();
    void Memo1Click() { MemoClick(0); }
    void Memo2Click() { MemoClick(1); }
    void Memo3Click() { MemoClick(2); }
    // Re-opens the port and reports the printer's state. ResultOk when the printer answered
    // in a state without an error; the failing code (ResultPrinterError for an error state or a
    // printer before its initial ink charge) otherwise, already reported.
    ResultCode GetStatusBtnClick();
    void FormShow();
    void FormClose();
    // Ends the channel and closes the port, whatever the command was doing: every later link
    // call fails. The record's session stays open.
    void LetGoOfPrinter();
    void DisableTimerTimer();

    // The model's name ("Corvel Photo T500"), empty for none.
    static std::string ModelName(uint8_t modelIndex);

private:
    void MemoClick(int memo);
    ResultCode CheckStatus();
    void ReportResultCode(ResultCode code);
    void ReportErrorKind(ResultCode code);
    // Collects what the status area is told, for the failure entry of the record.
    void StartCapture();
    std::string StopCapture();
    void SetWindowEnabled(bool enabled);
    void ClearSelectionsExcept(TItemList chosen);

    TAdjustView& view_;
    TClock& clock_;
    TPrinterModules modules_;
    std::map<ResultCode, const TErrorKindSource*> errorKinds_;
    std::function<uint8_t()> modelIndex_;
    std::function<uint16_t()> portCode_;
    std::function<ResultCode(int32_t&)> counterLimit_;
    bool printerOffFlag_ = false;
    bool handlerRunning_ = false;
    TReportingRecorder recorder_;
    int capturing_ = 0;
    std::string captured_;
    std::string statusFailure_;  // the messages of the last Get Status that failed
};
