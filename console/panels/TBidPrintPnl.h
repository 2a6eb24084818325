#pragma once

#include "console/panels/TItemPanel.h"

// The panel of the print page of the Bi-D adjustment.
class TBidPrintPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TBidPrintPnl(QWidget* parent = nullptr);
};
