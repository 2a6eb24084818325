#pragma once

#include "console/panels/TItemPanel.h"

// The panel of save all EEPROM data to a file.
class TEepromReadOutPnl : public TItemPanel {
    Q_OBJECT

public:
    explicit TEepromReadOutPnl(QWidget* parent = nullptr);
};
