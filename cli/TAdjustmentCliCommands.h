#pragma once

#include "commands/ResultCode.h"

struct TCliContext;

// The head and position adjustments from the terminal; their rows are in TCliCommands.cpp.
//   head-angular read | head-angular write VALUE
//   bid read [--kind typ|pg-] | bid write [--kind typ|pg-] ITEM=VALUE ...
//   pw-sensor read | pw-sensor write EDGE=VALUE ...
//   first-dot read | first-dot write VALUE | top-margin read | top-margin write VALUE
// A read shows the status lines and then one NAME=VALUE line per value read, in the form its
// write takes back (a single value's write takes VALUE or NAME=VALUE). A value the workflow
// refuses ends the command with its message and a failure status.
class TAdjustmentCliCommands {
public:
    static ResultCode HeadAngular(TCliContext& context);
    static ResultCode Bid(TCliContext& context);
    static ResultCode PwSensor(TCliContext& context);
    static ResultCode FirstDot(TCliContext& context);
    static ResultCode TopMargin(TCliContext& context);
};
