/*
 * Links the main window's how-to buttons to the pages they open. The constructor first joins the
 * two A4 pages, then looks up the buttons by object name and connects them to handlers. A handler
 * just brings its page to the front, except for the two A4 photo items, which share one page and
 * set it up first.
 */
#include "guides/THowToWiring.h"

#include <QPushButton>
#include <QWidget>

#include "guides/THowToBidAdjustForm.h"
#include "guides/THowToCheckA4Pad2Form.h"
#include "guides/THowToCheckA4PatForm.h"
#include "guides/THowToCheckA4PatNormalForm.h"
#include "guides/THowToCheckCDRForm.h"
#include "guides/THowToFirstDotAdjustForm.h"
#include "guides/THowToHdAngAdjustForm.h"
#include "guides/THowToPWAdjustForm.h"
#include "guides/THowToTopMarginAdjustForm.h"

// The copied struct holds references, so the windows themselves are shared, not copied.
THowToWiring::THowToWiring(QWidget& window, const THowToForms& forms) : forms_(forms) {
    forms_.a4Page1.SetSecondPage(&forms_.a4Page2);
    forms_.a4Page2.SetFirstPage(&forms_.a4Page1);
    Wire(window, "HeadAngularAdjustHowToBtn", &THowToWiring::HeadAngularAdjustHowToBtnClick);
    Wire(window, "BidPrintHowToAdjustBtn", &THowToWiring::BidPrintHowToAdjustBtnClick);
    // Same handler as the line above: both Bi-D buttons open one window.
    Wire(window, "BidInputHowToAdjustBtn", &THowToWiring::BidPrintHowToAdjustBtnClick);
    Wire(window, "PWSensorHowToAdjustBtn", &THowToWiring::PWSensorHowToAdjustBtnClick);
    Wire(window, "Button3", &THowToWiring::Button3Click);
    Wire(window, "Button1", &THowToWiring::HowToTopMarginAdjustBtnClick);
    Wire(window, "HowToCheckA4PatNormal", &THowToWiring::HowToCheckA4PatNormalClick);
    Wire(window, "HowToCheckA4Pat", &THowToWiring::HowToCheckA4PatClick);
    Wire(window, "HowToPhotoPaperPrint", &THowToWiring::HowToPhotoPaperPrintClick);
    Wire(window, "HowToCheckCDRBtn", &THowToWiring::HowToCheckCDRBtnClick);
}

void THowToWiring::Wire(QWidget& window, const char* button, void (THowToWiring::*handler)()) {
    // Searches all descendants of window for a QPushButton of that name; when there is none, the
    // button is skipped and the others still get connected.
    auto* control = window.findChild<QPushButton*>(button);
    if (control == nullptr) {
        return;
    }
    // With this as context object, the connection ends when the wiring is destroyed, so the
    // captured pointer is not used afterwards.
    connect(control, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
}

void THowToWiring::HeadAngularAdjustHowToBtnClick() {
    forms_.headAngular.ShowInFront();
}

void THowToWiring::BidPrintHowToAdjustBtnClick() {
    forms_.bid.ShowInFront();
}

void THowToWiring::PWSensorHowToAdjustBtnClick() {
    forms_.pwSensor.ShowInFront();
}

void THowToWiring::Button3Click() {
    forms_.firstDot.ShowInFront();
}

void THowToWiring::HowToTopMarginAdjustBtnClick() {
    forms_.topMargin.ShowInFront();
}

void THowToWiring::HowToCheckA4PatNormalClick() {
    forms_.a4Normal.ShowInFront();
}

void THowToWiring::HowToCheckA4PatClick() {
    // Set up before showing, so that the window opens with the right content and size. If the page
    // is already open for the other item, it switches over.
    forms_.a4Page1.SetUpFor(THowToCheckA4PatForm::TItem::PhotoQuality);
    forms_.a4Page1.ShowInFront();
}

void THowToWiring::HowToPhotoPaperPrintClick() {
    forms_.a4Page1.SetUpFor(THowToCheckA4PatForm::TItem::PhotoPaper);
    forms_.a4Page1.ShowInFront();
}

void THowToWiring::HowToCheckCDRBtnClick() {
    forms_.cdr.ShowInFront();
}
