#include "guides/THowToBidAdjustForm.h"

#include "guides/THowToExample.h"

THowToBidAdjustForm::THowToBidAdjustForm(QWidget* parent)
    : THowToForm("HowToBidAdjustForm", tr("How to Bi-D adjustment "), parent) {
    Line("1.", tr("Print the Bi-D adjustment pattern."));
    Line("2.", tr("Check the print pattern."));
    Text(tr("Input the adjustment value of the smallest gap in the printed lines."));
    Line("3.", tr("If you select the value from red area, please print the print pattern again and "
                  "confirm it."));
    Text(tr("As shown in the example below, adjustment value is 0 in this case."));
    // One item as the page lays it out, X = 0 stored: the middle row with X-1 above and X+1
    // below its middle cell.
    THowToExample* item = Example("BidItemExamplePnl");
    item->Picture("bid-item");
    item->PlacedLabels("bid-item", {{"above", "X-1"}, {"middle", "X-6 ... X+6"}, {"below", "X+1"}});
    item->Note(
        tr("X: the value stored now. The middle row steps by 2; the cells above and below "
           "X are X-1 and X+1."));
    item->Note(
        tr("When X is the best of the middle row, compare it with X-1 and X+1 and input "
           "the best of the three."));
    THowToExample* example = Example("BidExamplePnl");
    example->Picture("bid-columns");
    // The middle row of one item: the seven candidates around the stored value. The outer
    // two are the red area: the true value may lie beyond them.
    example->ColumnLabels({"-6", "-4", "-2", "0", "2", "4", "6"}, true, {"-6", "6"});
}
