#pragma once

#include "workflows/eeprom/TModuleErrorKind.h"
#include "workflows/adjust/TBidWorkflow.h"
#include "workflows/adjust/THeadAngularWorkflow.h"
#include "workflows/adjust/TMarginWorkflow.h"
#include "workflows/adjust/TPHeadAngular.h"
#include "workflows/adjust/TPWSensorWorkflow.h"
#include "patterns/TPBid.h"
#include "patterns/TPPWAdjust.h"

class TPrintWorkflows;
class TWorkflowFrontEnd;
struct TPrinterModules;

// The head and position adjustments of the console: the head angular module, the workflows
// behind their panels, and the Bi-D and PW sensor modules of the print workflows given (one
// instance each for the run). Registers the three modules' ErrorKinds with the front end and
// takes them back when destroyed, so it must be destroyed before the front end and the print
// workflows.
class TAdjustmentWorkflows {
public:
    TAdjustmentWorkflows(TWorkflowFrontEnd& frontEnd, TPrinterModules& modules,
                         TPrintWorkflows& prints);
    ~TAdjustmentWorkflows();
    TAdjustmentWorkflows(const TAdjustmentWorkflows&) = delete;
    TAdjustmentWorkflows& operator=(const TAdjustmentWorkflows&) = delete;

    TPHeadAngular headAngularModule;

    THeadAngularWorkflow headAngular;
    TBidWorkflow bid;
    TPWSensorWorkflow pwSensor;
    TMarginWorkflow margins;

private:
    TWorkflowFrontEnd& frontEnd_;
    TModuleErrorKind<TPHeadAngular> headAngularKind_;
    TModuleErrorKind<TPBid> bidKind_;
    TModuleErrorKind<TPPWAdjust> pwKind_;
};
