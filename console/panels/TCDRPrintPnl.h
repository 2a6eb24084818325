#pragma once

#include "console/panels/TItemPanel.h"

// The panel of CD-R check print.
class TCDRPrintPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TCDRPrintPnl(QWidget* parent = nullptr);
};
