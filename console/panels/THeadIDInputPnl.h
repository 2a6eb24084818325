#pragma once

#include "console/panels/TItemPanel.h"

// The panel of head ID input: writes and reads the head ID; its print page is HeadCheckPrintPnl.
class THeadIDInputPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit THeadIDInputPnl(QWidget* parent = nullptr);
};
