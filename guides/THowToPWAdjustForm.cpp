#include "guides/THowToPWAdjustForm.h"

THowToPWAdjustForm::THowToPWAdjustForm(QWidget* parent)
    : THowToForm("HowToPWAdjustForm", "How to PW sensor adjustment", parent) {}
