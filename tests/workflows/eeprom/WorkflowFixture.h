#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "patterns/TPrinterModules.h"
#include "platform/time/TManualClock.h"
#include "tests/eepcopy/TFailingFileWriter.h"
#include "tests/support/TFakeLinkFixture.h"
#include "tests/support/TScopedXdgHome.h"
#include "tests/workflows/eeprom/TScriptedWorkflowFrontEnd.h"
#include "workflows/eeprom/TEepromWorkflows.h"

// The EEPROM workflows over the recording fake of the link libraries.
class WorkflowFixture : public TFakeLinkFixture<> {
protected:
    // The one reported failure, as (code, ErrorKind of its module).
    void ExpectHandled(ResultCode code, int kind) const { ExpectHandledOnce(fe, code, kind); }

    TScopedXdgHome home;
    TScriptedWorkflowFrontEnd fe;
    TPrinterModules modules{fe, clock};
    TFailingFileWriter writer;
    TEepromWorkflows w{fe, modules.raster, clock, writer};
};
