/*
 * Builds the head angular adjustment panel as three boxes, for printing the pattern, entering the
 * value and feeding paper. Each control goes into the innermost open box or row, so the End calls
 * must close them in reverse order.
 */
#include "console/panels/THeadAngAdjustPnl.h"

THeadAngAdjustPnl::THeadAngAdjustPnl(QWidget* parent) : TItemPanel("HeadAngAdjustPnl", parent) {
    Title("HdAngItemsTitleLbl", tr("Head angular adjustment "));
    BeginGroup("GroupBox2", tr("Print"));
    Text("Label47", tr("Click the [Print] button to print check pattern."));
    Text("Label49", tr("Use Photo Quality Ink Jet Paper (A4/Letter size)"));
    Button("HeadAngularPrintBtn", tr("Print"));
    EndGroup();
    BeginGroup("GroupBox3", tr("Input"));
    Text("Label48",
         tr("Click the [Input] button to write the adjustment value in EEPROM. Click the [Read] "
            "button to read the present adjustment value."));
    Text("Label54", tr("The range of the adjustment value is -3 to 3."));
    BeginRow();
    // Caption shows nothing on screen; it names the edit for screen readers as "Head angular
    // value". Without it the edit would be named after the text of Label54.
    Caption(tr("Head angular"));
    // The inner Edit call runs first, so the arrows land after their edit. With a step of 3 in the
    // range -3 to 3, one step from 0 reaches a limit.
    UpDown("HeadAngularAdjustUpDown", Edit("HeadAngularInputEdit", 2, true, "0", false), -3, 3, 3);
    EndRow();
    BeginRow();
    Button("HeadAngularInputBtn", tr("Input"));
    Button("HeadAngularReadBtn", tr("Read"));
    Button("HeadAngularReadSheetBtn", tr("Read sheet..."));
    EndRow();
    EndGroup();
    BeginGroup("GroupBox4", tr("Paper feed"));
    Text("Label55", tr("Click the [Paper feed] button to perform paper feed."));
    Button("HeadAngularPaperFeedBtn", tr("Paper feed"),
           tr("このボタンで印刷開始位置を調整できます。"));
    EndGroup();
    Button("HeadAngularAdjustHowToBtn", tr("How to adjust"));
    Stretch();
}
