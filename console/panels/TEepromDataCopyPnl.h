#pragma once

#include "console/panels/TItemPanel.h"

// The panel of EEPROM data copy: backup from the old main board and restore onto the new one.
class TEepromDataCopyPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TEepromDataCopyPnl(QWidget* parent = nullptr);
};
