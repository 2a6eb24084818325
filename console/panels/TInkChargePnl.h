#pragma once

#include "console/panels/TItemPanel.h"

// The panel of ink charge.
class TInkChargePnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TInkChargePnl(QWidget* parent = nullptr);
};
