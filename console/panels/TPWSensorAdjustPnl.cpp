#include "console/panels/TPWSensorAdjustPnl.h"

TPWSensorAdjustPnl::TPWSensorAdjustPnl(QWidget* parent) : TItemPanel("PWSensorAdjustPnl", parent) {
    Title("Label32", "PW sensor adjustment  ");
    BeginGroup("GroupBox12", "Input");
    Text("Label33",
         "Click the [Input] button to write the adjustment value of checked items in EEPROM. Click "
         "the [Read] button to read the present adjustment value.");
    BeginRow();
    Check("PWSensorHMXUCheckBox", "Right", false);
    Edit("PWSensorHMXUEdit", 3, false, "", false);
    EndRow();
    BeginRow();
    Check("PWSensorHMXDCheckBox", "Left", false);
    Edit("PWSensorHMXDEdit", 3, false, "", false);
    EndRow();
    BeginRow();
    Check("PWSensorHMYUCheckBox", "Top", false);
    Edit("PWSensorHMYUEdit", 3, false, "", false);
    EndRow();
    BeginRow();
    Check("PWSensorHMYDCheckBox", "Bottom", false);
    Edit("PWSensorHMYDEdit", 3, false, "", false);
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
