#include "guides/THowToCheckA4PatForm.h"

// No caption yet: the panel that opens this page sets it.
THowToCheckA4PatForm::THowToCheckA4PatForm(QWidget* parent)
    : THowToForm("HowToCheckA4PatForm", "", parent) {}
