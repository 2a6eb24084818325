#pragma once

#include <string>

#include "commands/ResultCode.h"

class TPFactory;
class TPrintWorkflows;
class TWorkflowFrontEnd;

// The "First dot adjustment" and "Top margin adjustment" items: a position bar each (read-only
// edit, up-down, five buttons, two gauges and the value in millimetres), write, read, print,
// and on the top margin panel the firmware version print. An edit left empty by a failed Read
// steps from 0.
class TMarginWorkflow {
public:
    static constexpr int PositionMin = -128;
    static constexpr int PositionMax = 127;
    static constexpr int FirstDotStep = 4;
    static constexpr int TopMarginStep = 6;
    // What an entry that is not a number counts as: outside the range.
    static constexpr int NotANumber = 300;

    // The two bars, and what is particular to each.
    struct TBar {
        const char* edit;
        const char* gaugeLess;  // left or top: progress offset + 50
        const char* gaugeMore;  // right or bottom: 100 - that
        const char* millimetres;
        const char* summary;
        double millimetresPerUnit;
        int step;
        const char* rangeMessage;
        const char* written;
        const char* read;
        bool landMargin;  // written with SetLandMargin, else as an EEPROM byte
    };
    static const TBar& FirstDot();
    static const TBar& TopMargin();

    TMarginWorkflow(TWorkflowFrontEnd& frontEnd, TPFactory& factory, TPrintWorkflows& prints);

    // The integer part of v x 100 / 255, with 127 giving 50 and -128 giving -50.
    static int GaugeOffset(int v);
    // The bar's value as the service record names it: "First dot", "Top margin".
    static const char* RecordItem(const TBar& bar);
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
    ResultCode LandMarginPrintBtnClick();
    ResultCode LandMarginFeedBtnClick();

    // Top margin.
    void TopMarginInputUpDownClick() { UpDownClick(TopMargin()); }
    void GotoTopEdgeBitBtnClick() { SetTopMarginPosition(PositionMin); }
    void SteptoTopBitBtnClick() { Step(TopMargin(), -TopMarginStep); }
    void TopMarginCenteringBitBtnClick() { SetTopMarginPosition(0); }
    void SteptoBottomBitBtnClick() { Step(TopMargin(), TopMarginStep); }
    void GotoBottomEdgeBitBtnClick() { SetTopMarginPosition(PositionMax); }
    ResultCode TopMarginInputValueBtnClick() { return Input(TopMargin()); }
    ResultCode TopMarginCheckValueBtnClick() { return Read(TopMargin()); }
    ResultCode TopMarginPrintBtnClick();
    ResultCode FirmCheckBtnClick();

    // What Input answers for a value it refuses (it shows the range message, sends nothing).
    static constexpr ResultCode InputRefused = 0;

private:
    void SetPosition(const TBar& bar, int v);
    void ShowPosition(const TBar& bar, int v);
    void UpDownClick(const TBar& bar);
    void Step(const TBar& bar, int delta);
    ResultCode Input(const TBar& bar);
    ResultCode Read(const TBar& bar);

    TWorkflowFrontEnd& frontEnd_;
    TPFactory& factory_;
    TPrintWorkflows& prints_;
};
