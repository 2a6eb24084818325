#include "console/panels/TTopMarginMainPnl.h"

TTopMarginMainPnl::TTopMarginMainPnl(QWidget* parent) : TItemPanel("TopMarginMainPnl", parent) {
    Title("Label129", "Top margin adjustment ");
    BeginGroup("GroupBox27", "Input");
    BeginRow();
    Text("TopMarginGaugeLbl", "Remainder of top margin");
    Gauge("TopMarginGauge", true);
    Text("BottomMarginGaugeLbl", "Remainder of bottom margin");
    Gauge("BottomMarginGauge", true);
    EndRow();
    BeginRow();
    Caption("Top margin");
    UpDown("TopMarginInputUpDown", Edit("TopMarginInputEdit", 4, true, "0", false), -128, 127);
    Text("TopMarginInputRealValuePnl", "");
    EndRow();
    BeginRow();
    Button("GotoTopEdgeBitBtn", "Top", "To the edge of top");
    Button("SteptoTopBitBtn", "Up", "To the top six points at a time");
    Button("TopMarginCenteringBitBtn", "Centre", "Centering");
    Button("SteptoBottomBitBtn", "Down", "To the bottom six points at a time");
    Button("GotoBottomEdgeBitBtn", "Bottom", "To the edge of bottom");
    EndRow();
    BeginRow();
    Button("TopMarginInputValueBtn", "Input");
    Button("TopMarginCheckValueBtn", "Read");
    Button("TopMarginReadSheetBtn", "Read sheet...");
    EndRow();
    EndGroup();
    BeginGroup("GroupBox25", "Print");
    Text("Label139", "Click the [Print] button to check pattern.");
    Text("Label143", "Use normal paper (A4/Letter size)");
    Button("TopMarginPrintBtn", "Print");
    EndGroup();
    BeginGroup("GroupBox6", "Firm version print");
    Text("Label178", "Click the [Print] button to print the firm version.");
    Button("FirmCheckBtn", "Print");
    EndGroup();
    Button("Button1", "How to adjust");
    Stretch();
}
