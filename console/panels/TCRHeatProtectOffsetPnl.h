#pragma once

#include "console/panels/TItemPanel.h"

// The panel of offset input for the CR motor heat protection.
class TCRHeatProtectOffsetPnl : public TItemPanel {
public:
    explicit TCRHeatProtectOffsetPnl(QWidget* parent = nullptr);
};
