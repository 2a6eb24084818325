#pragma once

#include <string>

#include "commands/ResultCode.h"
#include "workflows/adjust/TMarginWorkflow.h"

class TPanelControls;

// The "First dot adjustment" and "Top margin adjustment" panels in the window: a position bar
// each (read-only edit, up-down, five buttons, two gauges and the value in millimetres), write,
// read, print, and on the top margin panel the firmware version print. An edit left empty by
// a failed Read steps from 0.
class TMarginHandlers {
public:
    static constexpr int PositionMin = TMarginWorkflow::PositionMin;
    static constexpr int PositionMax = TMarginWorkflow::PositionMax;
    static constexpr int FirstDotStep = 4;
    static constexpr int TopMarginStep = 6;

    // The two bars, and what is particular to each.
    struct TBar {
        TMarginWorkflow::TPosition position;
        const char* edit;
        const char* gaugeLess;  // left or top: progress offset + 50
        const char* gaugeMore;  // right or bottom: 100 - that
        const char* millimetres;
        const char* summary;
        double millimetresPerUnit;
        int step;
    };
    static const TBar& FirstDot();
    static const TBar& TopMargin();

    TMarginHandlers(TPanelControls& window, TMarginWorkflow& margins);

    // The integer part of v x 100 / 255, with 127 giving 50 and -128 giving -50.
    static int GaugeOffset(int v);
    // "0.0706 mm".
    static std::string MillimetreText(const TBar& bar, int v);

    void SetFirstDotPosition(int v) { SetPosition(FirstDot(), v); }
    void SetTopMarginPosition(int v) { SetPosition(TopMargin(), v); }

    // First dot.
    void LandMarginInputUpDownClick() { UpDownClick(FirstDot()); }
    void GotoLeftEdgeBitBtnClick() { SetFirstDotPosition(PositionMin); }
    void SteptoLeftBitBtnClick() { Step(FirstDot(), -FirstDotStep); }
    void CenteringBitBtnClick() { SetFirstDotPosition(0); }
    void SteptoRightBitBtnClick() { Step(FirstDot(), FirstDotStep); }
    void GotoRightEdgeBitBtnClick() { SetFirstDotPosition(PositionMax); }
    ResultCode LandMarginInputBtnClick() { return Input(FirstDot()); }
    ResultCode LandMarginCheckBtnClick() { return Read(FirstDot()); }
    ResultCode LandMarginPrintBtnClick() { return margins_.FirstDotPrint(); }
    ResultCode LandMarginFeedBtnClick() { return margins_.FirstDotPaperFeed(); }

    // Top margin.
    void TopMarginInputUpDownClick() { UpDownClick(TopMargin()); }
    void GotoTopEdgeBitBtnClick() { SetTopMarginPosition(PositionMin); }
    void SteptoTopBitBtnClick() { Step(TopMargin(), -TopMarginStep); }
    void TopMarginCenteringBitBtnClick() { SetTopMarginPosition(0); }
    void SteptoBottomBitBtnClick() { Step(TopMargin(), TopMarginStep); }
    void GotoBottomEdgeBitBtnClick() { SetTopMarginPosition(PositionMax); }
    ResultCode TopMarginInputValueBtnClick() { return Input(TopMargin()); }
    ResultCode TopMarginCheckValueBtnClick() { return Read(TopMargin()); }
    ResultCode TopMarginPrintBtnClick() { return margins_.TopMarginPrint(); }
    ResultCode FirmCheckBtnClick() { return margins_.FirmwareVersionPrint(); }

    // A bar's edit, gauges and millimetres at v (clamped to the range); the stored value read
    // into them (emptied when the read fails). "Read sheet..." fills a bar with these.
    void SetPosition(const TBar& bar, int v);
    ResultCode Read(const TBar& bar);

private:
    void ShowPosition(const TBar& bar, int v);
    void UpDownClick(const TBar& bar);
    void Step(const TBar& bar, int delta);
    ResultCode Input(const TBar& bar);

    TPanelControls& window_;
    TMarginWorkflow& margins_;
};
