/*
 * Tests the windows around a session without connecting to a printer: the boot window, the version
 * box, the quit window, and how they pass control to each other and end the program. The fixture
 * starts a full set of windows for each test, with message boxes that record and answer by script.
 * Controls are looked up by object name and operated with clicks, keys and mouse events. Modal
 * boxes block their caller, so what is to happen inside them is queued beforehand. The last test
 * checks how the application object reports an exception thrown by an event handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/TAboutBox.h"
#include "app/TApplication.h"
#include "app/TApplicationWindows.h"
#include "app/TBootPreselection.h"
#include "app/TFormBoot.h"
#include "app/TFormQuit.h"
#include "app/TPrinterPanelLauncher.h"
#include "console/TFormAdjust.h"
#include "console/TScreenCursor.h"
#include "platform/ports/TPortClaim.h"
#include "platform/ports/TPortCodes.h"
#include "platform/ports/TPortList.h"
#include "tests/app/TScriptedMessageBoxes.h"
#include "tests/support/ChildControl.h"

namespace {

// An empty combo box gives an empty list, and the order is that of the rows.
std::vector<std::string> Items(const QComboBox& combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.count(); ++i) {
        items.push_back(combo.itemText(i).toStdString());
    }
    return items;
}

// Asks the machine itself, so the tests hold wherever they run and whichever ports exist. The
// check is an EXPECT because ASSERT cannot be used in a function that returns a value.
std::vector<std::string> ExpectedPortList() {
    std::vector<std::string> names;
    EXPECT_TRUE(TPortList::Enumerate(names));
    return TPortCodes::ListedPortNames(names);
}

// Runs check on the next modal window the code under test opens, from inside its loop.
void OnNextModal(std::function<void(QWidget*)> check) {
    // The timer fires in the next event loop that runs, which is the modal window's own loop. Call
    // this before the blocking call, and keep whatever the function refers to alive until then.
    // The pointer is null if no modal window is open, so check must test it.
    QTimer::singleShot(0, [check = std::move(check)] { check(QApplication::activeModalWidget()); });
}

class ShellWindowsTest : public testing::Test {
protected:
    void SetUp() override {
        windows = std::make_unique<TApplicationWindows>(&boxes);
        windows->Start();
    }
    // The override cursor belongs to the whole application and would otherwise stay busy for the
    // next test.
    void TearDown() override {
        windows.reset();
        TScreenCursor::SetNormal();
    }

    // These look the controls up afresh on each call, so they stay right when a test replaces the
    // set of windows.
    TFormBoot& Boot() { return windows->FormBoot(); }
    QComboBox& ModelCombo() { return Child<QComboBox>(Boot(), "ModelNameCombo"); }
    QComboBox& PortCombo() { return Child<QComboBox>(Boot(), "InterfaceCombo"); }
    QComboBox& DestinationCombo() { return Child<QComboBox>(Boot(), "DestinationCombo"); }
    QMenu& PopupMenu() { return Child<QMenu>(Boot(), "PopupMenu1"); }

    TScriptedMessageBoxes boxes;
    std::unique_ptr<TApplicationWindows> windows;
};

TEST_F(ShellWindowsTest, CreatesEveryWindowOnceInOrderWithOnlyTheBootWindowShowing) {
    const std::vector<std::string> order = {"FormBoot",
                                            "FormAdjust",
                                            "AboutBox",
                                            "FormQuit",
                                            "HowToHdAngAdjustForm",
                                            "HowToBidAdjustForm",
                                            "HowToPWAdjustForm",
                                            "HowToCheckA4PatForm",
                                            "HowToTopMarginAdjustForm",
                                            "HowToFirstDotAdjustForm",
                                            "HowToCheckA4PatNormalForm",
                                            "HowToCheckA4Pad2Form",
                                            "HowToCheckCDRForm"};
    std::vector<std::string> names;
    for (QWidget* window : windows->CreationOrder()) {
        names.push_back(window->objectName().toStdString());
        // Object name and class name go together, for example FormBoot and TFormBoot.
        EXPECT_EQ(std::string(window->metaObject()->className()), "T" + names.back());
        EXPECT_EQ(window->isVisible(), window == &Boot()) << names.back();
    }
    // Comparing whole lists also catches a window that is missing, extra or created twice.
    EXPECT_EQ(names, order);
    EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "Adjustment program");
}

TEST_F(ShellWindowsTest, BootWindowShowsItsCaptionsAndChoices) {
    EXPECT_EQ(Boot().windowTitle().toStdString(), "Vantrel printer adjustment program");
    const std::vector<std::pair<const char*, std::string>> captions = {
        {"Label1", "Vantrel printer adjustment program"},
        {"Label2", "for Linux "},
        {"Panel1", "Model Name"},
        {"Panel3", "Port Selection"},
        {"Panel6", "Destination"}};
    for (const auto& [name, text] : captions) {
        EXPECT_EQ(Child<QLabel>(Boot(), name).text().toStdString(), text) << name;
    }
    const QLabel& title = Child<QLabel>(Boot(), "Label1");
    EXPECT_TRUE(title.font().bold());
    EXPECT_TRUE(title.font().italic());
    EXPECT_EQ(title.palette().color(QPalette::WindowText), QColor(Qt::blue));

    EXPECT_EQ(Items(ModelCombo()),
              (std::vector<std::string>{"Corvel Photo T500", "Corvel Photo T510"}));
    EXPECT_EQ(Items(DestinationCombo()),
              (std::vector<std::string>{"North America / West Euro",
                                        "South America / East Euro / Asia"}));
    // The destination is for display only. It follows the model, as DestinationMirrorsTheModel
    // shows.
    EXPECT_FALSE(DestinationCombo().isEnabled());
    EXPECT_EQ(PortCombo().maxVisibleItems(), 6);
    EXPECT_EQ(Items(PortCombo()), ExpectedPortList());

    auto& ok = Child<QPushButton>(Boot(), "PortSelectOKBtn");
    auto& quit = Child<QPushButton>(Boot(), "EndBtn");
    EXPECT_EQ(ok.text().toStdString(), "OK");
    EXPECT_TRUE(ok.isDefault());
    EXPECT_EQ(quit.text().toStdString(), "Quit");
    EXPECT_TRUE(ok.isEnabled() && quit.isEnabled());
    EXPECT_EQ(Child<QAction>(PopupMenu(), "MenuVersion").text().toStdString(), "Version");
}

TEST_F(ShellWindowsTest, BuiltInPortsSayWhichVirtualModelTheyAreAndThePanelIsInTheMenu) {
    const struct {
        const char* port;
        const char* tip;
    } ports[] = {{"USB001", "virtual Corvel Photo T500"}, {"USB002", "virtual Corvel Photo T510"}};
    for (const auto& p : ports) {
        const int i = PortCombo().findText(p.port);
        ASSERT_GE(i, 0) << p.port;
        EXPECT_EQ(PortCombo().itemData(i, Qt::ToolTipRole).toString().toStdString(), p.tip);
        // Choosing a port must also give the closed combo box that port's tooltip, so the model
        // can be read without opening the list.
        PortCombo().setCurrentIndex(i);
        EXPECT_EQ(PortCombo().toolTip().toStdString(), p.tip);
    }
    EXPECT_EQ(Child<QAction>(PopupMenu(), "MenuPrinterPanel").text().toStdString(),
              "Printer panel");
    // The chosen port; without one, the chosen model's built-in port.
    EXPECT_EQ(TPrinterPanelLauncher::PortFor("USB007", 2), "USB007");
    EXPECT_EQ(TPrinterPanelLauncher::PortFor("", 2), "USB002");
    EXPECT_EQ(TPrinterPanelLauncher::PortFor("", 1), "USB001");
    // Models count from one here, so 0 names neither of them, and the result falls back on USB001.
    EXPECT_EQ(TPrinterPanelLauncher::PortFor("", 0), "USB001");
}

TEST_F(ShellWindowsTest, DestinationMirrorsTheModel) {
    // Clearing comes last, when a destination is showing, so the empty text is a real change and
    // not the starting state.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "South America / East Euro / Asia"}, {0, "North America / West Euro"}, {-1, ""}};
    for (const auto& [model, destination] : cases) {
        ModelCombo().setCurrentIndex(model);
        EXPECT_EQ(DestinationCombo().currentIndex(), model);
        EXPECT_EQ(DestinationCombo().currentText().toStdString(), destination);
    }
}

// svcadjust --model KEY --port NAME: the boot window starts with them chosen; a model or port
// that does not exist is refused with the ones that do.
TEST(BootPreselectionTest, TheCommandLinesChoiceIsShownAtStartAndNotAfterContinue) {
    // Each row gives the two arguments, the refusal text and what the boot window should then
    // show. Model keys are case-sensitive: t500 is taken and T500 refused. One bad argument
    // refuses the pair, as with t500 and USB099, and the three expected values of a refused row
    // are not looked at.
    const struct {
        const char* model;
        const char* port;
        const char* refused;  // empty: taken
        int modelShown;
        const char* portShown;
        const char* destination;
    } cases[] = {
        {"t510", "USB002", "", 1, "USB002", "South America / East Euro / Asia"},
        {"t500", "", "", 0, "", "North America / West Euro"},
        {"", "USB001", "", -1, "USB001", ""},
        {"t600", "USB001", "unknown model \"t600\"; the models are t500 and t510.", -1, "", ""},
        {"T500", "", "unknown model \"T500\"; the models are t500 and t510.", -1, "", ""},
        {"t500", "USB099",
         "port \"USB099\" is not in the port list; the ports are USB001 and USB002.", -1, "", ""},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(std::string(item.model) + " " + item.port);
        TBootPreselection choice;
        std::string error;
        // Starts as true so that the check below proves Set has written false to it.
        bool unreadable = true;
        EXPECT_EQ(choice.Set(item.model, item.port, error, unreadable), *item.refused == '\0');
        EXPECT_FALSE(unreadable);
        if (*item.refused != '\0') {
            EXPECT_EQ(error, item.refused);
            continue;
        }
        TScriptedMessageBoxes boxes;
        TApplicationWindows windows(&boxes);
        TFormBoot& boot = windows.FormBoot();
        // Must come before Start, which shows the boot window and with it the choice.
        boot.Preselect(choice);
        windows.Start();
        auto& model = Child<QComboBox>(boot, "ModelNameCombo");
        auto& port = Child<QComboBox>(boot, "InterfaceCombo");
        EXPECT_EQ(model.currentIndex(), item.modelShown);
        EXPECT_EQ(port.currentText().toStdString(), item.portShown);
        EXPECT_EQ(Child<QComboBox>(boot, "DestinationCombo").currentText().toStdString(),
                  item.destination);
        // Shown again, as Continue shows it: no choice, as for any session after the first.
        boot.hide();
        // The preselection counts for the first showing only. The second one clears both combo
        // boxes.
        boot.show();
        EXPECT_EQ(model.currentIndex(), -1);
        EXPECT_EQ(port.currentIndex(), -1);
    }
}

TEST_F(ShellWindowsTest, OkWithoutModelOrPortDoesNothing) {
    ASSERT_GT(PortCombo().count(), 0);
    // Model and port, with -1 for no selection. Each row lacks at least one of them.
    const std::vector<std::pair<int, int>> choices = {{-1, 0}, {0, -1}, {-1, -1}};
    for (const auto& [model, port] : choices) {
        ModelCombo().setCurrentIndex(model);
        PortCombo().setCurrentIndex(port);
        Child<QPushButton>(Boot(), "PortSelectOKBtn").click();
        EXPECT_TRUE(Boot().isVisible());
        EXPECT_FALSE(windows->FormAdjust().isVisible());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Neither value is taken over unless both are chosen, so a row with a valid model still
        // leaves NoModel.
        EXPECT_EQ(Boot().ModelIndex(), TFormBoot::NoModel);
        EXPECT_EQ(Boot().PortCode(), 0);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ShellWindowsTest, RightButtonReleasePopsUpTheVersionMenuAtThePointer) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
        QTest::mouseRelease(&Boot(), button, {}, QPoint(10, 12));
        EXPECT_FALSE(PopupMenu().isVisible()) << button;
    }
    QTest::mouseRelease(&Boot(), Qt::RightButton, {}, QPoint(10, 12));
    ASSERT_TRUE(PopupMenu().isVisible());
    // The menu opens a little right of and below the pointer. A release at (10, 12) in the window
    // puts it at 13, 32 from the window's position.
    EXPECT_EQ(PopupMenu().pos(), QPoint(Boot().x() + 10 + 3, Boot().y() + 12 + 20));
    // An open popup menu holds on to mouse and keyboard input, so it is closed before the test
    // ends.
    PopupMenu().hide();
}

TEST_F(ShellWindowsTest, VersionMenuShowsTheVersionBoxModallyEachTime) {
    const std::vector<std::pair<const char*, std::string>> lines = {
        {"ProductName", "Corvel Photo T500/T510"},
        {"Comments", "Adjustment Program"},
        {"Copyright", "for Linux"},
        {"Version", "Version 1.1 "}};
    // The box is created once and reused, so a second opening shows that the first left it in
    // working order.
    for (int opening = 0; opening < 2; ++opening) {
        QWidget* shown = nullptr;
        std::vector<std::string> texts;
        // Runs while trigger() below is still waiting. Without the click on OK at its end,
        // trigger() would not return.
        OnNextModal([&](QWidget* modal) {
            shown = modal;
            // With no modal window there is nothing to read. The checks after trigger() then fail,
            // since shown is null and texts is empty.
            if (modal == nullptr) {
                return;
            }
            for (const auto& line : lines) {
                texts.push_back(Child<QLabel>(*modal, line.first).text().toStdString());
            }
            Child<QPushButton>(*modal, "OKButton").click();
        });
        Child<QAction>(PopupMenu(), "MenuVersion").trigger();
        EXPECT_EQ(shown, &windows->AboutBox());
        // Guards the indexing in the loop below.
        ASSERT_EQ(texts.size(), lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(texts[i], lines[i].second) << lines[i].first;
        }
        EXPECT_FALSE(windows->AboutBox().isVisible());
        EXPECT_EQ(windows->AboutBox().result(), QDialog::Accepted);
    }
}

TEST_F(ShellWindowsTest, VersionBoxHasNoCloseBoxAndEndsWithOkWhicheverWayItIsLeft) {
    TAboutBox& about = windows->AboutBox();
    EXPECT_EQ(about.windowTitle().toStdString(), "Version");
    EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowSystemMenuHint);
    auto& ok = Child<QPushButton>(about, "OKButton");
    EXPECT_EQ(ok.text().toStdString(), "OK");
    EXPECT_TRUE(ok.isDefault());
    // Escape normally rejects a QDialog. This box must give Accepted for both keys.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // Queued before exec(), which blocks until the key closes the box.
        OnNextModal([&](QWidget* modal) {
            if (modal != nullptr) {
                QTest::keyClick(modal, key);
            }
        });
        EXPECT_EQ(about.exec(), QDialog::Accepted) << key;
    }
}

// Fixture for the quit window. It sets up that state directly, with no printer and no main window
// involved.
class QuitWindowTest : public ShellWindowsTest {
protected:
    // The state the main window's close leaves: boot window hidden, quit window up.
    void SetUp() override {
        // The base SetUp must run first, because it creates the windows the next lines use. A
        // model and a port are then chosen so that Continue has something to clear.
        ShellWindowsTest::SetUp();
        ModelCombo().setCurrentIndex(1);
        PortCombo().setCurrentIndex(0);
        Boot().hide();
        Quit().show();
    }
    TFormQuit& Quit() { return windows->FormQuit(); }
};

TEST_F(QuitWindowTest, OffersContinueAndQuitWithoutACloseBox) {
    EXPECT_EQ(Quit().windowTitle().toStdString(), "Adjustment program");
    EXPECT_FALSE(Quit().windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Quit().windowFlags() & Qt::WindowSystemMenuHint);
    const QLabel& question = Child<QLabel>(Quit(), "Label1");
    EXPECT_EQ(question.text().toStdString(), "Do you continue?");
    EXPECT_TRUE(question.font().bold());
    EXPECT_EQ(question.palette().color(QPalette::WindowText), QColor(Qt::blue));
    auto& next = Child<QPushButton>(Quit(), "NextBtn");
    auto& quit = Child<QPushButton>(Quit(), "QuitBtn");
    EXPECT_EQ(next.text().toStdString(), "Continue");
    EXPECT_EQ(quit.text().toStdString(), "Quit");
    EXPECT_TRUE(next.isDefault());
    EXPECT_EQ(next.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(quit.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(QuitWindowTest, EnterContinuesWithTheChoicesClearedAndThePortListReadAgain) {
    // A printer that appeared during the session must be offered now.
    TPortClaim newPrinter;
    std::string error;
    // Claimed after SetUp has filled the port list, so USB007 can get into the combo box only by a
    // fresh reading. The claim object lives until the end of the test.
    ASSERT_TRUE(newPrinter.Claim("USB007", error)) << error;
    QSignalSpy closed(&Boot(), &TFormBoot::Closed);

    QTest::keyClick(&Quit(), Qt::Key_Return);

    EXPECT_FALSE(Quit().isVisible());
    EXPECT_TRUE(Boot().isVisible());
    // Continue must not look like the end of the program, which Closed announces in the tests
    // below.
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(ModelCombo().currentIndex(), -1);
    EXPECT_EQ(PortCombo().currentIndex(), -1);
    EXPECT_EQ(DestinationCombo().currentIndex(), -1);
    const std::vector<std::string> ports = Items(PortCombo());
    EXPECT_EQ(ports, ExpectedPortList());
    // Needed besides the comparison above, which would also pass if USB007 were missing from both
    // lists.
    EXPECT_NE(std::find(ports.begin(), ports.end(), "USB007"), ports.end());
}

TEST_F(QuitWindowTest, EscQuitsByClosingTheBootWindow) {
    QSignalSpy closed(&Boot(), &TFormBoot::Closed);
    // Has the same effect as the Quit button: the boot window, hidden at this point, still reports
    // that it was closed.
    QTest::keyClick(&Quit(), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(Quit().isVisible());
    EXPECT_FALSE(Boot().isVisible());
}

TEST_F(QuitWindowTest, AForcedCloseQuitsRatherThanLeavingNothingOnScreen) {
    QSignalSpy closed(&Boot(), &TFormBoot::Closed);
    // The window has no close box, but close() can still be called on it. It must then act as
    // Quit, because the boot window is hidden and the user would have no window left.
    Quit().close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(Quit().isVisible());
}

// The end of the program is the end of the message loop, whichever Quit is pressed.
TEST_F(ShellWindowsTest, ClosingTheBootWindowEndsTheMessageLoop) {
    for (const char* quitButton : {"EndBtn", "QuitBtn"}) {
        // The new set is complete before the assignment destroys the old one, so for a moment two
        // sets exist.
        windows = std::make_unique<TApplicationWindows>(&boxes);
        windows->Start();
        // EndBtn sits in the boot window and QuitBtn in the quit window. The std::string makes
        // this a comparison of text and not of addresses.
        QWidget& owner = quitButton == std::string("EndBtn")
                             ? static_cast<QWidget&>(Boot())
                             : static_cast<QWidget&>(windows->FormQuit());
        // Queued now because exec() blocks. QuitBtn is clicked without its window having been
        // shown, which click() allows.
        QTimer::singleShot(0, [&] { Child<QPushButton>(owner, quitButton).click(); });
        QTimer failsafe;
        failsafe.setSingleShot(true);
        // If the button does not end the loop, this does so after 5 s. Its exit code 7 then fails
        // the check for 0, so the test run does not hang.
        QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        failsafe.start(5000);
        EXPECT_EQ(TApplication::exec(), 0) << quitButton;
        EXPECT_FALSE(Boot().isVisible());
    }
}

TEST_F(ShellWindowsTest, MainWindowWithoutAModelSaysProgramMiss) {
    TFormAdjust& adjust = windows->FormAdjust();
    // Shown without OK in the boot window, so no model has been chosen. One error box appears and
    // the model name stays empty.
    adjust.show();
    ASSERT_EQ(boxes.boxes.size(), 1U);
    EXPECT_EQ(boxes.boxes[0].text, "program miss!!");
    EXPECT_EQ(boxes.boxes[0].icon, TMsgIcon::Error);
    EXPECT_EQ(boxes.boxes[0].buttons, TMsgButtons::Ok);
    EXPECT_EQ(Child<QLabel>(adjust, "ModelNameLbl").text().toStdString(), "");
    EXPECT_EQ(Child<QLabel>(adjust, "ModelNameLbl").parentWidget()->objectName().toStdString(),
              "ReturnPnl");
}

TEST_F(ShellWindowsTest, MainWindowQuitLeadsToTheQuitWindow) {
    TFormAdjust& adjust = windows->FormAdjust();
    // Hidden by hand, as a successful OK would have left it.
    Boot().hide();
    adjust.show();
    Child<QPushButton>(adjust, "AdjustQuitBtn").click();
    EXPECT_FALSE(adjust.isVisible());
    EXPECT_TRUE(windows->FormQuit().isVisible());
    EXPECT_FALSE(Boot().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Throws its message on a QEvent::User and passes other events to QObject, so the test decides
// when the exception happens.
class TThrowingObject : public QObject {
public:
    explicit TThrowingObject(std::string message) : message_(std::move(message)) {}
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw std::runtime_error(message_);
        }
        return QObject::event(event);
    }

private:
    std::string message_;
};

TEST(ExceptionBoxTest, AnExceptionFromAHandlerIsShownAndTheLoopGoesOn) {
    // The cast relies on the test program having created a TApplication as its application object.
    auto* application = static_cast<TApplication*>(QCoreApplication::instance());
    TScriptedMessageBoxes boxes;
    application->SetMessageBoxes(&boxes);
    // A message without closing punctuation gets a full stop. Those ending in an exclamation mark
    // or a full stop stay as they are, and an empty one stays empty.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Printer table broken", "Printer table broken."},
        {"Stopped!", "Stopped!"},
        {"Done.", "Done."},
        {"", ""}};
    for (const auto& [message, text] : cases) {
        TThrowingObject thrower(message);
        QEvent event(QEvent::User);
        // sendEvent delivers the event at once, through the application object. The exception ends
        // there: it does not reach the test, and the event is reported as not handled.
        EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &event));
        ASSERT_FALSE(boxes.boxes.empty());
        EXPECT_EQ(boxes.boxes.back().caption, "Adjustment program");
        EXPECT_EQ(boxes.boxes.back().text, text);
        EXPECT_EQ(boxes.boxes.back().icon, TMsgIcon::Error);
    }
    // One box for each exception, the empty message included.
    EXPECT_EQ(boxes.boxes.size(), cases.size());
    // The boxes are local to this test, so the application must not keep their address after it.
    application->SetMessageBoxes(nullptr);
}

}  // namespace
