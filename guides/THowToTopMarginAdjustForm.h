/*
 * Declares a how-to page that needs no set-up after construction.
 */
#pragma once

#include "guides/THowToForm.h"

class THowToTopMarginAdjustForm : public THowToForm {
    Q_OBJECT

public:
    explicit THowToTopMarginAdjustForm(QWidget* parent = nullptr);
};
