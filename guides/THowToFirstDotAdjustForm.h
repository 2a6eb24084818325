/*
 * Declares a how-to page built completely by its constructor.
 */
#pragma once

#include "guides/THowToForm.h"

class THowToFirstDotAdjustForm : public THowToForm {
    Q_OBJECT

public:
    explicit THowToFirstDotAdjustForm(QWidget* parent = nullptr);
};
