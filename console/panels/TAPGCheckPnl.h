#pragma once

#include "console/panels/TItemPanel.h"

// The panel of APG check.
class TAPGCheckPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TAPGCheckPnl(QWidget* parent = nullptr);
};
