#include "console/panels/TLandMarginAdjustPnl.h"

TLandMarginAdjustPnl::TLandMarginAdjustPnl(QWidget* parent)
    : TItemPanel("LandMarginAdjustPnl", parent) {
    Title("LandMarginInputTitleLbl", "First dot adjustment ");
    BeginGroup("GroupBox10", "Print");
    Text("Label18", "Click the [Print] button to print check pattern.");
    Text("Label145", "Use Normal Paper (A4/Letter size)");
    Button("LandMarginPrintBtn", "Print");
    EndGroup();
    BeginGroup("GroupBox9", "Input");
    BeginRow();
    Text("LeftMarginGaugeLbl", "Remainder of left margin");
    Gauge("LeftMarginGauge", false);
    EndRow();
    BeginRow();
    Text("RightMarginGaugeLbl", "Remainder of right margin");
    Gauge("RightMarginGauge", false);
    EndRow();
    BeginRow();
    Caption("First dot");
    UpDown("LandMarginInputUpDown", Edit("LandMarginInputEdit", 4, true, "0", false), -128, 127);
    Text("LandMarginInputRealValuePnl", "");
    EndRow();
    BeginRow();
    Button("GotoLeftEdgeBitBtn", "|<", "To the edge of left");
    Button("SteptoLeftBitBtn", "<", "To the left four points at a time");
    Button("CenteringBitBtn", "|", "Centering");
    Button("SteptoRightBitBtn", ">", "To the right four points at a time");
    Button("GotoRightEdgeBitBtn", ">|", "To the edge of right");
    EndRow();
    BeginRow();
    Button("LandMarginInputBtn", "Input");
    Button("LandMarginCheckBtn", "Read");
    Button("LandMarginReadSheetBtn", "Read sheet...");
    EndRow();
    EndGroup();
    BeginGroup("GroupBox11", "Paper feed");
    Text("Label1", "Click the [Paper feed] button to perform paper feed.");
    Button("LandMarginFeedBtn", "Paper feed");
    EndGroup();
    Button("Button3", "How to adjust");
    Stretch();
}
