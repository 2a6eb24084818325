#pragma once

#include "commands/ResultCode.h"
#include "console/handlers/TBidHandlers.h"
#include "console/handlers/TMarginHandlers.h"
#include "console/handlers/TPWSensorHandlers.h"

class TAdjustmentWorkflows;
class TWorkflowFrontEnd;

// The window's handlers of the head angular panel, and the handlers of the Bi-D, PW sensor,
// first dot and top margin panels: each reads its controls, calls the adjustment workflows
// and shows what they answer.
class TAdjustmentHandlers {
public:
    TAdjustmentHandlers(TWorkflowFrontEnd& window, TAdjustmentWorkflows& workflows);

    ResultCode HeadAngularPrintBtnClick();
    ResultCode HeadAngularPaperFeedBtnClick();
    ResultCode HeadAngularInputBtnClick();
    ResultCode HeadAngularReadBtnClick();

    TBidHandlers bid;
    TPWSensorHandlers pwSensor;
    TMarginHandlers margins;

private:
    TWorkflowFrontEnd& window_;
    TAdjustmentWorkflows& workflows_;
};
