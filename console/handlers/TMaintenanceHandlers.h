#pragma once

#include "commands/ResultCode.h"

class TMaintenanceWorkflows;
class TPanelControls;

// The maintenance panels' handlers that read or fill controls: the waste ink pad counter's Read
// (the limit shown in its edit) and Reset (the summary's counter), and the CR offset's OK (the
// replaced-parts check boxes). Each calls the maintenance workflow with values and shows what it
// answers.
class TMaintenanceHandlers {
public:
    TMaintenanceHandlers(TPanelControls& window, TMaintenanceWorkflows& maintenance);

    ResultCode ProCounterCheckBtnClick();
    ResultCode ProCounterClearBtnClick();
    ResultCode CRHeatProtectOffsetOKBtnClick();

private:
    TPanelControls& window_;
    TMaintenanceWorkflows& maintenance_;
};
