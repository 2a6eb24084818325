#pragma once

#include <functional>

#include <QObject>

#include "console/handlers/TIdentityHandlers.h"
#include "workflows/eeprom/TEepromWorkflows.h"

class QWidget;
class TAdjustFrame;

// Connects the buttons of the EEPROM items' panels (market setting, USB ID, head ID with its
// print page, EEPROM data copy, save all EEPROM data) to their workflows. The buttons are found
// in window by objectName; each click runs as one handler of the frame. Owns the workflows and
// their modules, so it must be destroyed before the frame (before the window that holds it).
class TEepromPanelWiring : public QObject {
public:
    TEepromPanelWiring(QWidget& window, TAdjustFrame& frame,
                       TAtomicFileWriter& writer = TAtomicFileWriter::Default());

    TEepromWorkflows& Workflows() { return workflows_; }

private:
    void Wire(QWidget& window, const char* button, std::function<void()> handler);

    TAdjustFrame& frame_;
    TEepromWorkflows workflows_;
    TIdentityHandlers identity_;
};
