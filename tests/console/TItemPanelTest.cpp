// The input panels' rows: the controls after the rows' captions stand in one column, and each
// row's controls on one line.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QWidget>

#include "console/panels/TBidInputPnl.h"
#include "console/panels/TLandMarginAdjustPnl.h"
#include "console/panels/TPWSensorAdjustPnl.h"

namespace {

// Rows hold object names, not displayed texts; the first row's control sets the column the others
// must match.
struct TColumnCase {
    const char* panel;
    std::vector<std::pair<const char*, const char*>> rows;  // caption, the control after it
};

// Any name other than the first two yields the land margin panel, so a new case needs its own
// branch here or its controls will not be found.
std::unique_ptr<QWidget> MakePanel(const std::string& name) {
    if (name == "BidInputPnl") {
        return std::make_unique<TBidInputPnl>();
    }
    if (name == "PWSensorAdjustPnl") {
        return std::make_unique<TPWSensorAdjustPnl>();
    }
    return std::make_unique<TLandMarginAdjustPnl>();
}

// Maps to the panel's coordinates, because controls may sit in different nested parents and their
// own positions would not compare. A missing control records a failure and gives an empty
// rectangle, so the remaining rows are still checked.
QRect InPanel(QWidget& panel, const char* name) {
    auto* child = panel.findChild<QWidget*>(QString::fromUtf8(name));
    if (child == nullptr) {
        ADD_FAILURE() << "no control " << name;
        return {};
    }
    return QRect(child->mapTo(&panel, QPoint(0, 0)), child->size());
}

TEST(ItemPanelTest, ControlsAfterTheRowsCaptionsStandInOneColumnAndEachRowOnOneLine) {
    const std::vector<TColumnCase> cases = {
        {"BidInputPnl",
         {{"BidVSD1BkInputCheckBox", "BidVSD1BkInputEdit"},
          {"BidVSD1CLInputCheckBox", "BidVSD1CLInputEdit"},
          {"BidVSD2BkInputCheckBox", "BidVSD2BkInputEdit"},
          {"BidVSD2CLInputCheckBox", "BidVSD2CLInputEdit"},
          {"BidVSD3BkInputCheckBox", "BidVSD3BkInputEdit"},
          {"BidVSD3CLInputCheckBox", "BidVSD3CLInputEdit"},
          {"BidECOBkInputCheckBox", "BidECOBkInputEdit"},
          {"BidECOCLInputCheckBox", "BidECOCLInputEdit"}}},
        {"PWSensorAdjustPnl",
         {{"PWSensorHMXUCheckBox", "PWSensorHMXUEdit"},
          {"PWSensorHMXDCheckBox", "PWSensorHMXDEdit"},
          {"PWSensorHMYUCheckBox", "PWSensorHMYUEdit"},
          {"PWSensorHMYDCheckBox", "PWSensorHMYDEdit"}}},
        {"LandMarginAdjustPnl",
         {{"LeftMarginGaugeLbl", "LeftMarginGauge"}, {"RightMarginGaugeLbl", "RightMarginGauge"}}},
    };
    for (const TColumnCase& c : cases) {
        SCOPED_TRACE(c.panel);
        std::unique_ptr<QWidget> panel = MakePanel(c.panel);
        panel->resize(900, 1000);
        // Layouts settle once the widget is shown and its events are processed; positions read
        // earlier would not be final.
        panel->show();
        QApplication::processEvents();
        const int column = InPanel(*panel, c.rows.front().second).x();
        for (const auto& [caption, control] : c.rows) {
            SCOPED_TRACE(control);
            const QRect captionAt = InPanel(*panel, caption);
            const QRect controlAt = InPanel(*panel, control);
            EXPECT_EQ(controlAt.x(), column);
            EXPECT_GT(controlAt.x(), captionAt.x());
            // Centres are compared because heights may differ: a caption at y 10 with height 20
            // and an edit at y 8 with height 24 both have their centre at 19.
            EXPECT_EQ(controlAt.center().y(), captionAt.center().y());
        }
    }
}

}  // namespace
