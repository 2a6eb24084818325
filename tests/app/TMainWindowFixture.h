#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/TApplicationWindows.h"
#include "app/TFormBoot.h"
#include "app/TFormQuit.h"
#include "catalogue/TItemCatalogue.h"
#include "console/TFormAdjust.h"
#include "console/TScreenCursor.h"
#include "platform/portsel/TPortConnector.h"
#include "platform/portsel/portsel.h"
#include "platform/time/TManualClock.h"
#include "tests/app/TScriptedMessageBoxes.h"
#include "tests/support/ChildControl.h"
#include "tests/support/TScopedXdgHome.h"
#include "vprinter/TInProcessPrinter.h"

// Scripted boxes that also let a test act on a box as it is shown (switch the printer off
// when asked to, say).
class THookedMessageBoxes : public TScriptedMessageBoxes {
public:
    TMsgAnswer MessageBox(const std::string& caption, const std::string& text, TMsgIcon icon,
                          TMsgButtons buttons) override {
        if (onBox) {
            onBox(text);
        }
        return TScriptedMessageBoxes::MessageBox(caption, text, icon, buttons);
    }
    std::function<void(const std::string&)> onBox;
};

// Every window of the program, offscreen, connected as the technician connects (model T500,
// port USB001) to an in-process virtual printer that records what it receives; the main window
// and the printer share one manual clock, so no wait costs real time.
class TMainWindowFixture : public testing::Test {
protected:
    void SetUp() override {
        printer = std::make_unique<TInProcessPrinter>(TPrinterModel::T500, clock);
        printer->AttachAsPort(1025);
        // Generous: a whole Bi-D page keeps the printer's thread busy a while on a loaded
        // machine. A test whose printer keeps silent sets shorter ones.
        PortSetTimeouts(5000, 5000);
        clock.Advance(10000);
        windows = std::make_unique<TApplicationWindows>(&boxes, &clock);
        windows->Start();
        Child<QComboBox>(windows->FormBoot(), "ModelNameCombo").setCurrentIndex(0);
        auto& ports = Child<QComboBox>(windows->FormBoot(), "InterfaceCombo");
        ports.setCurrentIndex(ports.findText("USB001"));
        Child<QPushButton>(windows->FormBoot(), "PortSelectOKBtn").click();
        ASSERT_TRUE(Adjust().isVisible());
    }
    void TearDown() override {
        windows.reset();
        TScreenCursor::SetNormal();
        PortClose();
        printer.reset();
        PortSetTimeouts(0, 0);
    }

    TFormAdjust& Adjust() { return windows->FormAdjust(); }
    QAbstractButton& Item(TItemList list, int index) {
        auto& group = Child<QGroupBox>(Adjust(), TItemCatalogue::List(list).name);
        return *group.findChildren<QRadioButton*>().at(index);
    }
    // Chooses an item as the technician does: its tab page, then the item.
    void Choose(TItemList list, int index) {
        Child<QTabWidget>(Adjust(), "AdjustmentTab").setCurrentIndex(static_cast<int>(list));
        Item(list, index).click();
    }
    std::string Status() {
        return Child<QPlainTextEdit>(Adjust(), "StatusMemo").toPlainText().toStdString();
    }

    TScopedXdgHome home;
    TManualClock clock;
    std::unique_ptr<TInProcessPrinter> printer;
    THookedMessageBoxes boxes;
    std::unique_ptr<TApplicationWindows> windows;
};
