/*
 * Connects the adjustment workflows to the modules they work on and ties the ErrorKind
 * registrations to this object's lifetime. headAngularModule is declared ahead of headAngular and
 * headAngularKind_, which are built on it; the Bi-D and PW modules belong to prints.
 */
#include "workflows/adjust/TAdjustmentWorkflows.h"

#include "patterns/TPrinterModules.h"
#include "workflows/TWorkflowFrontEnd.h"
#include "workflows/print/TPrintWorkflows.h"

TAdjustmentWorkflows::TAdjustmentWorkflows(TWorkflowFrontEnd& frontEnd, TPrinterModules& modules,
                                           TPrintWorkflows& prints)
    : headAngularModule(modules.factory),
      headAngular(frontEnd, headAngularModule, modules.factory, prints),
      bid(frontEnd, prints.Bid(), prints),
      pwSensor(frontEnd, prints.PwAdjust(), modules.factory, prints),
      margins(frontEnd, modules.factory, prints),
      frontEnd_(frontEnd),
      headAngularKind_(headAngularModule),
      bidKind_(prints.Bid()),
      pwKind_(prints.PwAdjust()) {
    frontEnd_.RegisterErrorKindSource(ResultHeadAngularInput, &headAngularKind_);
    frontEnd_.RegisterErrorKindSource(ResultBidInput, &bidKind_);
    frontEnd_.RegisterErrorKindSource(ResultPwSensorInput, &pwKind_);
}

TAdjustmentWorkflows::~TAdjustmentWorkflows() {
    // The registered sources are members of this object, so the front end must let go of them
    // before they are destroyed.
    frontEnd_.RegisterErrorKindSource(ResultHeadAngularInput, nullptr);
    frontEnd_.RegisterErrorKindSource(ResultBidInput, nullptr);
    frontEnd_.RegisterErrorKindSource(ResultPwSensorInput, nullptr);
}
