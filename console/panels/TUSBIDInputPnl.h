#pragma once

#include "console/panels/TItemPanel.h"

// The panel of USB ID input: writes and reads the USB ID.
class TUSBIDInputPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TUSBIDInputPnl(QWidget* parent = nullptr);
};
