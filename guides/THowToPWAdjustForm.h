/*
 * Declares a how-to page with its content fixed at construction.
 */
#pragma once

#include "guides/THowToForm.h"

class THowToPWAdjustForm : public THowToForm {
    Q_OBJECT

public:
    explicit THowToPWAdjustForm(QWidget* parent = nullptr);
};
