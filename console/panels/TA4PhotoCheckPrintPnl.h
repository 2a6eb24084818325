#pragma once

#include "console/panels/TItemPanel.h"

// The panel of A4 photo paper/glossy photo paper check print.
class TA4PhotoCheckPrintPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TA4PhotoCheckPrintPnl(QWidget* parent = nullptr);
};
