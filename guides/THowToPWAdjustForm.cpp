#include "guides/THowToPWAdjustForm.h"

#include "guides/THowToExample.h"

THowToPWAdjustForm::THowToPWAdjustForm(QWidget* parent)
    : THowToForm("HowToPWAdjustForm", "How to PW sensor adjustment", parent) {
    Line("1.", "Print the PW sensor adjustment pattern.");
    Line("2.",
         "Input the 4 adjustment values of printed lines that are 5mm away from each edge of "
         "the paper.");
    THowToExample* example = Example("PWExamplePnl");
    example->Picture("pw-sheet");
    example->Beside(THowToExample::TSide::Above, "Top : 0");
    example->Beside(THowToExample::TSide::Below, "Bottom : 2");
    example->Beside(THowToExample::TSide::Left, "Left : 0");
    example->Beside(THowToExample::TSide::Right, "Right : 5");
    example->Note("Top / Bottom : -10~10");
    example->Note("Left / Right : -8~19");
}
