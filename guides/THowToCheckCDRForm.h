/*
 * Declares a how-to page with nothing to set up later.
 */
#pragma once

#include "guides/THowToForm.h"

class THowToCheckCDRForm : public THowToForm {
    Q_OBJECT

public:
    explicit THowToCheckCDRForm(QWidget* parent = nullptr);
};
