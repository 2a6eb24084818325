// Walks the main window as a technician would: every item of the four lists, its panel, and
// every button, check box and radio group of each panel. A control of the table must be
// enabled and, clicked, reach its handler, seen by what the handler does (its status message,
// the page it shows, the window it opens, the dialog it asks with, the bytes the printer
// receives). A control of a panel that is in no table fails the walk: nothing may be dead.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "console/panels/TUpDown.h"
#include "tests/app/TMainWindowFixture.h"
#include "vprinter/TVirtualPrinter.h"

namespace {

// What shows that a click reached its handler.
enum class TEvidence {
    Status,       // the status area holds the text afterwards
    Panel,        // the panel of that name is shown
    Window,       // the window of that name is open
    Dialog,       // a modal dialog of that name was asked (the walk cancels it)
    Sent,         // the printer received data; text unused
    Edit,         // the edit of that name holds detail afterwards
    EditChanges,  // the edit of that name holds another text than before
    Label,        // the label of that name shows detail in its text
    Disables,     // a radio group: its last item disables that control, its first enables it
};

// A control and what shows that it reached its handler. An up-down is pressed by its up arrow.
struct TControl {
    const char* name;
    TEvidence evidence;
    const char* what;
    const char* detail = "";
};

struct TPanelWalk {
    const char* panel;
    std::vector<TControl> controls;
};

// Each item's panel, in list order, with the controls wired so far. The EEPROM and head check
// buttons run their workflows; every how-to button opens its window.
const std::map<std::string, std::vector<TControl>>& Wired() {
    static const std::map<std::string, std::vector<TControl>> wired = {
        {"DefaultSetPnl",
         {{"DestCheckBtn", TEvidence::Status, "The present model name is "},
          {"DefaultSetOKBtn", TEvidence::Status,
           "The specific EEPROM data has been written properly."}}},
        {"USBIDInputPnl",
         {{"USBIDInputOKBtn", TEvidence::Status, "The number of digit is wrong."},
          {"USBIDReadOutBtn", TEvidence::Status, "USB ID"}}},
        {"HeadIDInputPnl",
         {{"HeadIDInputOKBtn", TEvidence::Status, "The number of digit is wrong."},
          {"HeadIDReadBtn", TEvidence::Status, "Head ID = "},
          {"HeadCheckPrintShowBtn", TEvidence::Panel, "HeadCheckPrintPnl"}}},
        {"HeadCheckPrintPnl",
         {{"HeadCheckPrintBtn", TEvidence::Status, "The head check pattern print has completed."},
          {"HeadCheckPaperFeedBtn", TEvidence::Sent, ""},
          {"HeadIDInputShowBtn", TEvidence::Panel, "HeadIDInputPnl"}}},
        {"HeadAngAdjustPnl",
         {{"HeadAngularAdjustUpDown", TEvidence::Edit, "HeadAngularInputEdit", "3"},
          {"HeadAngularInputBtn", TEvidence::Status,
           "The head angular adjustment value has been written properly."},
          {"HeadAngularReadBtn", TEvidence::Status,
           "The head angular adjustment value has been read properly."},
          {"HeadAngularPrintBtn", TEvidence::Status,
           "The head angular pattern print has been completed."},
          {"HeadAngularPaperFeedBtn", TEvidence::Sent, ""},
          {"HeadAngularAdjustHowToBtn", TEvidence::Window, "HowToHdAngAdjustForm"},
          {"HeadAngularReadSheetBtn", TEvidence::Dialog, "ReadSheetSourceDialog"}}},
        {"BidPrintPnl",
         {{"PGSelectRadioGrp", TEvidence::Disables, "BidECOBkPrnRequestCheckBox"},
          {"BidPrintOKBtn", TEvidence::Status, "The Bi-D pattern print has been completed."},
          {"BidPrintPaperFeedBtn", TEvidence::Sent, ""},
          {"BidPrintHowToAdjustBtn", TEvidence::Window, "HowToBidAdjustForm"},
          {"BidPrintShowInputBtn", TEvidence::Panel, "BidInputPnl"}}},
        {"BidInputPnl",
         {{"BidVSD1BkInputUpDown", TEvidence::EditChanges, "BidVSD1BkInputEdit"},
          {"BidVSD1CLInputUpDown", TEvidence::EditChanges, "BidVSD1CLInputEdit"},
          {"BidVSD2BkInputUpDown", TEvidence::EditChanges, "BidVSD2BkInputEdit"},
          {"BidVSD2CLInputUpDown", TEvidence::EditChanges, "BidVSD2CLInputEdit"},
          {"BidVSD3BkInputUpDown", TEvidence::EditChanges, "BidVSD3BkInputEdit"},
          {"BidVSD3CLInputUpDown", TEvidence::EditChanges, "BidVSD3CLInputEdit"},
          {"BidECOBkInputUpDown", TEvidence::EditChanges, "BidECOBkInputEdit"},
          {"BidECOCLInputUpDown", TEvidence::EditChanges, "BidECOCLInputEdit"},
          // The arrows changed the edits, which checked their boxes: Input writes them.
          {"BidInputOKBtn", TEvidence::Status,
           "The Bi-D adjustment value has been written properly."},
          {"BidInputCheckBtn", TEvidence::Status,
           "The Bi-D adjustment value has been read properly."},
          {"PGSelectInputRadioGrp", TEvidence::Disables, "BidECOBkInputEdit"},
          {"BidInputHowToAdjustBtn", TEvidence::Window, "HowToBidAdjustForm"},
          {"BidInputShowPrintBtn", TEvidence::Panel, "BidPrintPnl"},
          {"BidInputReadSheetBtn", TEvidence::Dialog, "ReadSheetSourceDialog"}}},
        {"PWSensorAdjustPnl",
         {{"UpDown3", TEvidence::Edit, "PWSensorHMXUEdit", "1"},
          {"UpDown4", TEvidence::Edit, "PWSensorHMXDEdit", "1"},
          {"UpDown6", TEvidence::Edit, "PWSensorHMYUEdit", "1"},
          {"UpDown5", TEvidence::Edit, "PWSensorHMYDEdit", "1"},
          {"PWSensorInputBtn", TEvidence::Status,
           "The PW sensor adjustment value has been written properly."},
          {"PWSensorCheckBtn", TEvidence::Status,
           "The PW sensor adjustment value has been read properly."},
          {"PWSensorPrintBtn", TEvidence::Status,
           "The PW sensor adjustment pattern print has been completed."},
          {"PWSensorHowToAdjustBtn", TEvidence::Window, "HowToPWAdjustForm"},
          {"PWSensorReadSheetBtn", TEvidence::Dialog, "ReadSheetSourceDialog"}}},
        {"LandMarginAdjustPnl",
         {{"LandMarginInputUpDown", TEvidence::Label, "LandMarginInputRealValuePnl", "0.0176 mm"},
          {"GotoRightEdgeBitBtn", TEvidence::Edit, "LandMarginInputEdit", "127"},
          {"SteptoLeftBitBtn", TEvidence::Edit, "LandMarginInputEdit", "123"},
          {"CenteringBitBtn", TEvidence::Edit, "LandMarginInputEdit", "0"},
          {"SteptoRightBitBtn", TEvidence::Edit, "LandMarginInputEdit", "4"},
          {"GotoLeftEdgeBitBtn", TEvidence::Edit, "LandMarginInputEdit", "-128"},
          {"LandMarginInputBtn", TEvidence::Status,
           "The first dot adjustment value has been written properly."},
          {"LandMarginCheckBtn", TEvidence::Status,
           "The first dot adjustment value has been read properly."},
          {"LandMarginPrintBtn", TEvidence::Status,
           "The first dot pattern print has been completed."},
          {"LandMarginFeedBtn", TEvidence::Sent, ""},
          {"Button3", TEvidence::Window, "HowToFirstDotAdjustForm"},
          {"LandMarginReadSheetBtn", TEvidence::Dialog, "ReadSheetSourceDialog"}}},
        {"TopMarginMainPnl",
         {{"TopMarginInputUpDown", TEvidence::Label, "TopMarginInputRealValuePnl", "0.0353 mm"},
          {"GotoBottomEdgeBitBtn", TEvidence::Edit, "TopMarginInputEdit", "127"},
          {"SteptoTopBitBtn", TEvidence::Edit, "TopMarginInputEdit", "121"},
          {"TopMarginCenteringBitBtn", TEvidence::Edit, "TopMarginInputEdit", "0"},
          {"SteptoBottomBitBtn", TEvidence::Edit, "TopMarginInputEdit", "6"},
          {"GotoTopEdgeBitBtn", TEvidence::Edit, "TopMarginInputEdit", "-128"},
          {"TopMarginInputValueBtn", TEvidence::Status,
           "The top margin adjustment value has been written properly."},
          {"TopMarginCheckValueBtn", TEvidence::Status,
           "The top margin adjustment value has been read properly."},
          {"TopMarginPrintBtn", TEvidence::Status,
           "The top margin adjustment pattern print has been completed."},
          {"FirmCheckBtn", TEvidence::Status, "The Firmware check print has been completed."},
          {"Button1", TEvidence::Window, "HowToTopMarginAdjustForm"},
          {"TopMarginReadSheetBtn", TEvidence::Dialog, "ReadSheetSourceDialog"}}},
        {"CRHeatProtectOffsetPnl",
         {{"CRHeatProtectOffsetOKBtn", TEvidence::Status,
           "It's not necessary to execute this function"}}},
        {"CleaningPnl", {{"CleaningOKBtn", TEvidence::Status, "The head cleaning has completed."}}},
        {"InkChargePnl", {{"InkChargeOKBtn", TEvidence::Status, "The ink charge has completed."}}},
        {"ProCounterMaintePnl",
         {{"ProCounterCheckBtn", TEvidence::Status, "Waste ink pad counter value = "},
          {"ProCounterClearBtn", TEvidence::Status,
           "The waste ink pad counter has been initialized properly."}}},
        {"APGCheckPnl", {{"APGCheckBtn", TEvidence::Status, "APG check has completed."}}},
        {"NozzleCheckPatternPrintPnl",
         {{"NozzleCheckPatternPrintBtn", TEvidence::Status,
           "The nozzle check pattern print has been completed."},
          {"NozzleCheckPaperFeedBtn", TEvidence::Sent, ""},
          {"NozzleCheckReadSheetBtn", TEvidence::Dialog, "ReadSheetSourceDialog"}}},
        {"EepromDataCopyPnl",
         {{"EepDataCopyBackUpStartPnl", TEvidence::Status,
           "The specific EEPROM data has been read properly."},
          {"EepDataCopyLoadStartPnl", TEvidence::Status,
           "The specific EEPROM data has been written properly."}}},
        {"G0SCheckPrintPnl",
         {{"G0SCheckPrintBtn", TEvidence::Status, "The A4 normal paper print has been completed."},
          {"HowToCheckA4PatNormal", TEvidence::Window, "HowToCheckA4PatNormalForm"}}},
        {"A4CheckPrintPnl",
         {{"A4PrintBtn", TEvidence::Status,
           "The A4 photo quality ink jet paper print has been completed."},
          {"HowToCheckA4Pat", TEvidence::Window, "HowToCheckA4PatForm"}}},
        {"A4PhotoCheckPrintPnl",
         {{"A4PhotoPrintBtn", TEvidence::Status,
           "The A4 photo paper/glossy photo paper print has been completed."},
          {"HowToPhotoPaperPrint", TEvidence::Window, "HowToCheckA4PatForm"}}},
        {"CDRPrintPnl",
         {{"CDRPrintBtn", TEvidence::Status, "The CD-R print has been completed."},
          {"HowToCheckCDRBtn", TEvidence::Window, "HowToCheckCDRForm"}}},
        {"EepromReadOutPnl", {{"EepromReadoutBtn", TEvidence::Dialog, "EepSaveDialog"}}},
    };
    return wired;
}

// The refurbishment sequence ends the session with the printer switched off: the walk only
// sees that it is there and usable; its own test below presses it.
const std::set<std::string>& EndsSession() {
    static const std::set<std::string> ends = {"ExchangeSequence1Pnl"};
    return ends;
}

// Check boxes hold choices the workflows read; each must be there and usable.
const std::map<std::string, std::vector<std::string>>& CheckBoxes() {
    static const std::map<std::string, std::vector<std::string>> boxes = {
        {"BidPrintPnl",
         {"BidVSD1BkPrnRequestCheckBox", "BidVSD1CLPrnRequestCheckBox",
          "BidVSD2BkPrnRequestCheckBox", "BidVSD2CLPrnRequestCheckBox",
          "BidVSD3BkPrnRequestCheckBox", "BidVSD3CLPrnRequestCheckBox",
          "BidECOBkPrnRequestCheckBox", "BidECOCLPrnRequestCheckBox"}},
        {"BidInputPnl",
         {"BidVSD1BkInputCheckBox", "BidVSD1CLInputCheckBox", "BidVSD2BkInputCheckBox",
          "BidVSD2CLInputCheckBox", "BidVSD3BkInputCheckBox", "BidVSD3CLInputCheckBox",
          "BidECOBkInputCheckBox", "BidECOCLInputCheckBox"}},
        {"PWSensorAdjustPnl",
         {"PWSensorHMXUCheckBox", "PWSensorHMXDCheckBox", "PWSensorHMYUCheckBox",
          "PWSensorHMYDCheckBox"}},
        {"CRHeatProtectOffsetPnl",
         {"ReplaceMainBoardCheckBox", "ReplacePSBoardCheckBox", "ReplaceCRMotorCheckBox",
          "ReplaceCRMainShaftCheckBox"}},
    };
    return boxes;
}

// The second pages and the button that leads to each from its item's panel.
const std::map<std::string, std::pair<std::string, std::string>>& SecondPages() {
    static const std::map<std::string, std::pair<std::string, std::string>> pages = {
        {"HeadIDInputPnl", {"HeadCheckPrintPnl", "HeadCheckPrintShowBtn"}},
        {"BidPrintPnl", {"BidInputPnl", "BidPrintShowInputBtn"}},
    };
    return pages;
}

class WindowWalkTest : public TMainWindowFixture {
protected:
    void SetUp() override {
        TMainWindowFixture::SetUp();
        // Confirmations are answered yes, the rest OK.
    }

