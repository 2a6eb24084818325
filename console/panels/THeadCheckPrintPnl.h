#pragma once

#include "console/panels/TItemPanel.h"

// The panel of the print page of the head ID item: the head check pattern.
class THeadCheckPrintPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit THeadCheckPrintPnl(QWidget* parent = nullptr);
};
