#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "patterns/TCheckPageTexts.h"
#include "patterns/TPAdjustPattern.h"
#include "patterns/TPBid.h"
#include "patterns/TPCheckPattern.h"
#include "patterns/TPPWAdjust.h"
#include "patterns/TPrinterModules.h"
#include "platform/paths/TPaths.h"
#include "platform/time/TManualClock.h"
#include "tests/commands/fake/TFakeLink.h"
#include "tests/commands/fake/TRecordingFrontEnd.h"
#include "tests/patterns/pages/TPageCapture.h"

// Stored texts as the identity workflows would hand them to the A4 normal page.
class TStubPageTexts : public TCheckPageTexts {
public:
    ResultCode ReadCounterText(std::string& text) override {
        text = counter;
        return counterResult;
    }
    ResultCode ReadHeadIdText(std::string& text) override {
        text = headId;
        return headIdResult;
    }
    ResultCode ReadUsbIdText(std::string& text) override {
        text = usbId;
        return ResultOk;
    }
    std::string counter = "12345";
    std::string headId = "12345678ABCDUK4";
    std::string usbId = "AB12345678K7C4D2E0";
    ResultCode counterResult = ResultOk;
    ResultCode headIdResult = ResultOk;
};

// Every generator over the recording link; Parse runs the printer's interpreter over what
// the link took, so a page is judged by what the printer makes of it.
class TPageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fake.Reset();
        fake.SetClock(&clock);
    }

    TPageCapture& Parse() {
        capture = std::make_unique<TPageCapture>(startEeprom());
        TJobInterpreter interpreter(*capture);
        const std::vector<uint8_t> bytes = fake.SentBytes();
        interpreter.Feed(bytes.data(), bytes.size());
        interpreter.Finish();
        capture->unejected = interpreter.CurrentPage();
        return *capture;
    }

    // The EEPROM the printer starts from: what the fake link answers reads with.
    std::array<uint8_t, 256> startEeprom() const { return fake.eeprom; }

    std::size_t SendCount() const { return fake.CallsOf(TFakeOp::SendData).size(); }

    TFakeLink& fake = TFakeLink::Instance();
    TManualClock clock;
    TRecordingFrontEnd frontEnd;
    TPrinterModules modules{frontEnd, clock};
    TStubPageTexts texts;
    TPCheckPattern check{modules.raster, modules.factory, modules.remote, modules.statusWait,
                         frontEnd,       clock,           texts};
    TPAdjustPattern adjust{modules.raster, modules.factory};
    TPBid bid{modules.raster, modules.factory, modules.statusWait};
    TPPWAdjust pw{modules.raster, modules.factory, modules.remote};
    std::unique_ptr<TPageCapture> capture;
};
