/*
 * Builds the page that explains how to judge a printed CD-R circle: two steps, a good and a bad
 * example side by side, and a closing hint.
 */
#include "guides/THowToCheckCDRForm.h"

THowToCheckCDRForm::THowToCheckCDRForm(QWidget* parent)
    : THowToForm("HowToCheckCDRForm", tr("How to check the CD-R print"), parent) {
    Line("1.", tr("Please print the CD-R check pattern."));
    Line("2.",
         tr("Please confirm that the printed circle is within 1mm from the hole. (The circle is "
            "usually printed at about 0.5mm from the hole.)"));
    // The null explanations leave these examples with just their mark above the picture.
    MarkedExamples({{"CDRGoodExamplePnl", "o", "cdr-good", nullptr},
                    {"CDRBadExamplePnl", "x", "cdr-bad", nullptr}});
    Text(
        tr("If printed circle overlaps the hole of CD/DVD, please confirm CD/DVD Guide setting "
           "condition again."));
}
