#pragma once

#include "commands/ResultCode.h"

class TIdentityWorkflow;
class TWorkflowFrontEnd;

// The "USB ID input" and "Head ID input" panels in the window, with the head check print page:
// the handlers read the panel's edit, call the identity workflow and show what it answers.
class TIdentityHandlers {
public:
    TIdentityHandlers(TWorkflowFrontEnd& window, TIdentityWorkflow& identity);

    ResultCode USBIDInputOKBtnClick();
    ResultCode HeadIDInputOKBtnClick();
    void HeadCheckPrintShowBtnClick();
    void HeadIDInputShowBtnClick();

private:
    TWorkflowFrontEnd& window_;
    TIdentityWorkflow& identity_;
};
