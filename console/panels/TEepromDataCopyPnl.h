#pragma once

#include "console/panels/TItemPanel.h"

// The panel of EEPROM data copy: backup from the old main board and restore onto the new one.
class TEepromDataCopyPnl : public TItemPanel {
public:
    explicit TEepromDataCopyPnl(QWidget* parent = nullptr);
};
