/*
 * Builds the EEPROM modules and their workflows and connects the modules' error kinds to the front
 * end. The modules are constructed before the workflows that are handed them, and registration
 * waits for the constructor body, when the kind objects exist.
 */
#include "workflows/eeprom/TEepromWorkflows.h"

#include "workflows/TWorkflowFrontEnd.h"

TEepromWorkflows::TEepromWorkflows(TWorkflowFrontEnd& frontEnd, TPRaster& raster, TClock& clock,
                                   TAtomicFileWriter& writer)
    : usbId(clock),
      eepromCopy(writer),
      market(frontEnd),
      identity(frontEnd, usbId, headId, raster),
      copy(frontEnd, eepromCopy, clock),
      save(frontEnd, clock, writer),
      frontEnd_(frontEnd) {
    frontEnd_.RegisterErrorKindSource(ResultUsbIdInput, &usbIdKind_);
    frontEnd_.RegisterErrorKindSource(ResultHeadIdInput, &headIdKind_);
    frontEnd_.RegisterErrorKindSource(ResultEepromCopy, &copyKind_);
}

TEepromWorkflows::~TEepromWorkflows() {
    // The registered pointers lead to members of this object, so they are cleared before those
    // members go.
    frontEnd_.RegisterErrorKindSource(ResultUsbIdInput, nullptr);
    frontEnd_.RegisterErrorKindSource(ResultHeadIdInput, nullptr);
    frontEnd_.RegisterErrorKindSource(ResultEepromCopy, nullptr);
}
