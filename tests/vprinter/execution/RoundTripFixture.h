#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "commands/CommandCodePair.h"
#include "commands/EepromAccess.h"
#include "patterns/TPrinterModules.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "tests/commands/fake/TRecordingFrontEnd.h"
#include "tests/support/TScopedXdgHome.h"
#include "tests/vprinter/interpreter/TJobBytes.h"
#include "vprinter/TInProcessPrinter.h"
#include "vprinter/TPrinterExecution.h"

using TBytes = std::vector<uint8_t>;

// The in-process printer behind the real link libraries, connected as the boot window does,
// with the host's printer modules on the same manual clock.

// Counts the printer's "not now" answers to data.
class TNotNowCounter : public TLinkObserver {
public:
    void OnLinkEvent(const TLinkEvent& e) override {
        if (e.type == 0x04 && e.result == 0x2000 && e.linkError == 0x33) {
            ++notNow;
        }
    }
    int notNow = 0;
};

class ExecutionRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        PortSetTimeouts(200, 200);
        printer_.AttachAsPort(1025);
        PortClose();
        ASSERT_EQ(PortOpen(1025), 1);
        ASSERT_EQ(PortCheckDeviceId(), 1);
        LinkSetCommandCode(CommandCodeFirst, CommandCodeSecond);
        uint8_t flag = 0;
        ASSERT_EQ(LinkNegotiate(&flag), 1);
        Printer().ClearReceivedData();
    }
    void TearDown() override {
        uint8_t flag = 0;
        LinkTerminate(&flag);
        PortClose();
        PortSetTimeouts(0, 0);
    }
    TVirtualPrinter& Printer() { return printer_.Printer(); }
    TPrinterExecution& Execution() { return Printer().Execution(); }
    uint8_t ReadBack(uint8_t address) {
        uint8_t value = 0;
        EXPECT_EQ(Eeprom::ReadByte(address, value), ResultOk);
        return value;
    }
    // A graphics page of the given number of 720 x 90 blocks, each beginning with its own
    // number so that any reordering shows; without the form feed.
    static TBytes Page(int blocks) {
        TJobBytes job;
        job.Reset().Graphics().Unit(10).Resolution();
        static const uint8_t colors[] = {0x00, 0x02, 0x12, 0x01, 0x11, 0x04};
        for (int i = 0; i < blocks; ++i) {
            job.Raster(colors[i % 6], 720, 90).R(1, static_cast<uint8_t>(i)).Z(720 * 90 - 1, 0x11);
            job.Advance(90);
        }
        return job.Bytes();
    }
    // Through the job buffer in pieces as the generators append them, then the eject.
    ResultCode SendPage(const TBytes& page, size_t from = 0, size_t to = SIZE_MAX) {
        to = std::min(to, page.size());
        for (size_t at = from; at < to; at += 500) {
            const size_t n = std::min<size_t>(500, to - at);
            if (const ResultCode r = modules_.raster.DataSend(page.data() + at, n); r != ResultOk) {
                return r;
            }
        }
        return ResultOk;
    }

    TScopedXdgHome home_;
    TManualClock clock_;
    TInProcessPrinter printer_{TPrinterModel::T500, clock_};
    TRecordingFrontEnd frontEnd_;
    TPrinterModules modules_{frontEnd_, clock_};
};
