#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "console/handlers/TAdjustmentHandlers.h"
#include "patterns/TCheckPageTexts.h"
#include "patterns/TPrinterModules.h"
#include "platform/time/TManualClock.h"
#include "tests/commands/fake/TFakeLink.h"
#include "tests/support/TScopedXdgHome.h"
#include "tests/workflows/eeprom/TScriptedWorkflowFrontEnd.h"
#include "workflows/adjust/TAdjustmentWorkflows.h"
#include "workflows/print/TPrintWorkflows.h"

// The scripted front end with the panels' check boxes, enabled states, gauges and labels.
class TAdjustFrontEnd : public TScriptedWorkflowFrontEnd {
public:
    bool IsChecked(const std::string& box) const override { return checked.count(box) != 0; }
    void SetChecked(const std::string& box, bool on) override {
        if (on) {
            checked.insert(box);
        } else {
            checked.erase(box);
        }
    }
    void SetControlEnabled(const std::string& control, bool enabled) override {
        this->enabled[control] = enabled;
    }
    void SetGaugeProgress(const std::string& gauge, int progress) override {
        gauges[gauge] = progress;
    }
    void SetLabelText(const std::string& label, const std::string& text) override {
        labels[label] = text;
    }

    std::set<std::string> checked;
    std::map<std::string, bool> enabled;
    std::map<std::string, int> gauges;
    std::map<std::string, std::string> labels;
};

class TFixedPageTexts : public TCheckPageTexts {
public:
    ResultCode ReadCounterText(std::string& text) override {
        text = "0";
        return ResultOk;
    }
    ResultCode ReadHeadIdText(std::string& text) override {
        text = "12345678ABCDUK4";
        return ResultOk;
    }
    ResultCode ReadUsbIdText(std::string& text) override {
        text = "AB12345678K7C4D2E0";
        return ResultOk;
    }
};

// One factory packet as sent: its command byte and argument bytes.
struct TFactorySend {
    int command;
    std::vector<int> args;
    bool operator==(const TFactorySend&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TFactorySend& send) {
    out << "command 0x" << std::hex << send.command << " (";
    for (int a : send.args) {
        out << " 0x" << a;
    }
    return out << " )" << std::dec;
}

// The adjustment workflows over the recording fake of the link libraries.
class AdjustFixture : public ::testing::Test {
protected:
    void SetUp() override {
        fake.Reset();
        fake.SetClock(&clock);
    }
    void TearDown() override { fake.SetClock(nullptr); }

    // The factory packets among the sends, in order.
    std::vector<TFactorySend> FactorySends() const {
        std::vector<TFactorySend> packets;
        for (const std::vector<uint8_t>& s : fake.Sends()) {
            if (s.size() >= 10 && s[0] == 0x1B && s[1] == 0x7C) {
                packets.push_back({s[7], std::vector<int>(s.begin() + 10, s.end())});
            }
        }
        return packets;
    }
    std::vector<int> ReadAddresses() const {
        std::vector<int> reads;
        for (const TFakeCall& call : fake.CallsOf(TFakeOp::ReadEeprom)) {
            reads.push_back(call.args[0]);
        }
        return reads;
    }
    void ExpectHandled(ResultCode code, int kind) const {
        ASSERT_EQ(fe.handled.size(), 1u);
        EXPECT_EQ(fe.handled[0].code, code);
        EXPECT_EQ(fe.handled[0].kind, kind);
    }

    TScopedXdgHome home;
    TFakeLink& fake = TFakeLink::Instance();
    TManualClock clock;
    TAdjustFrontEnd fe;
    TPrinterModules modules{fe, clock};
    TFixedPageTexts texts;
    TPrintWorkflows prints{fe, modules, clock, texts};
    TAdjustmentWorkflows w{fe, modules, prints};
    TAdjustmentHandlers h{fe, w};
};
