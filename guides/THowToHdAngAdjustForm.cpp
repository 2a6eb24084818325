/*
 * Builds the head angular adjustment page: two steps, a worked reading and a picture of the test
 * blocks.
 */
#include "guides/THowToHdAngAdjustForm.h"

#include "guides/THowToExample.h"

THowToHdAngAdjustForm::THowToHdAngAdjustForm(QWidget* parent)
    : THowToForm("HowToHdAngAdjustForm", tr("How to head angular adjustment"), parent) {
    Line("1.", tr("Print the check pattern."));
    Line("2.", tr("Input the adjustment value of straight line in the printed lines."));
    Text(tr("As shown in the example below, adjustment value is 0 in this case."));
    THowToExample* example = Example("HdAngExamplePnl");
    // Loaded first because the column labels are spread over the width of this picture.
    example->Picture("headang-columns");
    // The five test blocks of the page, left to right.
    example->ColumnLabels({"NG", "-3", "0", "3", "NG"}, true, {"NG"});
}
