/*
 * Ties the push buttons of the EEPROM panels to the code that does their work, with each click run
 * through the frame's RunHandler. Some clicks go straight to a workflow; others go through the
 * identity handlers, which are built on the same identity workflow. The buttons are looked up
 * once, in the constructor, so the panels must already be in the window by then.
 */
#include "console/panels/TEepromPanelWiring.h"

#include <QPushButton>
#include <QWidget>

#include "console/TAdjustFrame.h"

// identity_ is built from workflows_.identity, so workflows_ must stay declared before it: members
// are initialised in declaration order.
TEepromPanelWiring::TEepromPanelWiring(QWidget& window, TAdjustFrame& frame,
                                       TAtomicFileWriter& writer)
    : frame_(frame),
      workflows_(frame, frame.Modules().raster, frame.Clock(), writer),
      identity_(frame, workflows_.identity) {
    // The lambdas refer to the members behind these references, so they stay valid after the
    // constructor returns.
    TEepromWorkflows& w = workflows_;
    TIdentityHandlers& h = identity_;
    Wire(window, "DefaultSetOKBtn", [&w] { w.market.DefaultSetOKBtnClick(); });
    Wire(window, "DestCheckBtn", [&w] { w.market.DestCheckBtnClick(); });
    Wire(window, "USBIDInputOKBtn", [&h] { h.USBIDInputOKBtnClick(); });
    Wire(window, "USBIDReadOutBtn", [&w] { w.identity.USBIDReadOutBtnClick(); });
    Wire(window, "HeadIDInputOKBtn", [&h] { h.HeadIDInputOKBtnClick(); });
    Wire(window, "HeadIDReadBtn", [&w] { w.identity.HeadIDReadBtnClick(); });
    Wire(window, "HeadCheckPrintShowBtn", [&h] { h.HeadCheckPrintShowBtnClick(); });
    Wire(window, "HeadIDInputShowBtn", [&h] { h.HeadIDInputShowBtnClick(); });
    Wire(window, "HeadCheckPaperFeedBtn", [&w] { w.identity.HeadCheckPaperFeedBtnClick(); });
    Wire(window, "EepDataCopyBackUpStartPnl", [&w] { w.copy.EepDataCopyBackUpStartPnlClick(); });
    Wire(window, "EepDataCopyLoadStartPnl", [&w] { w.copy.EepDataCopyLoadStartPnlClick(); });
    Wire(window, "EepromReadoutBtn", [&w] { w.save.EepromReadoutBtnClick(); });
    // The two copy buttons stand for the original's raised panels with a hand cursor.
    for (const char* name : {"EepDataCopyBackUpStartPnl", "EepDataCopyLoadStartPnl"}) {
        if (auto* button = window.findChild<QPushButton*>(name)) {
            button->setCursor(Qt::PointingHandCursor);
        }
    }
}

void TEepromPanelWiring::Wire(QWidget& window, const char* button, std::function<void()> handler) {
    auto* control = window.findChild<QPushButton*>(button);
    // A button the window lacks is passed over without a message, so the names used here must
    // match the panels' objectNames exactly.
    if (control == nullptr) {
        return;
    }
    // With this as the context object, Qt drops the connection when the wiring is destroyed, so no
    // later click reaches the captured pointer.
    connect(control, &QPushButton::clicked, this,
            [this, handler = std::move(handler)] { frame_.RunHandler(handler); });
}
