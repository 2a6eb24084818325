#include "workflows/adjust/THeadAngularWorkflow.h"

#include <string>

#include "workflows/TWorkflowFrontEnd.h"
#include "workflows/adjust/AdjustSteps.h"
#include "workflows/adjust/TPHeadAngular.h"
#include "workflows/print/TPrintWorkflows.h"
#include "commands/TPFactory.h"

namespace {

constexpr const char* Edit = "HeadAngularInputEdit";

}  // namespace

THeadAngularWorkflow::THeadAngularWorkflow(TWorkflowFrontEnd& frontEnd, TPHeadAngular& headAngular,
                                           TPFactory& factory, TPrintWorkflows& prints)
    : frontEnd_(frontEnd), headAngular_(headAngular), factory_(factory), prints_(prints) {}

ResultCode THeadAngularWorkflow::HeadAngularPrintBtnClick() {
    return prints_.HeadAngularPrint();
}

ResultCode THeadAngularWorkflow::HeadAngularPaperFeedBtnClick() {
    return prints_.PaperFeed(TPrintWorkflows::HeadAngularFeedLines);
}

ResultCode THeadAngularWorkflow::HeadAngularInputBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "Head angular input");
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, "Writing now...");
    if (r == ResultOk) {
        r = headAngular_.HeadAngularWrite(frontEnd_.EditText(Edit));
    }
    if (r == ResultOk) {
        r = factory_.FinishAdjustmentWrite();
    }
    if (Reported(frontEnd_, r)) {
        return r;
    }
    frontEnd_.Recorder().Written("Head angular", frontEnd_.EditText(Edit));
    r = frontEnd_.ShowStatus(StatusDoneAfterWait,
                             "The head angular adjustment value has been written properly.");
    if (r == ResultOk) {
        frontEnd_.SetSummaryValue("ShowHeadAngularAdjustValuePnl", frontEnd_.EditText(Edit));
    }
    return r;
}

ResultCode THeadAngularWorkflow::HeadAngularReadBtnClick() {
    TRecordScope scope(frontEnd_.Recorder(), "Head angular read");
    frontEnd_.SetEditText(Edit, "");
    frontEnd_.Repaint();
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, "Reading now...");
    std::string text;
    if (r == ResultOk) {
        r = headAngular_.HeadAngularRead(text);
    }
    if (Reported(frontEnd_, r)) {
        return r;
    }
    frontEnd_.Recorder().Read("Head angular", text);
    frontEnd_.ShowStatus(StatusDone, "The head angular adjustment value has been read properly.");
    frontEnd_.SetEditText(Edit, text);
    return ResultOk;
}
