#include "console/panels/TPWSensorAdjustPnl.h"

TPWSensorAdjustPnl::TPWSensorAdjustPnl(QWidget* parent) : TItemPanel("PWSensorAdjustPnl", parent) {
    Title("Label32", "PW sensor adjustment  ");
    BeginGroup("GroupBox12", "Input");
    Text("Label33",
         "Click the [Input] button to write the adjustment value of checked items in EEPROM. Click "
         "the [Read] button to read the present adjustment value.");
    BeginRow();
    Check("PWSensorHMXUCheckBox", "Right", false);
    UpDown("UpDown3", Edit("PWSensorHMXUEdit", 3, false, "", false), -8, 19);
    EndRow();
    BeginRow();
    Check("PWSensorHMXDCheckBox", "Left", false);
    UpDown("UpDown4", Edit("PWSensorHMXDEdit", 3, false, "", false), -8, 19);
    EndRow();
    BeginRow();
    Check("PWSensorHMYUCheckBox", "Top", false);
    UpDown("UpDown6", Edit("PWSensorHMYUEdit", 3, false, "", false), -10, 10);
    EndRow();
    BeginRow();
    Check("PWSensorHMYDCheckBox", "Bottom", false);
    UpDown("UpDown5", Edit("PWSensorHMYDEdit", 3, false, "", false), -10, 10);
    EndRow();
    BeginRow();
    Button("PWSensorInputBtn", "Input");
    Button("PWSensorCheckBtn", "Read");
    EndRow();
    EndGroup();
    BeginGroup("GroupBox13", "Print");
    Text("Label19", "Click the [Print] button to print check pattern.");
    Text("Label25", "Use Normal Paper (A4/Letter size)");
    Button("PWSensorPrintBtn", "Print");
    EndGroup();
    Button("PWSensorHowToAdjustBtn", "How to adjust");
    Stretch();
}
