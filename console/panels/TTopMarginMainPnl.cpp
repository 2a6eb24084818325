/*
 * Builds the top margin page from top to bottom with the helpers of TItemPanel: an input group
 * with gauges, an edit with arrows and rows of buttons, then two print groups. The order of calls
 * is the layout: each BeginRow and BeginGroup is closed by its End call before the next one of its
 * kind opens. No signal is connected here.
 */
#include "console/panels/TTopMarginMainPnl.h"

TTopMarginMainPnl::TTopMarginMainPnl(QWidget* parent) : TItemPanel("TopMarginMainPnl", parent) {
    Title("Label129", tr("Top margin adjustment "));
    BeginGroup("GroupBox27", tr("Input"));
    BeginRow();
    Text("TopMarginGaugeLbl", tr("Remainder of top margin"));
    Gauge("TopMarginGauge", true);
    Text("BottomMarginGaugeLbl", tr("Remainder of bottom margin"));
    Gauge("BottomMarginGauge", true);
    EndRow();
    BeginRow();
    Caption(tr("Top margin"));
    // The edit is made first, as the argument, and handed to the arrows as the field they step.
    // The limits are those of a signed 8-bit number.
    UpDown("TopMarginInputUpDown", Edit("TopMarginInputEdit", 4, true, "0", false), -128, 127);
    Text("TopMarginInputRealValuePnl", "");
    EndRow();
    BeginRow();
    Button("GotoTopEdgeBitBtn", tr("Top"), tr("To the edge of top"));
    Button("SteptoTopBitBtn", tr("Up"), tr("To the top six points at a time"));
    Button("TopMarginCenteringBitBtn", tr("Centre"), tr("Centering"));
    Button("SteptoBottomBitBtn", tr("Down"), tr("To the bottom six points at a time"));
    Button("GotoBottomEdgeBitBtn", tr("Bottom"), tr("To the edge of bottom"));
    EndRow();
    BeginRow();
    Button("TopMarginInputValueBtn", tr("Input"));
    Button("TopMarginCheckValueBtn", tr("Read"));
    Button("TopMarginReadSheetBtn", tr("Read sheet..."));
    EndRow();
    EndGroup();
    BeginGroup("GroupBox25", tr("Print"));
    Text("Label139", tr("Click the [Print] button to check pattern."));
    Text("Label143", tr("Use normal paper (A4/Letter size)"));
    Button("TopMarginPrintBtn", tr("Print"));
    EndGroup();
    BeginGroup("GroupBox6", tr("Firm version print"));
    Text("Label178", tr("Click the [Print] button to print the firm version."));
    Button("FirmCheckBtn", tr("Print"));
    EndGroup();
    Button("Button1", tr("How to adjust"));
    Stretch();
}
