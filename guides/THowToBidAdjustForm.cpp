#include "guides/THowToBidAdjustForm.h"

THowToBidAdjustForm::THowToBidAdjustForm(QWidget* parent)
    : THowToForm("HowToBidAdjustForm", "How to Bi-D adjustment ", parent) {}
