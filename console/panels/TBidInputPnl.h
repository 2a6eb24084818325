#pragma once

#include "console/panels/TItemPanel.h"

// The panel of the input page of the Bi-D adjustment.
class TBidInputPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TBidInputPnl(QWidget* parent = nullptr);
};
