#pragma once

#include "console/panels/TItemPanel.h"

// The panel of head cleaning.
class TCleaningPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TCleaningPnl(QWidget* parent = nullptr);
};
