#include "guides/THowToBidAdjustForm.h"

#include "guides/THowToExample.h"

THowToBidAdjustForm::THowToBidAdjustForm(QWidget* parent)
    : THowToForm("HowToBidAdjustForm", "How to Bi-D adjustment ", parent) {
    Line("1.", "Print the Bi-D adjustment pattern.");
    Line("2.", "Check the print pattern.");
    Text("Input the adjustment value of the smallest gap in the printed lines.");
    Line("3.",
         "If you select the value from red area, please print the print pattern again and "
         "confirm it.");
    Text("As shown in the example below, adjustment value is 0 in this case.");
    THowToExample* example = Example("BidExamplePnl");
    example->Picture("bid-columns");
    // The middle row of one item: the seven candidates around the stored value. The outer
    // two are the red area: the true value may lie beyond them.
    example->ColumnLabels({"-6", "-4", "-2", "0", "2", "4", "6"}, true, {"-6", "6"});
}
