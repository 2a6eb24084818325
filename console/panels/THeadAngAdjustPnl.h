#pragma once

#include "console/panels/TItemPanel.h"

// The panel of head angular adjustment: pattern print, input of the best column, paper feed.
class THeadAngAdjustPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit THeadAngAdjustPnl(QWidget* parent = nullptr);
};
