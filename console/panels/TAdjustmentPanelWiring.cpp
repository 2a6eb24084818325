/*
 * Looks up the adjustment panels' controls by name and type and connects them to the handlers, all
 * from the constructor, so the panels must already exist in the window. Clicks of buttons,
 * up-downs and radio buttons go through the frame's RunHandler, while edit changes call their
 * handler directly. Input buttons also store their result code by button name, and TakeInputResult
 * hands it out once. A control that is not found is noted in missing_ and skipped, so the rest
 * still gets connected.
 */
#include "console/panels/TAdjustmentPanelWiring.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "catalogue/ResultCodes.h"
#include "catalogue/TBidCatalogue.h"
#include "catalogue/TPwEdgeCatalogue.h"
#include "console/TAdjustFrame.h"
#include "console/panels/TUpDown.h"

// The handlers are built from workflows_, so that member must stay declared before handlers_.
TAdjustmentPanelWiring::TAdjustmentPanelWiring(QWidget& window, TAdjustFrame& frame,
                                               TPrintWorkflows& prints)
    : window_(window),
      frame_(frame),
      workflows_(frame, frame.Modules(), prints),
      handlers_(frame, workflows_) {
    // The local references name members of handlers_, so lambdas that capture them remain usable
    // after the constructor returns.
    TAdjustmentHandlers& h = handlers_;
    Wire("HeadAngularPrintBtn", [&h] { h.HeadAngularPrintBtnClick(); });
    Wire("HeadAngularPaperFeedBtn", [&h] { h.HeadAngularPaperFeedBtnClick(); });
    WireInput("HeadAngularInputBtn", [&h] { return h.HeadAngularInputBtnClick(); });
    Wire("HeadAngularReadBtn", [&h] { h.HeadAngularReadBtnClick(); });

    TBidHandlers& b = handlers_.bid;
    // Typ is called inside the lambda, so the PG selection is read at the click and not when the
    // button is wired.
    Wire("BidPrintOKBtn", [this, &b] { b.BidPrintOKBtnClick(Typ("PGSelectRadioGrp")); });
    Wire("BidPrintPaperFeedBtn", [&b] { b.BidPrintPaperFeedBtnClick(); });
    Wire("BidPrintShowInputBtn",
         [this, &b] { b.BidPrintShowInputBtnClick(Typ("PGSelectInputRadioGrp")); });
    Wire("BidInputShowPrintBtn", [&b] { b.BidInputShowPrintBtnClick(); });
    WireInput("BidInputOKBtn",
              [this, &b] { return b.BidInputOKBtnClick(Typ("PGSelectInputRadioGrp")); });
    Wire("BidInputCheckBtn", [this, &b] { b.BidInputCheckBtnClick(Typ("PGSelectInputRadioGrp")); });
    WireRadioGroup("PGSelectInputRadioGrp", [&b](bool typ) { b.PGSelectInputRadioGrpClick(typ); });
    WireRadioGroup("PGSelectRadioGrp", [&b](bool typ) { b.PGSelectRadioGrpClick(typ); });
    for (const TBidItemRow& row : TBidCatalogue::Rows()) {
        // The id is copied, as the handler runs long after the loop variable is gone.
        WireEditChange(row.edit, [&b, id = row.id] { b.InputEditChange(id); });
    }

    TPWSensorHandlers& p = handlers_.pwSensor;
    WireInput("PWSensorInputBtn", [&p] { return p.PWSensorInputBtnClick(); });
    Wire("PWSensorCheckBtn", [&p] { p.PWSensorCheckBtnClick(); });
    Wire("PWSensorPrintBtn", [&p] { p.PWSensorPrintBtnClick(); });
    for (const TPwEdgeRow& edge : TPwEdgeCatalogue::Rows()) {
        WireEditChange(edge.edit, [&p, e = edge.edge] { p.EditChange(e); });
    }

    TMarginHandlers& m = handlers_.margins;
    WireUpDown("LandMarginInputUpDown", [&m] { m.LandMarginInputUpDownClick(); });
    Wire("GotoLeftEdgeBitBtn", [&m] { m.GotoLeftEdgeBitBtnClick(); });
    Wire("SteptoLeftBitBtn", [&m] { m.SteptoLeftBitBtnClick(); });
    Wire("CenteringBitBtn", [&m] { m.CenteringBitBtnClick(); });
    Wire("SteptoRightBitBtn", [&m] { m.SteptoRightBitBtnClick(); });
    Wire("GotoRightEdgeBitBtn", [&m] { m.GotoRightEdgeBitBtnClick(); });
    WireInput("LandMarginInputBtn", [&m] { return m.LandMarginInputBtnClick(); });
    Wire("LandMarginCheckBtn", [&m] { m.LandMarginCheckBtnClick(); });
    Wire("LandMarginPrintBtn", [&m] { m.LandMarginPrintBtnClick(); });
    Wire("LandMarginFeedBtn", [&m] { m.LandMarginFeedBtnClick(); });
    WireUpDown("TopMarginInputUpDown", [&m] { m.TopMarginInputUpDownClick(); });
    Wire("GotoTopEdgeBitBtn", [&m] { m.GotoTopEdgeBitBtnClick(); });
    Wire("SteptoTopBitBtn", [&m] { m.SteptoTopBitBtnClick(); });
    Wire("TopMarginCenteringBitBtn", [&m] { m.TopMarginCenteringBitBtnClick(); });
    Wire("SteptoBottomBitBtn", [&m] { m.SteptoBottomBitBtnClick(); });
    Wire("GotoBottomEdgeBitBtn", [&m] { m.GotoBottomEdgeBitBtnClick(); });
    WireInput("TopMarginInputValueBtn", [&m] { return m.TopMarginInputValueBtnClick(); });
    Wire("TopMarginCheckValueBtn", [&m] { m.TopMarginCheckValueBtnClick(); });
    Wire("TopMarginPrintBtn", [&m] { m.TopMarginPrintBtnClick(); });
    Wire("FirmCheckBtn", [&m] { m.FirmCheckBtnClick(); });
    // The bars start at 0 with both gauges at 50; the millimetre text says so.
    m.SetFirstDotPosition(0);
    // Also writes "0" into the edit and sets the gauges, so the whole bar agrees from the start.
    m.SetTopMarginPosition(0);
}

