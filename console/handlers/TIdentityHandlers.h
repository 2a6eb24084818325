#pragma once

#include "commands/ResultCode.h"

class TIdentityWorkflow;
class TPanelControls;

// The "USB ID input" and "Head ID input" panels in the window, with the head check print page:
// the handlers read the panel's edit, call the identity workflow and show what it answers.
class TIdentityHandlers {
public:
    TIdentityHandlers(TPanelControls& window, TIdentityWorkflow& identity);

    ResultCode USBIDInputOKBtnClick();
    ResultCode HeadIDInputOKBtnClick();
    void HeadCheckPrintShowBtnClick();
    void HeadIDInputShowBtnClick();

private:
    TPanelControls& window_;
    TIdentityWorkflow& identity_;
};
