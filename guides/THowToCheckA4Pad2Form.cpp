#include "guides/THowToCheckA4Pad2Form.h"

// No caption yet: page 1 sets it when it opens this page.
THowToCheckA4Pad2Form::THowToCheckA4Pad2Form(QWidget* parent)
    : THowToForm("HowToCheckA4Pad2Form", "", parent) {}
