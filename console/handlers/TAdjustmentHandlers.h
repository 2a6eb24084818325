#pragma once

#include "commands/ResultCode.h"
#include "console/handlers/TBidHandlers.h"
#include "console/handlers/TMarginHandlers.h"
#include "console/handlers/TPWSensorHandlers.h"

class TAdjustmentWorkflows;
class TPanelControls;

// The window's handlers of the head angular panel, and the handlers of the Bi-D, PW sensor,
// first dot and top margin panels: each reads its controls, calls the adjustment workflows
// and shows what they answer.
class TAdjustmentHandlers {
public:
    static constexpr const char* HeadAngularEdit = "HeadAngularInputEdit";

    TAdjustmentHandlers(TPanelControls& window, TAdjustmentWorkflows& workflows);

    ResultCode HeadAngularPrintBtnClick();
    ResultCode HeadAngularPaperFeedBtnClick();
    ResultCode HeadAngularInputBtnClick();
    ResultCode HeadAngularReadBtnClick();

    TBidHandlers bid;
    TPWSensorHandlers pwSensor;
    TMarginHandlers margins;

private:
    TPanelControls& window_;
    TAdjustmentWorkflows& workflows_;
};
