// What a screen reader finds in the boot and main windows: a name for every control that takes
// the focus, on every panel, and a Tab order that follows the layout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "app/TFormBoot.h"
#include "console/TFormAdjust.h"
#include "console/panels/TItemPanel.h"
#include "tests/app/TScriptedMessageBoxes.h"
#include "tests/support/ChildControl.h"

namespace {

// The focusable controls the user can see in window that a screen reader gets no name for,
// by objectName (or class, for the unnamed ones).
std::vector<std::string> Unnamed(QWidget& window) {
    std::vector<std::string> unnamed;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || (widget->focusPolicy() & Qt::TabFocus) == 0) {
            continue;
        }
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (face == nullptr || face->text(QAccessible::Name).trimmed().isEmpty()) {
            const QString name = widget->objectName();
            unnamed.push_back(
                (name.isEmpty() ? QString(widget->metaObject()->className()) : name).toStdString());
        }
    }
    return unnamed;
}

std::string NameOf(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name).toStdString() : std::string();
}

class AccessibilityTest : public testing::Test {
protected:
    TScriptedMessageBoxes boxes;
};

TEST_F(AccessibilityTest, EveryControlOfTheBootWindowHasAName) {
    TFormBoot boot(boxes);
    boot.show();
    EXPECT_EQ(Unnamed(boot), std::vector<std::string>{});
    EXPECT_EQ(NameOf(&Child(boot, "ModelNameCombo")), "Model Name");
    EXPECT_EQ(NameOf(&Child(boot, "InterfaceCombo")), "Port Selection");
    EXPECT_EQ(NameOf(&Child(boot, "DestinationCombo")), "Destination");
}

TEST_F(AccessibilityTest, EveryControlOfEveryPanelHasAName) {
    TFormAdjust form(boxes);
    form.show();
    const QList<TItemPanel*> panels = form.findChildren<TItemPanel*>();
    ASSERT_GT(panels.size(), 20);
    for (TItemPanel* panel : panels) {
        for (TItemPanel* other : panels) {
            other->setVisible(other == panel);
        }
        EXPECT_EQ(Unnamed(form), std::vector<std::string>{}) << panel->objectName().toStdString();
    }
}

TEST_F(AccessibilityTest, ValuesAndArrowsAreNamedForWhatTheySet) {
    TFormAdjust form(boxes);
    const struct {
        const char* edit;
        const char* upDown;
        const char* name;
    } cases[] = {
        {"BidVSD1BkInputEdit", "BidVSD1BkInputUpDown", "VSD1 Black"},
        {"PWSensorHMXUEdit", "UpDown3", "Right"},
        {"HeadAngularInputEdit", "HeadAngularAdjustUpDown", "Head angular"},
        {"LandMarginInputEdit", "LandMarginInputUpDown", "First dot"},
        {"TopMarginInputEdit", "TopMarginInputUpDown", "Top margin"},
    };
    for (const auto& item : cases) {
        const std::string name = item.name;
        EXPECT_EQ(NameOf(&Child(form, item.edit)), name + " value");
        QWidget& arrows = Child(form, item.upDown);
        EXPECT_EQ(NameOf(&Child(arrows, "Up")), name + " up");
        EXPECT_EQ(NameOf(&Child(arrows, "Down")), name + " down");
    }
    EXPECT_EQ(NameOf(&Child(form, "HeadIDInputEdit")), "Head ID value");
    EXPECT_EQ(NameOf(&Child(form, "USBIDInputEdit")), "USB ID value");
    EXPECT_EQ(NameOf(&Child(form, "ProCounterEdit")), "Waste ink pad counter");
    // The names are for the reader only: the check box still reads as before.
    EXPECT_EQ(Child<QAbstractButton>(form, "PWSensorHMXUCheckBox").text().toStdString(), "Right");
}

TEST_F(AccessibilityTest, TabVisitsAPanelsControlsInLayoutOrder) {
    TFormAdjust form(boxes);
    form.show();
    QWidget& panel = Child(form, "PWSensorAdjustPnl");
    for (TItemPanel* other : form.findChildren<TItemPanel*>()) {
        other->setVisible(other == &panel);
    }
    // The chain Tab follows: the next widget that takes Tab focus and can be seen (the window
    // is disabled until a printer is connected, so being enabled is left out).
    QWidget* focus = &Child(form, "PWSensorHMXUCheckBox");
    std::vector<std::string> visited;
    for (int i = 0; i < 12; ++i) {
        visited.push_back(NameOf(focus));
        int guard = 0;
        do {
            if (++guard > 2000) {
                FAIL() << "no control after " << visited.back();
            }

            focus = focus->nextInFocusChain();
        } while ((focus->focusPolicy() & Qt::TabFocus) == 0 || !focus->isVisibleTo(&form));
    }
    const std::vector<std::string> layout = {
        "Right",   "Right value", "Right up", "Right down", "Left",   "Left value",
        "Left up", "Left down",   "Top",      "Top value",  "Top up", "Top down",
    };
    EXPECT_EQ(visited, layout);
}

}  // namespace
