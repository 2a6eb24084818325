/*
 * Ties the push buttons of the maintenance and check print panels to their handlers, with each
 * click run through the frame's RunHandler. The maintenance workflows are given two callbacks for
 * the window, one to enable it and one to close it, and the close waits for a running handler to
 * finish. The frame also borrows a counter limit source from here, which the destructor takes
 * back.
 */
#include "console/panels/TMaintenancePanelWiring.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "console/TAdjustFrame.h"
#include "workflows/print/TPrintWorkflows.h"

namespace {

constexpr int CloseRetryMs = 20;

// A window does not close while a handler runs: the close waits until the handler has
// returned (and the frame has let go of it).
void CloseWhenIdle(QWidget& window, const TAdjustFrame& frame) {
    // Even the first check waits for the timer, so the caller can return before the window closes.
    // If a handler ends 50 ms after the call, the checks at about 20 and 40 ms start new timers
    // and the one at about 60 ms closes the window. With window as the context, a pending timer is
    // dropped if the window is destroyed first.
    QTimer::singleShot(CloseRetryMs, &window, [&window, &frame] {
        if (frame.HandlerRunning()) {
            CloseWhenIdle(window, frame);
        } else {
            window.close();
        }
    });
}

TMaintenanceWindow WindowOf(QWidget& window, const TAdjustFrame& frame) {
    TMaintenanceWindow w;
    w.enable = [&window] { window.setEnabled(true); };
    w.close = [&window, &frame] { CloseWhenIdle(window, frame); };
    return w;
}

}  // namespace

// handlers_ is built from workflows_, so workflows_ must stay declared before it.
TMaintenancePanelWiring::TMaintenancePanelWiring(QWidget& window, TAdjustFrame& frame,
                                                 TPrintWorkflows& prints)
    : frame_(frame),
      workflows_(frame, frame.Modules(), frame.Clock(), WindowOf(window, frame)),
      handlers_(frame, workflows_) {
    TMaintenanceWorkflows& m = workflows_;
    TMaintenanceHandlers& h = handlers_;
    frame_.SetCounterLimitSource([&m](int32_t& limit) { return m.CounterLimit(limit); });
    Wire(window, "CleaningOKBtn", [&m] { m.CleaningOKBtnClick(); });
    Wire(window, "InkChargeOKBtn", [&m] { m.InkChargeOKBtnClick(); });
    Wire(window, "ExchangeSequence1Pnl", [&m] { m.ExchangeSequence1PnlClick(); });
    Wire(window, "ProCounterCheckBtn", [&h] { h.ProCounterCheckBtnClick(); });
    Wire(window, "ProCounterClearBtn", [&h] { h.ProCounterClearBtnClick(); });
    Wire(window, "APGCheckBtn", [&m] { m.APGCheckBtnClick(); });
    Wire(window, "CRHeatProtectOffsetOKBtn", [&h] { h.CRHeatProtectOffsetOKBtnClick(); });
    TPrintWorkflows& p = prints;
    Wire(window, "G0SCheckPrintBtn", [&p] { p.A4NormalPaperPrint(); });
    Wire(window, "A4PrintBtn", [&p] { p.A4PhotoQualityPrint(); });
    Wire(window, "A4PhotoPrintBtn", [&p] { p.A4PhotoPaperPrint(); });
    Wire(window, "CDRPrintBtn", [&p] { p.CdrPrint(); });
    Wire(window, "NozzleCheckPatternPrintBtn", [&p] { p.NozzleCheckPrint(); });
    Wire(window, "NozzleCheckPaperFeedBtn",
         [&p] { p.PaperFeed(TPrintWorkflows::NozzleCheckFeedLines); });
    // The exchange button stands for a raised panel with a hand cursor.
    if (auto* button = window.findChild<QPushButton*>("ExchangeSequence1Pnl")) {
        button->setCursor(Qt::PointingHandCursor);
    }
}

TMaintenancePanelWiring::~TMaintenancePanelWiring() {
    // The frame outlives this object and its source refers to workflows_, so the source is cleared
    // before the members are destroyed.
    frame_.SetCounterLimitSource(nullptr);
}

void TMaintenancePanelWiring::Wire(QWidget& window, const char* button,
                                   std::function<void()> handler) {
    auto* control = window.findChild<QPushButton*>(button);
    // A missing button is skipped, so a window without one of these panels can still be wired.
    if (control == nullptr) {
        return;
    }
    connect(control, &QPushButton::clicked, this,
            [this, handler = std::move(handler)] { frame_.RunHandler(handler); });
}
