/*
 * Builds the first dot adjustment panel: a print box, an input box and a paper feed box. The two
 * margin gauges stand in rows of the same box, so EndRow gives their labels one width and the bars
 * start at the same place.
 */
#include "console/panels/TLandMarginAdjustPnl.h"

TLandMarginAdjustPnl::TLandMarginAdjustPnl(QWidget* parent)
    : TItemPanel("LandMarginAdjustPnl", parent) {
    Title("LandMarginInputTitleLbl", tr("First dot adjustment "));
    BeginGroup("GroupBox10", tr("Print"));
    Text("Label18", tr("Click the [Print] button to print check pattern."));
    Text("Label145", tr("Use Normal Paper (A4/Letter size)"));
    Button("LandMarginPrintBtn", tr("Print"));
    EndGroup();
    BeginGroup("GroupBox9", tr("Input"));
    BeginRow();
    Text("LeftMarginGaugeLbl", tr("Remainder of left margin"));
    Gauge("LeftMarginGauge", false);
    EndRow();
    BeginRow();
    Text("RightMarginGaugeLbl", tr("Remainder of right margin"));
    Gauge("RightMarginGauge", false);
    EndRow();
    BeginRow();
    // The latest caption is still "Remainder of right margin" from the row above; this call gives
    // the edit its own name, "First dot value".
    Caption(tr("First dot"));
    // Four characters are enough for the longest value, -128.
    UpDown("LandMarginInputUpDown", Edit("LandMarginInputEdit", 4, true, "0", false), -128, 127);
    Text("LandMarginInputRealValuePnl", "");
    EndRow();
    BeginRow();
    // The captions in this row are bare symbols, so the tooltips carry their meaning.
    Button("GotoLeftEdgeBitBtn", "|<", tr("To the edge of left"));
    Button("SteptoLeftBitBtn", "<", tr("To the left four points at a time"));
    Button("CenteringBitBtn", "|", tr("Centering"));
    Button("SteptoRightBitBtn", ">", tr("To the right four points at a time"));
    Button("GotoRightEdgeBitBtn", ">|", tr("To the edge of right"));
    EndRow();
    BeginRow();
    Button("LandMarginInputBtn", tr("Input"));
    Button("LandMarginCheckBtn", tr("Read"));
    Button("LandMarginReadSheetBtn", tr("Read sheet..."));
    EndRow();
    EndGroup();
    BeginGroup("GroupBox11", tr("Paper feed"));
    Text("Label1", tr("Click the [Paper feed] button to perform paper feed."));
    Button("LandMarginFeedBtn", tr("Paper feed"));
    EndGroup();
    Button("Button3", tr("How to adjust"));
    Stretch();
}
