#pragma once

#include "console/panels/TItemPanel.h"

// The panel of A4 normal paper check print.
class TG0SCheckPrintPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TG0SCheckPrintPnl(QWidget* parent = nullptr);
};
