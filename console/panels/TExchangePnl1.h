#pragma once

#include "console/panels/TItemPanel.h"

// The panel of refurbishment for DOA: the transportation liquid exchange.
class TExchangePnl1 : public TItemPanel {
    Q_OBJECT

public:
    explicit TExchangePnl1(QWidget* parent = nullptr);
};
