/*
 * Builds the first dot adjustment page: the target, its tolerance of 2 to 4 mm, and three marked
 * examples telling whether to raise, lower or keep the value.
 */
#include "guides/THowToFirstDotAdjustForm.h"

THowToFirstDotAdjustForm::THowToFirstDotAdjustForm(QWidget* parent)
    : THowToForm("HowToFirstDotAdjustForm", tr("How to first dot adjustment"), parent) {
    Text(tr("Please adjust value to 3mm from left edge."));
    Text(tr("Standard : 3±1.0mm from left edge"), "FirstDotStandardLbl");
    // QT_TR_NOOP just marks these texts; MarkedExamples translates them.
    MarkedExamples({{"FirstDotGoodExamplePnl", "o", "firstdot-good", QT_TR_NOOP("No adjustment")},
                    {"FirstDotNearExamplePnl", "x", "firstdot-near",
                     QT_TR_NOOP("Input the higher value than current one.")},
                    {"FirstDotFarExamplePnl", "x", "firstdot-far",
                     QT_TR_NOOP("Input the lower value than current one.")}});
}
