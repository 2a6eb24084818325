/*
 * Declares a how-to page that is complete once constructed.
 */
#pragma once

#include "guides/THowToForm.h"

class THowToHdAngAdjustForm : public THowToForm {
    Q_OBJECT

public:
    explicit THowToHdAngAdjustForm(QWidget* parent = nullptr);
};
