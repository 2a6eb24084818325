#pragma once

#include "guides/THowToForm.h"

class THowToCheckA4PatForm : public THowToForm {
    Q_OBJECT

public:
    explicit THowToCheckA4PatForm(QWidget* parent = nullptr);
};
