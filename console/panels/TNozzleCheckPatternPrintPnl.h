#pragma once

#include "console/panels/TItemPanel.h"

// The panel of nozzle check pattern print.
class TNozzleCheckPatternPrintPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TNozzleCheckPatternPrintPnl(QWidget* parent = nullptr);
};
