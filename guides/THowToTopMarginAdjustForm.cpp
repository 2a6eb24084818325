#include "guides/THowToTopMarginAdjustForm.h"

THowToTopMarginAdjustForm::THowToTopMarginAdjustForm(QWidget* parent)
    : THowToForm("HowToTopMarginAdjustForm", "How to top margin adjustment", parent) {}
