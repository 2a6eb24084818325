#pragma once

#include "console/panels/TItemPanel.h"

// The panel of APG check.
class TAPGCheckPnl : public TItemPanel {
public:
    explicit TAPGCheckPnl(QWidget* parent = nullptr);
};
