#include "guides/THowToCheckA4PatNormalForm.h"

THowToCheckA4PatNormalForm::THowToCheckA4PatNormalForm(QWidget* parent)
    : THowToForm("HowToCheckA4PatNormalForm", "How to check the A4 normal paper print", parent) {}
