#pragma once

#include "commands/ResultCode.h"

class TPWSensorWorkflow;
class TPanelControls;

// The "PW sensor adjustment" panel in the window: four rows of edit, check box and up-down,
// write, read and print. The handlers read the rows, call the PW sensor workflow and show what
// it answers.
class TPWSensorHandlers {
public:
    TPWSensorHandlers(TPanelControls& window, TPWSensorWorkflow& pw);

    ResultCode PWSensorInputBtnClick();
    ResultCode PWSensorCheckBtnClick();
    ResultCode PWSensorPrintBtnClick();
    // An edit's change handler, by edge number: its box checked while the edit holds text.
    void EditChange(int edge);

private:
    TPanelControls& window_;
    TPWSensorWorkflow& pw_;
};
