#pragma once

#include "console/panels/TItemPanel.h"

// The panel of top margin adjustment: pattern print, the position bar and the firmware version
// print.
class TTopMarginMainPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TTopMarginMainPnl(QWidget* parent = nullptr);
};
