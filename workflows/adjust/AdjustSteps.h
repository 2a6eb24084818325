#pragma once

#include "commands/ResultCode.h"
#include "workflows/TWorkflowFrontEnd.h"

// True for a failure, which it has then handed to the result handler.
inline bool Reported(TWorkflowFrontEnd& frontEnd, ResultCode r) {
    if (r != ResultOk) {
        frontEnd.HandleResultCode(r);
        return true;
    }
    return false;
}
