#include "workflows/adjust/TMarginWorkflow.h"

#include <algorithm>
#include <cstdio>

#include "workflows/TWorkflowFrontEnd.h"
#include "workflows/adjust/AdjustSteps.h"
#include "workflows/print/TPrintWorkflows.h"
#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "commands/TPFactory.h"
#include "patterns/DecimalInput.h"

const TMarginWorkflow::TBar& TMarginWorkflow::FirstDot() {
    static const TBar bar = {"LandMarginInputEdit",
                             "LeftMarginGauge",
                             "RightMarginGauge",
                             "LandMarginInputRealValuePnl",
                             "ShowFirstDotPnl",
                             0.01764,
                             FirstDotStep,
                             "A range of input value is -56 to 56.",
                             "The first dot adjustment value has been written properly.",
                             "The first dot adjustment value has been read properly.",
                             true};
    return bar;
}

const TMarginWorkflow::TBar& TMarginWorkflow::TopMargin() {
    static const TBar bar = {"TopMarginInputEdit",
                             "TopMarginGauge",
                             "BottomMarginGauge",
                             "TopMarginInputRealValuePnl",
                             "ShowTopMarginPnl",
                             0.03528,
                             TopMarginStep,
                             "A range of input value is -128 to 127.",
                             "The top margin adjustment value has been written properly.",
                             "The top margin adjustment value has been read properly.",
                             false};
    return bar;
}

TMarginWorkflow::TMarginWorkflow(TWorkflowFrontEnd& frontEnd, TPFactory& factory,
                                 TPrintWorkflows& prints)
    : frontEnd_(frontEnd), factory_(factory), prints_(prints) {}

const char* TMarginWorkflow::RecordItem(const TBar& bar) {
    return bar.landMargin ? "First dot" : "Top margin";
}

int TMarginWorkflow::GaugeOffset(int v) {
    if (v == PositionMax) {
        return 50;
    }
    if (v == PositionMin) {
        return -50;
    }
    return v * 100 / 255;  // integer division truncates toward zero
}

std::string TMarginWorkflow::MillimetreText(const TBar& bar, int v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f mm", v * bar.millimetresPerUnit);
    return text;
}

void TMarginWorkflow::ShowPosition(const TBar& bar, int v) {
    const int less = GaugeOffset(v) + 50;
    frontEnd_.SetGaugeProgress(bar.gaugeLess, less);
    frontEnd_.SetGaugeProgress(bar.gaugeMore, 100 - less);
    frontEnd_.SetLabelText(bar.millimetres, MillimetreText(bar, v));
}

void TMarginWorkflow::SetPosition(const TBar& bar, int v) {
    v = std::clamp(v, PositionMin, PositionMax);
    frontEnd_.SetEditText(bar.edit, std::to_string(v));
    ShowPosition(bar, v);
}

void TMarginWorkflow::UpDownClick(const TBar& bar) {
    // The up-down has just put its number into the edit, inside its range.
    ShowPosition(bar,
                 std::clamp(DecimalOr(frontEnd_.EditText(bar.edit), 0), PositionMin, PositionMax));
}

void TMarginWorkflow::Step(const TBar& bar, int delta) {
    // An edit emptied by a failed Read steps from 0.
    const int present = DecimalOr(frontEnd_.EditText(bar.edit), NotANumber);
    SetPosition(bar, (present == NotANumber ? 0 : present) + delta);
}

ResultCode TMarginWorkflow::Input(const TBar& bar) {
    TRecordScope scope(frontEnd_.Recorder(), std::string(RecordItem(bar)) + " input");
    const int value = DecimalOr(frontEnd_.EditText(bar.edit), NotANumber);
    if (value < PositionMin || value > PositionMax) {
        frontEnd_.SetFocus(bar.edit);
        frontEnd_.ShowStatus(StatusError, bar.rangeMessage);
        frontEnd_.Recorder().Failed(scope.Name(), InputRefused, bar.rangeMessage);
        return InputRefused;
    }
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, "Writing now...");
    if (r == ResultOk) {
        const auto stored = static_cast<int8_t>(value);
        r = bar.landMargin ? factory_.SetLandMargin(stored)
                           : factory_.SetEepromByte(Eeprom::TopMargin, Eeprom::FromSigned(stored));
    }
    if (r == ResultOk) {
        r = factory_.FinishAdjustmentWrite();
    }
    if (Reported(frontEnd_, r)) {
        return r;
    }
    frontEnd_.Recorder().Written(RecordItem(bar), std::to_string(value));
    r = frontEnd_.ShowStatus(StatusDoneAfterWait, bar.written);
    if (r == ResultOk) {
        frontEnd_.SetSummaryValue(bar.summary, std::to_string(value));
    }
    return r;
}

ResultCode TMarginWorkflow::Read(const TBar& bar) {
    TRecordScope scope(frontEnd_.Recorder(), std::string(RecordItem(bar)) + " read");
    frontEnd_.SetEditText(bar.edit, "");
    ResultCode r = frontEnd_.ShowStatus(StatusBusyAfterWait, "Reading now...");
    int8_t value = 0;
    if (r == ResultOk) {
        r = Eeprom::ReadSigned(bar.landMargin ? Eeprom::FirstDot : Eeprom::TopMargin, value);
    }
    if (Reported(frontEnd_, r)) {
        return r;
    }
    frontEnd_.Recorder().Read(RecordItem(bar), std::to_string(value));
    SetPosition(bar, value);
    return frontEnd_.ShowStatus(StatusDoneAfterWait, bar.read);
}

ResultCode TMarginWorkflow::LandMarginPrintBtnClick() {
    return prints_.FirstDotPrint();
}

ResultCode TMarginWorkflow::LandMarginFeedBtnClick() {
    return prints_.PaperFeed(TPrintWorkflows::FirstDotFeedLines);
}

ResultCode TMarginWorkflow::TopMarginPrintBtnClick() {
    return prints_.TopMarginPrint();
}

ResultCode TMarginWorkflow::FirmCheckBtnClick() {
    return prints_.FirmwareVersionPrint();
}
