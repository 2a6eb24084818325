/*
 * Builds the PW sensor adjustment page in two columns: the steps and the whole sheet with its four
 * readings on the left, a close-up of the left edge on the right.
 */
#include "guides/THowToPWAdjustForm.h"

#include <QVBoxLayout>

#include "guides/THowToExample.h"

THowToPWAdjustForm::THowToPWAdjustForm(QWidget* parent)
    : THowToForm("HowToPWAdjustForm", tr("How to PW sensor adjustment"), parent) {
    Line("1.", tr("Print the PW sensor adjustment pattern."));
    Line("2.",
         tr("Input the 4 adjustment values of printed lines that are 5mm away from each edge of "
            "the paper."));
    THowToExample* example = Example("PWExamplePnl");
    example->Picture("pw-sheet");
    example->Beside(THowToExample::TSide::Above, tr("Top : 0"));
    example->Beside(THowToExample::TSide::Below, tr("Bottom : 2"));
    example->Beside(THowToExample::TSide::Left, tr("Left : 0"));
    example->Beside(THowToExample::TSide::Right, tr("Right : 5"));
    // Notes stack in call order below the "Bottom" label.
    example->Note(tr("Top / Bottom : -10~10"));
    example->Note(tr("Left / Right : -8~19"));
    // The left edge close up, beside the sheet: the row whose line starts 5 mm in.
    auto* edge = new THowToExample("PWEdgeExamplePnl", this);
    // Goes around Example(), which would put the panel under the steps and make the window taller.
    SideColumn()->addWidget(edge);
    // Pushes the close-up to the top of its column.
    SideColumn()->addStretch();
    // Gives PlacedLabels the height it needs to place "row".
    edge->Picture("pw-left");
    edge->PlacedLabels("pw-left", {{"row", "Left : 0"}});
    edge->Note(tr("Left edge close up; red line: 5 mm from the paper edge."));
    edge->Note(tr("The row whose line starts on it is the value."));
}
