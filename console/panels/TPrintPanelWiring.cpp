/*
 * Builds the print workflows over one shared frame and binds the head check button to them; a
 * click passes through the frame's RunHandler instead of calling the workflow directly.
 */
#include "console/panels/TPrintPanelWiring.h"

#include <QPushButton>
#include <QWidget>

#include "console/TAdjustFrame.h"

TPrintPanelWiring::TPrintPanelWiring(QWidget& window, TAdjustFrame& frame, TPHeadID& headId,
                                     TPUsbId& usbId)
    : frame_(frame), texts_(headId, usbId), prints_(frame, frame.Modules(), frame.Clock(), texts_) {
    TPrintWorkflows& p = prints_;
    Wire(window, "HeadCheckPrintBtn", [&p] { p.HeadCheckPrint(); });
}

void TPrintPanelWiring::Wire(QWidget& window, const char* button, std::function<void()> handler) {
    auto* control = window.findChild<QPushButton*>(button);
    // A window that lacks the button is left unwired, without an error.
    if (control == nullptr) {
        return;
    }
    connect(control, &QPushButton::clicked, this,
            [this, handler = std::move(handler)] { frame_.RunHandler(handler); });
}
