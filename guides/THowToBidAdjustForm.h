/*
 * Declares the help window whose constructor lays out the Bi-D adjustment page.
 */
#pragma once

#include "guides/THowToForm.h"

class THowToBidAdjustForm : public THowToForm {
    Q_OBJECT

public:
    explicit THowToBidAdjustForm(QWidget* parent = nullptr);
};
