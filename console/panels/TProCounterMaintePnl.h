#pragma once

#include "console/panels/TItemPanel.h"

// The panel of waste ink pad counter: read and reset.
class TProCounterMaintePnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TProCounterMaintePnl(QWidget* parent = nullptr);
};
