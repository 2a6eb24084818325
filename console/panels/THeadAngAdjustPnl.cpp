#include "console/panels/THeadAngAdjustPnl.h"

THeadAngAdjustPnl::THeadAngAdjustPnl(QWidget* parent) : TItemPanel("HeadAngAdjustPnl", parent) {
    Title("HdAngItemsTitleLbl", "Head angular adjustment ");
    BeginGroup("GroupBox2", "Print");
    Text("Label47", "Click the [Print] button to print check pattern.");
    Text("Label49", "Use Photo Quality Ink Jet Paper (A4/Letter size)");
    Button("HeadAngularPrintBtn", "Print");
    EndGroup();
    BeginGroup("GroupBox3", "Input");
    Text("Label48",
         "Click the [Input] button to write the adjustment value in EEPROM. Click the [Read] "
         "button to read the present adjustment value.");
    Text("Label54", "The range of the adjustment value is -3 to 3.");
    BeginRow();
    Caption("Head angular");
    UpDown("HeadAngularAdjustUpDown", Edit("HeadAngularInputEdit", 2, true, "0", false), -3, 3, 3);
    EndRow();
    BeginRow();
    Button("HeadAngularInputBtn", "Input");
    Button("HeadAngularReadBtn", "Read");
    Button("HeadAngularReadSheetBtn", "Read sheet...");
    EndRow();
    EndGroup();
    BeginGroup("GroupBox4", "Paper feed");
    Text("Label55", "Click the [Paper feed] button to perform paper feed.");
    Button("HeadAngularPaperFeedBtn", "Paper feed", "このボタンで印刷開始位置を調整できます。");
    EndGroup();
    Button("HeadAngularAdjustHowToBtn", "How to adjust");
    Stretch();
}
