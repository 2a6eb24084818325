/*
 * Carries the head angular value between the caller and the printer, and passes pattern print and
 * paper feed on to the print workflows. Write and Read run their steps as a chain on one result
 * code: a step is skipped once an earlier one has failed, and a single check reports the failure.
 * The service record gets the value only after the whole chain has succeeded.
 */
#include "workflows/adjust/THeadAngularWorkflow.h"

#include "catalogue/TranslatableText.h"

#include "commands/TPFactory.h"
#include "workflows/TWorkflowFrontEnd.h"
#include "workflows/adjust/AdjustSteps.h"
#include "workflows/adjust/TPHeadAngular.h"
#include "workflows/print/TPrintWorkflows.h"

THeadAngularWorkflow::THeadAngularWorkflow(TWorkflowFrontEnd& frontEnd, TPHeadAngular& headAngular,
                                           TPFactory& factory, TPrintWorkflows& prints)
    : frontEnd_(frontEnd), headAngular_(headAngular), factory_(factory), prints_(prints) {}

ResultCode THeadAngularWorkflow::Print() {
    return prints_.HeadAngularPrint();
}

ResultCode THeadAngularWorkflow::PaperFeed() {
    return prints_.PaperFeed(TPrintWorkflows::HeadAngularFeedLines);
}

ResultCode THeadAngularWorkflow::Write(const std::string& value) {
    TRecordScope scope(frontEnd_.Recorder(), "Head angular input");
    ResultCode r =
        frontEnd_.ShowStatus(StatusBusyAfterWait, SVC_TRANSLATE_NOOP("Status", "Writing now..."));
    if (r == ResultOk) {
        r = headAngular_.HeadAngularWrite(value);
    }
    // Ends the write only if the value was accepted. A failure here also counts as a failed write:
    // it is reported and no Written entry is made, although HeadAngularWrite returned ResultOk.
    if (r == ResultOk) {
        r = factory_.FinishAdjustmentWrite();
    }
    if (Reported(frontEnd_, r)) {
        return r;
    }
    frontEnd_.Recorder().Written("Head angular", value);
    return frontEnd_.ShowStatus(
        StatusDoneAfterWait,
        SVC_TRANSLATE_NOOP("Status",
                           "The head angular adjustment value has been written properly."));
}

ResultCode THeadAngularWorkflow::Read(std::string& value) {
    TRecordScope scope(frontEnd_.Recorder(), "Head angular read");
    // Cleared first and filled last, so the caller finds an empty string after a failure.
    value.clear();
    ResultCode r =
        frontEnd_.ShowStatus(StatusBusyAfterWait, SVC_TRANSLATE_NOOP("Status", "Reading now..."));
    std::string text;
    if (r == ResultOk) {
        r = headAngular_.HeadAngularRead(text);
    }
    if (Reported(frontEnd_, r)) {
        return r;
    }
    frontEnd_.Recorder().Read("Head angular", text);
    frontEnd_.ShowStatus(
        StatusDone,
        SVC_TRANSLATE_NOOP("Status", "The head angular adjustment value has been read properly."));
    value = text;
    return ResultOk;
}
