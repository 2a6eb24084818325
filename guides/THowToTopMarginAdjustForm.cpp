/*
 * Builds the top margin adjustment page: a first step about the firmware version print, then the
 * target value with its tolerance and three marked examples.
 */
#include "guides/THowToTopMarginAdjustForm.h"

THowToTopMarginAdjustForm::THowToTopMarginAdjustForm(QWidget* parent)
    : THowToForm("HowToTopMarginAdjustForm", tr("How to top margin adjustment"), parent) {
    Line("1.", tr("Please perform the firm version print and confirm it."));
    // Called between the two Line calls, so it appears under step 1, in line with that step's
    // text.
    Text(
        tr("When RV1146 and RV3702 is printed, the adjustment value is not reflected, even if this "
           "adjustment is performed. Please adjust again after exchanging the main board. Please "
           "keep adjusting in the case of version except for the above."));
    Line("2.", tr("Please adjust value to 3mm from top edge."));
    // Accepts 2 to 4 mm; the name makes this label findable among the texts.
    Text(tr("Standard : 3±1.0mm from top edge"), "TopMarginStandardLbl");
    // The explanations are translated inside MarkedExamples.
    MarkedExamples({{"TopMarginGoodExamplePnl", "o", "topmargin-good", QT_TR_NOOP("No adjustment")},
                    {"TopMarginNearExamplePnl", "x", "topmargin-near",
                     QT_TR_NOOP("Input the higher value than current one.")},
                    {"TopMarginFarExamplePnl", "x", "topmargin-far",
                     QT_TR_NOOP("Input the lower value than current one.")}});
}
