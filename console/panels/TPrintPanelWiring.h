#pragma once

#include <functional>

#include <QObject>

#include "workflows/print/TPrintWorkflows.h"
#include "workflows/print/TStoredPageTexts.h"

class QWidget;
class TAdjustFrame;
class TPHeadID;
class TPUsbId;

// Holds the print workflows of the window, the one set of page jobs (and their Bi-D and PW
// sensor modules) for the run, and wires the head check page's Print itself. The adjustment
// and maintenance wirings take Workflows() for their panels' Print buttons, so they must be
// destroyed before this. Buttons are found in window by objectName; each click runs as one
// handler of the frame. The A4 normal page reads the head ID and USB ID through the identity
// modules given, which must outlive it; it must be destroyed before the frame.
class TPrintPanelWiring : public QObject {
public:
    TPrintPanelWiring(QWidget& window, TAdjustFrame& frame, TPHeadID& headId, TPUsbId& usbId);

    TPrintWorkflows& Workflows() { return prints_; }

private:
    void Wire(QWidget& window, const char* button, std::function<void()> handler);

    TAdjustFrame& frame_;
    TStoredPageTexts texts_;
    TPrintWorkflows prints_;
};