    // The names of the controls a panel holds that a technician can press or set.
    static std::set<std::string> ControlsOf(QWidget& panel) {
        std::set<std::string> names;
        for (QAbstractButton* button : panel.findChildren<QAbstractButton*>()) {
            if (qobject_cast<TUpDown*>(button->parentWidget()) != nullptr) {
                // An arrow: the up-down is the control.
                names.insert(button->parentWidget()->objectName().toStdString());
            } else if (qobject_cast<QRadioButton*>(button) != nullptr) {
                names.insert(button->parentWidget()->objectName().toStdString());
            } else if (!button->objectName().isEmpty()) {
                names.insert(button->objectName().toStdString());
            }
        }
        return names;
    }

    // Clicks like the technician, cancelling any modal dialog the handler asks with; then the
    // window's re-enable timer.
    void Press(QWidget& panel, const TControl& control) {
        SCOPED_TRACE(control.name);
        QWidget& widget = Child(panel, control.name);
        EXPECT_TRUE(widget.isEnabled());
        EXPECT_TRUE(widget.isVisible());
        // The button a technician presses: the control itself, an up-down's up arrow, a radio
        // group's last item.
        QAbstractButton* button = qobject_cast<QAbstractButton*>(&widget);
        const auto radios = widget.findChildren<QRadioButton*>();
        if (qobject_cast<TUpDown*>(&widget) != nullptr) {
            button = widget.findChildren<QAbstractButton*>().front();
            for (QAbstractButton* arrow : widget.findChildren<QAbstractButton*>()) {
                if (arrow->objectName() == "Up") {
                    button = arrow;
                }
            }
        } else if (!radios.isEmpty()) {
            button = radios.back();
        }
        ASSERT_NE(button, nullptr);
        const std::string editBefore =
            control.evidence == TEvidence::EditChanges
                ? Child<QLineEdit>(Adjust(), control.what).text().toStdString()
                : std::string();
        std::string dialog;
        // Looks for a dialog for as long as the click runs: the handler may repaint (and run
        // timers) before it opens one.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&dialog] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog = modal->objectName().toStdString();
                modal->reject();
            }
        });
        watch.start(0);
        const size_t received = printer->Printer().ReceivedByteCount();
        button->click();
        watch.stop();
        Adjust().Frame().DisableTimerTimer();
        switch (control.evidence) {
            case TEvidence::Status:
                EXPECT_NE(Status().find(control.what), std::string::npos) << Status();
                break;
            case TEvidence::Panel:
                EXPECT_TRUE(Child(Adjust(), control.what).isVisible());
                break;
            case TEvidence::Window: {
                QWidget* window = nullptr;
                for (QWidget* w : windows->CreationOrder()) {
                    if (w->objectName() == control.what) {
                        window = w;
                    }
                }
                ASSERT_NE(window, nullptr);
                EXPECT_TRUE(window->isVisible()) << control.what << " did not open";
                window->close();
                break;
            }
            case TEvidence::Dialog:
                EXPECT_EQ(dialog, control.what);
                break;
            case TEvidence::Sent:
                EXPECT_GT(printer->Printer().ReceivedByteCount(), received);
                break;
            case TEvidence::Edit:
                EXPECT_EQ(Child<QLineEdit>(Adjust(), control.what).text().toStdString(),
                          control.detail);
                break;
            case TEvidence::EditChanges:
                EXPECT_NE(Child<QLineEdit>(Adjust(), control.what).text().toStdString(),
                          editBefore);
                break;
            case TEvidence::Label:
                EXPECT_NE(
                    Child<QLabel>(Adjust(), control.what).text().toStdString().find(control.detail),
                    std::string::npos)
                    << Child<QLabel>(Adjust(), control.what).text().toStdString();
                break;
            case TEvidence::Disables:
                EXPECT_FALSE(Child(Adjust(), control.what).isEnabled());
                radios.front()->click();
                Adjust().Frame().DisableTimerTimer();
                EXPECT_TRUE(Child(Adjust(), control.what).isEnabled());
                break;
        }
        EXPECT_TRUE(Adjust().isEnabled());
    }

    void WalkPanel(const std::string& name, std::set<std::string>& walked) {
        SCOPED_TRACE(name);
        QWidget& panel = Child(Adjust(), name);
        ASSERT_TRUE(panel.isVisible());
        walked.insert(name);
        std::set<std::string> unknown = ControlsOf(panel);
        if (const auto it = CheckBoxes().find(name); it != CheckBoxes().end()) {
            for (const std::string& box : it->second) {
                EXPECT_TRUE(Child<QCheckBox>(panel, box).isEnabled()) << box;
                unknown.erase(box);
            }
        }
        if (const auto it = Wired().find(name); it != Wired().end()) {
            for (const TControl& control : it->second) {
                unknown.erase(control.name);
                // A click may lead to another page: come back to this one first.
                if (!panel.isVisible()) {
                    Adjust().Frame().PreparePanels();
                    Adjust().Frame().ShowPanel(name);
                }
                Press(panel, control);
            }
        }
        for (const std::string& control : EndsSession()) {
            if (unknown.erase(control) > 0) {
                EXPECT_TRUE(Child(panel, control).isEnabled()) << control;
            }
        }
        EXPECT_TRUE(unknown.empty()) << "controls without a handler: " << *unknown.begin();
    }
};

