#pragma once

#include "console/panels/TItemPanel.h"

// The panel of PW sensor adjustment: the four paper-edge corrections.
class TPWSensorAdjustPnl : public TItemPanel {
public:
    explicit TPWSensorAdjustPnl(QWidget* parent = nullptr);
};
