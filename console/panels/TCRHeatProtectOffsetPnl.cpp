/*
 * Builds the CR motor offset page: a group of boxes for the replaced parts, a warning group and
 * the OK button. TMaintenanceHandlers reads the four boxes by these names when OK is handled.
 */
#include "console/panels/TCRHeatProtectOffsetPnl.h"

#include <QLabel>
#include <QStyle>

TCRHeatProtectOffsetPnl::TCRHeatProtectOffsetPnl(QWidget* parent)
    : TItemPanel("CRHeatProtectOffsetPnl", parent) {
    Title("Label79", tr("Offset input for CR motor calorific limitation "));
    Text("Label80", tr("Please check all of the replaced parts and click [OK] button."));
    BeginGroup("GroupBox21", tr("replaced parts"));
    // The boxes start unchecked, so a part counts as replaced only once its box is checked.
    Check("ReplaceMainBoardCheckBox", tr("Main board"), false);
    Check("ReplacePSBoardCheckBox", tr("PS board"), false);
    Check("ReplaceCRMotorCheckBox", tr("CR motor"), false);
    Check("ReplaceCRMainShaftCheckBox", tr("CR guide shaft"), false);
    EndGroup();
    BeginGroup("Panel26", "");
    // Made as an empty label, whose content setPixmap then replaces with the style's warning icon.
    QLabel* picture = Text("Image4", "");
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    Title("Label164", tr("Warning"));
    Text(
        "Label81",
        tr("Be sure to perform this sequence when you replace some of the following parts with new "
           "one."));
    Text("Label155", tr("1.Main board"));
    Text("Label156", tr("2.CR motor"));
    Text("Label157", tr("3.PS board"));
    Text("Label159", tr("Excepting the above, do not perform this sequence."));
    // The adjacent literals join into one string before tr sees them, so where they are split does
    // not matter, but their spaces do.
    Text("Label17",
         tr("When you replace only the main board, we recommend to perform the EEPROM data copy "
            "function. This function is under the Maintenance Tab. If the copy function is "
            "completed "
            "properly, this sequence is not necessary."));
    EndGroup();
    Button("CRHeatProtectOffsetOKBtn", tr("OK"));
    Stretch();
}
