#pragma once

#include "console/panels/TItemPanel.h"

// The panel of offset input for the CR motor heat protection.
class TCRHeatProtectOffsetPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TCRHeatProtectOffsetPnl(QWidget* parent = nullptr);
};
