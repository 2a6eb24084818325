#pragma once

#include "workflows/eeprom/TEepromCopyWorkflow.h"
#include "workflows/eeprom/TEepromSaveWorkflow.h"
#include "workflows/eeprom/TIdentityWorkflow.h"
#include "workflows/eeprom/TMarketSettingWorkflow.h"
#include "workflows/eeprom/TModuleErrorKind.h"
#include "workflows/eeprom/TPHeadID.h"
#include "workflows/eeprom/TPUsbId.h"
#include "eepcopy/TAtomicFileWriter.h"
#include "eepcopy/TPEEPROMCopy.h"

class TClock;
class TPRaster;
class TWorkflowFrontEnd;

// The EEPROM items of the console: the one instance of each of their modules (TPUsbId,
// TPHeadID, TPEEPROMCopy) and the workflows behind their panels. Registers the modules'
// ErrorKinds with the front end for their result codes and takes them back when destroyed, so
// it must be destroyed before the front end.
class TEepromWorkflows {
public:
    TEepromWorkflows(TWorkflowFrontEnd& frontEnd, TPRaster& raster, TClock& clock,
                     TAtomicFileWriter& writer = TAtomicFileWriter::Default());
    ~TEepromWorkflows();
    TEepromWorkflows(const TEepromWorkflows&) = delete;
    TEepromWorkflows& operator=(const TEepromWorkflows&) = delete;

    TPUsbId usbId;
    TPHeadID headId;
    TPEEPROMCopy eepromCopy;

    TMarketSettingWorkflow market;
    TIdentityWorkflow identity;
    TEepromCopyWorkflow copy;
    TEepromSaveWorkflow save;

private:
    TWorkflowFrontEnd& frontEnd_;
    TModuleErrorKind<TPUsbId> usbIdKind_{usbId};
    TModuleErrorKind<TPHeadID> headIdKind_{headId};
    TModuleErrorKind<TPEEPROMCopy> copyKind_{eepromCopy};
};
