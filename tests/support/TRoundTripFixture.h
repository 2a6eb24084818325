#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "commands/CommandCodePair.h"
#include "patterns/TPrinterModules.h"
#include "platform/pktlink/pktlink.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "vprinter/TInProcessPrinter.h"

// The host's printer modules through the real link libraries against an in-process T500, all
// on one manual clock. Each test starts negotiated, with nothing received yet; the suite keeps
// one temporary home so the printer's state never lands in the real one.
template <class TFrontEnd>
class TRoundTripFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home_ = std::filesystem::temp_directory_path() /
                ("svc-roundtrip-" + std::to_string(::getpid()));
        std::filesystem::create_directories(home_);
        for (const char* var : {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
            ::setenv(var, home_.c_str(), 1);
        }
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(home_); }

    void SetUp() override {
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
    }
    TVirtualPrinter& Printer() { return printer_.Printer(); }

    static inline std::filesystem::path home_;
    TManualClock clock_;
    TInProcessPrinter printer_{TPrinterModel::T500, clock_};
    TFrontEnd frontEnd_;
    TPrinterModules modules_{frontEnd_, clock_};
};
