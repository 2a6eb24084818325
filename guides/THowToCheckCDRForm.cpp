#include "guides/THowToCheckCDRForm.h"

THowToCheckCDRForm::THowToCheckCDRForm(QWidget* parent)
    : THowToForm("HowToCheckCDRForm", "How to check the CD-R print", parent) {}
