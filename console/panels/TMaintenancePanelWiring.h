#pragma once

#include <functional>

#include <QObject>

#include "console/handlers/TMaintenanceHandlers.h"
#include "workflows/maintenance/TMaintenanceWorkflows.h"

class QWidget;
class TAdjustFrame;
class TPrintWorkflows;

// Connects the buttons of the maintenance panels (head cleaning, ink charge, the liquid
// exchange, the waste ink pad counter), the APG check, the CR motor heat protection offset and
// the five check-pattern prints with the nozzle check's paper feed to their handlers, and gives
// the frame the counter limit its item shows. The buttons are found in window by objectName;
// each click runs as one handler of the frame. The prints run on prints, which must outlive
// it; it must be destroyed before the frame.
class TMaintenancePanelWiring : public QObject {
public:
    TMaintenancePanelWiring(QWidget& window, TAdjustFrame& frame, TPrintWorkflows& prints);
    ~TMaintenancePanelWiring() override;

    TMaintenanceWorkflows& Workflows() { return workflows_; }

private:
    void Wire(QWidget& window, const char* button, std::function<void()> handler);

    TAdjustFrame& frame_;
    TMaintenanceWorkflows workflows_;
    TMaintenanceHandlers handlers_;
};
