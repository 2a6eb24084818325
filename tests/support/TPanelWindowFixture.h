#pragma once

// The main window with its EEPROM and print panels wired, connected to an in-process virtual
// T500 on the manual clock (offscreen platform). A test's own panel wiring is made in its
// SetUp after this one's, and let go in its TearDown before this one's.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/TConnectSequence.h"
#include "console/TFormAdjust.h"
#include "console/panels/TEepromPanelWiring.h"
#include "console/panels/TPrintPanelWiring.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"

// Every box answered OK, its text kept; onBox acts as the technician would at that box.
class TOkBoxes : public TMessageBoxes {
public:
    TMsgAnswer MessageBox(const std::string&, const std::string& text, TMsgIcon,
                          TMsgButtons) override {
        texts.push_back(text);
        if (onBox) {
            onBox(text);
        }
        return TMsgAnswer::Ok;
    }
    std::vector<std::string> texts;
    std::function<void(const std::string&)> onBox;
};

class TPanelWindowFixture : public ::testing::Test {
protected:
    static constexpr uint16_t Port = 1025;

    void SetUp() override {
        printer_ = std::make_unique<TInProcessPrinter>(TPrinterModel::T500, clock_);
        printer_->AttachAsPort(Port);
        PortSetTimeouts(300, 300);
        clock_.Advance(10000);
        ASSERT_EQ(TConnectSequence::Run(0, Port).result, ResultOk);
        form_ = std::make_unique<TFormAdjust>(boxes_, nullptr, &clock_);
        form_->SetModelIndexSource([] { return uint8_t{1}; });
        form_->SetPortCodeSource([] { return Port; });
        eeprom_ = std::make_unique<TEepromPanelWiring>(*form_, form_->Frame());
        prints_ = std::make_unique<TPrintPanelWiring>(
            *form_, form_->Frame(), eeprom_->Workflows().headId, eeprom_->Workflows().usbId);
    }
    void TearDown() override {
        prints_.reset();
        eeprom_.reset();
        form_.reset();
        PortClose();
        printer_.reset();
        PortSetTimeouts(0, 0);
    }
    template <typename T>
    T* Find(const char* name) {
        auto* control = form_->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // A click as the technician makes it, then the window's re-enable timer.
    void Click(const char* name) {
        auto* button = form_->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
        form_->Frame().DisableTimerTimer();
    }
    std::string Status() const {
        return form_->findChild<QPlainTextEdit*>("StatusMemo")->toPlainText().toStdString();
    }
    TVirtualPrinter& Printer() { return printer_->Printer(); }

    TScopedXdgHome home_;
    TManualClock clock_;
    std::unique_ptr<TInProcessPrinter> printer_;
    TOkBoxes boxes_;
    std::unique_ptr<TFormAdjust> form_;
    std::unique_ptr<TEepromPanelWiring> eeprom_;
    std::unique_ptr<TPrintPanelWiring> prints_;
};

// The window with one more panel wiring of the kind taken by the print workflows (adjustment,
// maintenance), made after the fixture's own and let go before them.
template <typename TWiring>
class TWiredPanelFixture : public TPanelWindowFixture {
protected:
    void SetUp() override {
        TPanelWindowFixture::SetUp();
        wiring_ = std::make_unique<TWiring>(*form_, form_->Frame(), prints_->Workflows());
    }
    void TearDown() override {
        wiring_.reset();
        TPanelWindowFixture::TearDown();
    }

    std::unique_ptr<TWiring> wiring_;
};
