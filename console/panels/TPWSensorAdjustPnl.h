#pragma once

#include "console/panels/TItemPanel.h"

// The panel of PW sensor adjustment: the four paper-edge corrections.
class TPWSensorAdjustPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TPWSensorAdjustPnl(QWidget* parent = nullptr);
};
