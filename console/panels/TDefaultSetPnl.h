#pragma once

#include "console/panels/TItemPanel.h"

// The panel of market setting: writes the market data, checks market and model name.
class TDefaultSetPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TDefaultSetPnl(QWidget* parent = nullptr);
};