void TAdjustmentPanelWiring::Wire(const char* button, std::function<void()> handler) {
    auto* control = window_.findChild<QPushButton*>(button);
    if (control == nullptr) {
        missing_.emplace_back(button);
        return;
    }
    // With this as the context object, Qt drops the connection when the wiring is destroyed, and
    // the handler cannot run on dead members.
    connect(control, &QPushButton::clicked, this,
            [this, handler = std::move(handler)] { frame_.RunHandler(handler); });
}

void TAdjustmentPanelWiring::WireInput(const char* button, std::function<ResultCode()> handler) {
    // The button pointer is kept until the click, so the name must outlive the wiring; the string
    // literals passed here do. If RunHandler does not run the handler, nothing is stored, which is
    // how TakeInputResult can tell.
    Wire(button,
         [this, button, handler = std::move(handler)] { inputResults_[button] = handler(); });
}

ResultCode TAdjustmentPanelWiring::TakeInputResult(const std::string& button) {
    const auto found = inputResults_.find(button);
    if (found == inputResults_.end()) {
        return ResultNotDone;
    }
    const ResultCode result = found->second;
    // Removed once taken, so a later call cannot mistake an old result for that of a new click.
    inputResults_.erase(found);
    return result;
}

void TAdjustmentPanelWiring::WireUpDown(const char* upDown, std::function<void()> handler) {
    // findChild matches the type as well as the name, so a control of another class with this name
    // counts as missing.
    auto* control = window_.findChild<TUpDown*>(upDown);
    if (control == nullptr) {
        missing_.emplace_back(upDown);
        return;
    }
    connect(control, &TUpDown::clicked, this,
            [this, handler = std::move(handler)] { frame_.RunHandler(handler); });
}

void TAdjustmentPanelWiring::WireRadioGroup(const char* group,
                                            std::function<void(bool typ)> handler) {
    auto* box = window_.findChild<QGroupBox*>(group);
    if (box == nullptr) {
        missing_.emplace_back(group);
        return;
    }
    for (QRadioButton* item : box->findChildren<QRadioButton*>()) {
        // The handler is copied into each button's connection, since one group has several. The
        // clicked signal comes from the user's action and not from setChecked, so a selection made
        // by code does not start a handler.
        connect(item, &QRadioButton::clicked, this, [this, group, handler] {
            frame_.RunHandler([this, group, &handler] { handler(Typ(group)); });
        });
    }
}

void TAdjustmentPanelWiring::WireEditChange(const char* edit, std::function<void()> handler) {
    auto* control = window_.findChild<QLineEdit*>(edit);
    if (control == nullptr) {
        missing_.emplace_back(edit);
        return;
    }
    // Also while a handler runs: a workflow that fills an edit sees its box follow.
    connect(control, &QLineEdit::textChanged, this, [handler = std::move(handler)] { handler(); });
}

bool TAdjustmentPanelWiring::Typ(const char* group) const {
    const auto* box = window_.findChild<QGroupBox*>(group);
    if (box == nullptr) {
        return true;
    }
    const QList<QRadioButton*> items = box->findChildren<QRadioButton*>();
    // The first radio button stands for "Typ", which relies on the panels listing it before "PG-".
    // A missing or empty group also counts as Typ.
    return items.isEmpty() || items.front()->isChecked();
}
