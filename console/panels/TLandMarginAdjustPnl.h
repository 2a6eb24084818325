#pragma once

#include "console/panels/TItemPanel.h"

// The panel of first dot adjustment: pattern print and the position bar.
class TLandMarginAdjustPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TLandMarginAdjustPnl(QWidget* parent = nullptr);
};
