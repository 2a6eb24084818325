#pragma once

#include <string>

#include "commands/ResultCode.h"

class TClock;
class TPEEPROMCopy;
class TWorkflowFrontEnd;

// The two buttons of the "EEPROM data copy" panel. Both go on while the printer reports an
// error state (a board that was just exchanged often does). A backup not yet restored is
// replaced, and a backup restored, only after the technician has been told whose it is and
// said yes; a backup of the other model is never restored.
class TEepromCopyWorkflow {
public:
    TEepromCopyWorkflow(TWorkflowFrontEnd& frontEnd, TPEEPROMCopy& copy, TClock& clock);

    ResultCode EepDataCopyBackUpStartPnlClick();
    ResultCode EepDataCopyLoadStartPnlClick();

private:
    ResultCode Run(const char* busyText, bool backUp);
    // The question before the printer is touched; false when the technician said no (the
    // workflow has then said so).
    bool Confirmed(bool backUp);
    // After a restore that stopped part way: how far it got and what to do.
    void ReportInterruptedRestore();

    TWorkflowFrontEnd& frontEnd_;
    TPEEPROMCopy& copy_;
    TClock& clock_;
};
