#include "guides/THowToFirstDotAdjustForm.h"

THowToFirstDotAdjustForm::THowToFirstDotAdjustForm(QWidget* parent)
    : THowToForm("HowToFirstDotAdjustForm", "How to first dot adjustment", parent) {
    Text("Please adjust value to 3mm from left edge.");
    Text("Standard : 3\u00b11.0mm from left edge", "FirstDotStandardLbl");
    MarkedExamples({{"FirstDotGoodExamplePnl", "o", "firstdot-good", "No adjustment"},
                    {"FirstDotNearExamplePnl", "x", "firstdot-near",
                     "Input the higher value than current one."},
                    {"FirstDotFarExamplePnl", "x", "firstdot-far",
                     "Input the lower value than current one."}});
}
