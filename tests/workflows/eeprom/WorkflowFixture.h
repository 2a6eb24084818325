#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "workflows/eeprom/TEepromWorkflows.h"
#include "patterns/TPrinterModules.h"
#include "platform/time/TManualClock.h"
#include "tests/workflows/eeprom/TScriptedWorkflowFrontEnd.h"
#include "tests/eepcopy/TFailingFileWriter.h"
#include "tests/commands/fake/TFakeLink.h"
#include "tests/support/TScopedXdgHome.h"

// The EEPROM workflows over the recording fake of the link libraries.
class WorkflowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fake.Reset();
        fake.SetClock(&clock);
    }
    void TearDown() override { fake.SetClock(nullptr); }

    // (address, value) of every LinkWriteEeprom call, in order.
    std::vector<std::vector<int>> Writes() const {
        std::vector<std::vector<int>> writes;
        for (const TFakeCall& call : fake.CallsOf(TFakeOp::WriteEeprom)) {
            writes.push_back(call.args);
        }
        return writes;
    }
    std::vector<int> ReadAddresses() const {
        std::vector<int> reads;
        for (const TFakeCall& call : fake.CallsOf(TFakeOp::ReadEeprom)) {
            reads.push_back(call.args[0]);
        }
        return reads;
    }
    // The one reported failure, as (code, ErrorKind of its module).
    void ExpectHandled(ResultCode code, int kind) const {
        ASSERT_EQ(fe.handled.size(), 1u);
        EXPECT_EQ(fe.handled[0].code, code);
        EXPECT_EQ(fe.handled[0].kind, kind);
    }

    TScopedXdgHome home;
    TFakeLink& fake = TFakeLink::Instance();
    TManualClock clock;
    TScriptedWorkflowFrontEnd fe;
    TPrinterModules modules{fe, clock};
    TFailingFileWriter writer;
    TEepromWorkflows w{fe, modules.raster, clock, writer};
};
