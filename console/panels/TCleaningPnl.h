#pragma once

#include "console/panels/TItemPanel.h"

// The panel of head cleaning.
class TCleaningPnl : public TItemPanel {
public:
    explicit TCleaningPnl(QWidget* parent = nullptr);
};
