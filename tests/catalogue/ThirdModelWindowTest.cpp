// A third model added to the catalogue alone: the boot window lists it with its market, and
// the Bi-D pages and the adjusted-items summary have the row of its own Bi-D item.

#include <gtest/gtest.h>

#include <cstdlib>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/TFormBoot.h"
#include "console/TFormAdjust.h"
#include "console/panels/TBidInputPnl.h"
#include "console/panels/TBidPrintPnl.h"
#include "console/panels/TUpDown.h"
#include "tests/catalogue/ThirdModel.h"

namespace {

// Builds the program's real windows and panels without a display and looks up their child widgets
// by object name, so the tests hold on to those names as well as to the texts shown. main adds the
// third model first, then makes the QApplication the widgets need, then runs the tests. TNoBoxes
// stands in wherever a form wants message boxes and answers Ok at once, so no test waits for a
// click.
class TNoBoxes : public TMessageBoxes {
public:
    TMsgAnswer MessageBox(const std::string&, const std::string&, TMsgIcon, TMsgButtons) override {
        return TMsgAnswer::Ok;
    }
};

// Copies the entries in index order, so comparing the list checks the order and the number of
// entries too, not only that a name is present.
QStringList Items(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) {
        items << combo.itemText(i);
    }
    return items;
}

TEST(ThirdModelWindow, TheBootWindowListsItWithItsMarket) {
    TNoBoxes boxes;
    TFormBoot boot(boxes);
    const auto* models = boot.findChild<QComboBox*>("ModelNameCombo");
    const auto* markets = boot.findChild<QComboBox*>("DestinationCombo");
    ASSERT_NE(models, nullptr);
    ASSERT_NE(markets, nullptr);
    EXPECT_EQ(Items(*models),
              (QStringList{"Corvel Photo T500", "Corvel Photo T510", "Corvel Photo T520"}));
    EXPECT_EQ(Items(*markets), (QStringList{"North America / West Euro",
                                            "South America / East Euro / Asia", "Oceania"}));
}

TEST(ThirdModelWindow, TheBidPagesAndTheSummaryHaveItsItem) {
    TBidInputPnl input;
    const auto* box = input.findChild<QAbstractButton*>("BidVSD4BkInputCheckBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "VSD4 Black");
    EXPECT_NE(input.findChild<QLineEdit*>("BidVSD4BkInputEdit"), nullptr);
    EXPECT_NE(input.findChild<TUpDown*>("BidVSD4BkInputUpDown"), nullptr);

    TBidPrintPnl print;
    const auto* printBox = print.findChild<QAbstractButton*>("BidVSD4BkPrnRequestCheckBox");
    ASSERT_NE(printBox, nullptr);
    EXPECT_EQ(printBox->text(), "VSD4 Black");

    TNoBoxes boxes;
    TFormAdjust form(boxes);
    // The label is found by the same name the value was set under, so this shows that the name
    // reaches a real label.
    form.SetSummaryValue("ShowBid4BkPnl", "5");
    const auto* summary = form.findChild<QLabel*>("ShowBid4BkPnl");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->text(), "5");
}

}  // namespace

int main(int argc, char** argv) {
    // A platform chosen in the environment is kept. This must come before QApplication, which
    // picks its platform plugin when it is constructed.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    AddThirdModel();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
