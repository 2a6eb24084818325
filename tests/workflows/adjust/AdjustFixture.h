/*
 * Sets up the adjustment workflows and their handlers so that tests can drive them without a
 * printer or a screen. What the code under test does to its panels ends up in the maps and the set
 * of the front end, where a test reads it back or presets it. Counter, head and USB texts come
 * from fixed answers, so pages built from them are the same on every run. The fixture wires these
 * together from the bottom up, ending in the handlers that a test calls.
 */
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
#include "tests/support/TFakeLinkFixture.h"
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
        // The parameter hides the member of the same name, hence this->. A control that was never
        // switched has no entry, which differs from one that was disabled.
        this->enabled[control] = enabled;
    }
    void SetGaugeProgress(const std::string& gauge, int progress) override {
        // Only the last value is kept; a test cannot see the steps before it.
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

// Each read succeeds, so failures of these three reads cannot be provoked through this class.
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

// The adjustment workflows over the recording fake of the link libraries.
class AdjustFixture : public TFakeLinkFixture<> {
protected:
    void ExpectHandled(ResultCode code, int kind) const { ExpectHandledOnce(fe, code, kind); }

    // The order of these members matters: each is built from ones above it, and they go in
    // reverse.
    TScopedXdgHome home;
    TAdjustFrontEnd fe;
    TPrinterModules modules{fe, clock};
    TFixedPageTexts texts;
    TPrintWorkflows prints{fe, modules, clock, texts};
    TAdjustmentWorkflows w{fe, modules, prints};
    TAdjustmentHandlers h{fe, w};
};
