#pragma once

#include "commands/ResultCode.h"

class TPEEPROMCopy;
class TWorkflowFrontEnd;

// The two buttons of the "EEPROM data copy" panel. Both go on while the printer reports an
// error state (a board that was just exchanged often does).
class TEepromCopyWorkflow {
public:
    TEepromCopyWorkflow(TWorkflowFrontEnd& frontEnd, TPEEPROMCopy& copy);

    ResultCode EepDataCopyBackUpStartPnlClick();
    ResultCode EepDataCopyLoadStartPnlClick();

private:
    ResultCode Run(const char* busyText, bool backUp);

    TWorkflowFrontEnd& frontEnd_;
    TPEEPROMCopy& copy_;
};
