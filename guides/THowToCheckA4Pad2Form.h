#pragma once

#include "guides/THowToForm.h"

class THowToCheckA4Pad2Form : public THowToForm {
    Q_OBJECT

public:
    explicit THowToCheckA4Pad2Form(QWidget* parent = nullptr);
};
