/*
 * Runs both position bars with one set of methods, each given a TBar that names the controls and
 * the scale. Buttons go through SetPosition, which clamps the value, writes the edit and redraws
 * gauges and millimetres; an up-down click only redraws. The present position is kept in the
 * edit's text alone, so Step and Input start by reading it. Input sends that text to the margin
 * workflow, and Read gets its value back through a callback.
 */
#include "console/handlers/TMarginHandlers.h"

#include <algorithm>
#include <cstdio>

#include "console/TPanelControls.h"
#include "patterns/DecimalInput.h"

const TMarginHandlers::TBar& TMarginHandlers::FirstDot() {
    // Static, so the references handed out, also the one captured by the callback in Read, stay
    // valid.
    static const TBar bar = {TMarginWorkflow::TPosition::FirstDot,
                             "LandMarginInputEdit",
                             "LeftMarginGauge",
                             "RightMarginGauge",
                             "LandMarginInputRealValuePnl",
                             "ShowFirstDotPnl",
                             0.01764,
                             FirstDotStep};
    return bar;
}

const TMarginHandlers::TBar& TMarginHandlers::TopMargin() {
    static const TBar bar = {TMarginWorkflow::TPosition::TopMargin,
                             "TopMarginInputEdit",
                             "TopMarginGauge",
                             "BottomMarginGauge",
                             "TopMarginInputRealValuePnl",
                             "ShowTopMarginPnl",
                             0.03528,
                             TopMarginStep};
    return bar;
}

TMarginHandlers::TMarginHandlers(TPanelControls& window, TMarginWorkflow& margins)
    : window_(window), margins_(margins) {}

int TMarginHandlers::GaugeOffset(int v) {
    // Without this case 127 would give 12700 / 255 = 49, and the gauge would stop at 99 instead of
    // 100.
    if (v == PositionMax) {
        return 50;
    }
    if (v == PositionMin) {
        return -50;
    }
    return v * 100 / 255;  // integer division truncates toward zero
}

std::string TMarginHandlers::MillimetreText(const TBar& bar, int v) {
    char text[32];
    // For example, one first dot step of 4 is 4 x 0.01764 = 0.07056, shown as "0.0706 mm".
    std::snprintf(text, sizeof text, "%.4f mm", v * bar.millimetresPerUnit);
    return text;
}

void TMarginHandlers::ShowPosition(const TBar& bar, int v) {
    // The two gauges add up to 100: -128 gives 0 and 100, 0 gives 50 and 50, and 64 gives 75 and
    // 25.
    const int less = GaugeOffset(v) + 50;
    window_.SetGaugeProgress(bar.gaugeLess, less);
    window_.SetGaugeProgress(bar.gaugeMore, 100 - less);
    window_.SetLabelText(bar.millimetres, MillimetreText(bar, v));
}

void TMarginHandlers::SetPosition(const TBar& bar, int v) {
    // Lets Step pass the end of the range: 126 + 4 = 130 becomes 127.
    v = std::clamp(v, PositionMin, PositionMax);
    window_.SetEditText(bar.edit, std::to_string(v));
    ShowPosition(bar, v);
}

void TMarginHandlers::UpDownClick(const TBar& bar) {
    // The up-down has just put its number into the edit, inside its range.
    ShowPosition(bar,
                 std::clamp(DecimalOr(window_.EditText(bar.edit), 0), PositionMin, PositionMax));
}

void TMarginHandlers::Step(const TBar& bar, int delta) {
    // An edit emptied by a failed Read steps from 0.
    constexpr int Empty = TMarginWorkflow::NotANumber;
    const int present = DecimalOr(window_.EditText(bar.edit), Empty);
    SetPosition(bar, (present == Empty ? 0 : present) + delta);
}

ResultCode TMarginHandlers::Input(const TBar& bar) {
    const std::string text = window_.EditText(bar.edit);
    const ResultCode r = margins_.Write(bar.position, text);
    if (r == TMarginWorkflow::InputRefused) {
        window_.SetFocus(bar.edit);
    } else if (r == ResultOk) {
        // Uses the text taken before the write, so the summary matches what was sent.
        window_.SetSummaryValue(bar.summary,
                                std::to_string(DecimalOr(text, TMarginWorkflow::NotANumber)));
    }
    return r;
}

ResultCode TMarginHandlers::Read(const TBar& bar) {
    // Emptied first, so that a failed read leaves no old number looking like the stored one.
    window_.SetEditText(bar.edit, "");
    int value = 0;
    return margins_.Read(bar.position, value, [this, &bar](int v) { SetPosition(bar, v); });
}
