#pragma once

#include "workflows/TWorkflowFrontEnd.h"
#include "commands/ResultCode.h"

// True for a failure, which it has then handed to the result handler.
inline bool Reported(TWorkflowFrontEnd& frontEnd, ResultCode r) {
    if (r != ResultOk) {
        frontEnd.HandleResultCode(r);
        return true;
    }
    return false;
}

// An edit whose check box follows it: checked while it holds text, unchecked when emptied (the
// edit's change handler in the window; workflows that set the text apply it themselves).
inline void SetCheckedEdit(TWorkflowFrontEnd& frontEnd, const char* edit, const char* box,
                           const std::string& text) {
    frontEnd.SetEditText(edit, text);
    frontEnd.SetChecked(box, !text.empty());
}