TEST_F(WindowWalkTest, EveryItemShowsItsPanelAndEveryControlReachesItsHandler) {
    std::set<std::string> walked;
    for (int list = 0; list < ItemListCount; ++list) {
        const auto id = static_cast<TItemList>(list);
        const auto& items = TItemCatalogue::List(id).items;
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(items[i].caption);
            ASSERT_TRUE(Item(id, static_cast<int>(i)).isEnabled());
            Choose(id, static_cast<int>(i));
            WalkPanel(items[i].panel, walked);
            if (const auto page = SecondPages().find(items[i].panel); page != SecondPages().end()) {
                Choose(id, static_cast<int>(i));
                Child<QAbstractButton>(Adjust(), page->second.second).click();
                Adjust().Frame().DisableTimerTimer();
                WalkPanel(page->second.first, walked);
            }
        }
    }
    // Every panel of the panel area was reached.
    for (const std::string& panel : TItemCatalogue::PanelNames()) {
        EXPECT_EQ(walked.count(panel), 1u) << panel;
    }
}

TEST_F(WindowWalkTest, TheRefurbishmentSequenceRunsToThePrinterSwitchedOff) {
    boxes.onBox = [this](const std::string& text) {
        if (text == "Trun off the printer. Don't disconnect AC cable.") {
            printer->Printer().SetPower(false);
        }
    };
    // The printer switched off keeps silent: no need to wait long to know.
    PortSetTimeouts(300, 300);
    Choose(ListMaintenance, 2);
    auto& start = Child<QAbstractButton>(Child(Adjust(), "ExchangePnl1"), "ExchangeSequence1Pnl");
    ASSERT_TRUE(start.isEnabled());
    start.click();
    // The window closes once the handler has let go of it.
    for (int i = 0; i < 500 && Adjust().isVisible(); ++i) {
        QTest::qWait(10);
    }
    EXPECT_FALSE(Adjust().isVisible());
    EXPECT_TRUE(windows->FormQuit().isVisible());
    ASSERT_FALSE(boxes.boxes.empty());
    EXPECT_EQ(boxes.boxes.back().text, "Disconnect AC cable.");
}

TEST_F(WindowWalkTest, TheFrameControlsReachTheirHandlers) {
    // The memos choose their item and its panel.
    const std::vector<std::pair<const char*, const char*>> memos = {
        {"Memo1", "CRHeatProtectOffsetPnl"},
        {"Memo2", "A4CheckPrintPnl"},
        {"Memo3", "A4PhotoCheckPrintPnl"}};
    for (const auto& [memo, panel] : memos) {
        Child<QTabWidget>(Adjust(), "AdjustmentTab")
            .setCurrentIndex(memo == std::string("Memo1") ? 0 : 2);
        auto& label = Child<QLabel>(Adjust(), memo);
        QTest::mouseClick(&label, Qt::LeftButton);
        EXPECT_TRUE(Child(Adjust(), panel).isVisible()) << memo;
    }
    Child<QPushButton>(Adjust(), "GetStatusBtn").click();
    EXPECT_EQ(Status().rfind("Printer is ready.", 0), 0u) << Status();
    Child<QPushButton>(Adjust(), "AdjustQuitBtn").click();
    EXPECT_FALSE(Adjust().isVisible());
    EXPECT_TRUE(windows->FormQuit().isVisible());
}

}  // namespace
