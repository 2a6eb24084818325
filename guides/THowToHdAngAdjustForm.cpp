#include "guides/THowToHdAngAdjustForm.h"

THowToHdAngAdjustForm::THowToHdAngAdjustForm(QWidget* parent)
    : THowToForm("HowToHdAngAdjustForm", "How to head angular adjustment", parent) {}
