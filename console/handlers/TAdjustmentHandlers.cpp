/*
 * Hands the head angular panel's clicks to its workflow and returns the workflow's result code
 * unchanged. Values travel as the text of the edit, without conversion or checks here.
 */
#include "console/handlers/TAdjustmentHandlers.h"

#include <string>

#include "console/TPanelControls.h"
#include "workflows/adjust/TAdjustmentWorkflows.h"

// Only references are kept, so the window and the workflows must outlive this object.
TAdjustmentHandlers::TAdjustmentHandlers(TPanelControls& window, TAdjustmentWorkflows& workflows)
    : bid(window, workflows.bid),
      pwSensor(window, workflows.pwSensor),
      margins(window, workflows.margins),
      window_(window),
      workflows_(workflows) {}

ResultCode TAdjustmentHandlers::HeadAngularPrintBtnClick() {
    return workflows_.headAngular.Print();
}

ResultCode TAdjustmentHandlers::HeadAngularPaperFeedBtnClick() {
    return workflows_.headAngular.PaperFeed();
}

ResultCode TAdjustmentHandlers::HeadAngularInputBtnClick() {
    const std::string value = window_.EditText(HeadAngularEdit);
    const ResultCode r = workflows_.headAngular.Write(value);
    // After a failed write the summary keeps the value it showed before.
    if (r == ResultOk) {
        window_.SetSummaryValue("ShowHeadAngularAdjustValuePnl", value);
    }
    return r;
}

ResultCode TAdjustmentHandlers::HeadAngularReadBtnClick() {
    // Cleared and painted before the read holds the thread, so an old value is not taken for the
    // new one; after a failure the edit stays empty.
    window_.SetEditText(HeadAngularEdit, "");
    window_.Repaint();
    std::string value;
    const ResultCode r = workflows_.headAngular.Read(value);
    if (r == ResultOk) {
        window_.SetEditText(HeadAngularEdit, value);
    }
    return r;
}
