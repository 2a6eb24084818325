#pragma once

#include "console/panels/TItemPanel.h"

// The panel of A4 photo quality ink jet paper check print.
class TA4CheckPrintPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TA4CheckPrintPnl(QWidget* parent = nullptr);
};
