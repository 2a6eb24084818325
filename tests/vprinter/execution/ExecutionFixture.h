/*
 * Lets a test act as the host: Link hands a message to the protocol handler and returns its
 * answer, and Send does so for a built job. The handler is made anew for each message, so whatever
 * lasts between calls is in the printer. SetUp negotiates first, so tests start with data already
 * accepted. Time passes only when a test advances the clock.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/time/TManualClock.h"
#include "platform/wire/TWireProtocol.h"
#include "tests/vprinter/interpreter/TJobBytes.h"
#include "vprinter/TPrinterExecution.h"
#include "vprinter/TVirtualPrinter.h"
#include "vprinter/protocol/TLinkProtocol.h"

// A printer with its channel open, driven through its link entry point without a transport.
class ExecutionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Link(TMsgType::Negotiate, {1, 1, 0, 0}).result, 1); }

    TLinkAnswer Link(TMsgType type, const std::vector<uint8_t>& payload) {
        return TLinkProtocol(printer).Handle(static_cast<uint8_t>(type), payload);
    }
    TLinkAnswer Send(const TJobBytes& job) { return Link(TMsgType::Data, job.Bytes()); }
    static bool Taken(const TLinkAnswer& a) { return a.result == WireResultOk; }
    static bool NotNow(const TLinkAnswer& a) {
        return a.result == WireResultLinkError && a.linkError == LinkErrNotNow;
    }
    TPrinterExecution& Execution() { return printer.Execution(); }
    // The counter is two EEPROM bytes, high byte at 0x0C and low byte at 0x0D.
    uint16_t WasteCounter() const {
        return static_cast<uint16_t>(printer.Eeprom(0x0C) * 256 + printer.Eeprom(0x0D));
    }
    void SetWasteCounter(uint16_t value) {
        printer.SetEeprom(0x0C, static_cast<uint8_t>(value >> 8));
        printer.SetEeprom(0x0D, static_cast<uint8_t>(value & 0xFF));
    }

    // Must stay ahead of printer, whose initializer takes it: members are built in the order they
    // are declared.
    TManualClock clock;
    TVirtualPrinter printer{TPrinterModel::T500, clock};
};
