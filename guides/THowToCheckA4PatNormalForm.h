/*
 * Declares a how-to page whose content is fixed at construction.
 */
#pragma once

#include "guides/THowToForm.h"

class THowToCheckA4PatNormalForm : public THowToForm {
    Q_OBJECT

public:
    explicit THowToCheckA4PatNormalForm(QWidget* parent = nullptr);
};
