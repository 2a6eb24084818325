#include "guides/THowToFirstDotAdjustForm.h"

THowToFirstDotAdjustForm::THowToFirstDotAdjustForm(QWidget* parent)
    : THowToForm("HowToFirstDotAdjustForm", "How to first dot adjustment", parent) {}
