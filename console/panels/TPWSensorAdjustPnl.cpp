/*
 * Builds the PW sensor adjustment panel: an input box with four values, each with its own check
 * box, edit and arrows, and a print box below. As its text says, the check boxes mark the values
 * to be written; they start cleared and the edits start empty.
 */
#include "console/panels/TPWSensorAdjustPnl.h"

TPWSensorAdjustPnl::TPWSensorAdjustPnl(QWidget* parent) : TItemPanel("PWSensorAdjustPnl", parent) {
    Title("Label32", tr("PW sensor adjustment  "));
    BeginGroup("GroupBox12", tr("Input"));
    Text("Label33", tr("Click the [Input] button to write the adjustment value of checked items in "
                       "EEPROM. Click "
                       "the [Read] button to read the present adjustment value."));
    BeginRow();
    // Check also sets the caption, so the edit is named "Right value". The four value rows share
    // one box, so EndRow gives their check boxes one width and the edits line up.
    Check("PWSensorHMXUCheckBox", tr("Right"), false);
    UpDown("UpDown3", Edit("PWSensorHMXUEdit", 3, false, "", false), -8, 19);
    EndRow();
    BeginRow();
    Check("PWSensorHMXDCheckBox", tr("Left"), false);
    UpDown("UpDown4", Edit("PWSensorHMXDEdit", 3, false, "", false), -8, 19);
    EndRow();
    BeginRow();
    Check("PWSensorHMYUCheckBox", tr("Top"), false);
    // For Top and Bottom the arrows are named UpDown6 and then UpDown5, not in number order. These
    // two values range from -10 to 10, the two above from -8 to 19.
    UpDown("UpDown6", Edit("PWSensorHMYUEdit", 3, false, "", false), -10, 10);
    EndRow();
    BeginRow();
    Check("PWSensorHMYDCheckBox", tr("Bottom"), false);
    UpDown("UpDown5", Edit("PWSensorHMYDEdit", 3, false, "", false), -10, 10);
    EndRow();
    BeginRow();
    Button("PWSensorInputBtn", tr("Input"));
    Button("PWSensorCheckBtn", tr("Read"));
    Button("PWSensorReadSheetBtn", tr("Read sheet..."));
    EndRow();
    EndGroup();
    BeginGroup("GroupBox13", tr("Print"));
    Text("Label19", tr("Click the [Print] button to print check pattern."));
    Text("Label25", tr("Use Normal Paper (A4/Letter size)"));
    Button("PWSensorPrintBtn", tr("Print"));
    EndGroup();
    Button("PWSensorHowToAdjustBtn", tr("How to adjust"));
    Stretch();
}
