// The sheet viewer: images listed by what they show, rulers measured from the paper's edges
// at every zoom.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "vprinter/panel/TSheetCanvas.h"
#include "vprinter/panel/TSheetViewer.h"

namespace {

// An image as the printer writes it: where it lies on the paper, in 1/28800 inch.
QImage PageImage(int width, int height, int dpi, const QString& window, const QString& title) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setText("Window", window);
    image.setText("Paper", "238080 336720");
    image.setText("Dpi", QString::number(dpi));
    if (!title.isEmpty()) {
        image.setText("Title", title);
    }
    return image;
}

}  // namespace

TEST(SheetViewerTest, ImagesAreNamedByWhatTheyShowAndTheRulerStartsAtThePaperEdge) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sheet = "0001-20261220-080000-page.png";
    // The sheet with its quarter inch of surround; a detail 1 inch in and 1/2 inch down.
    ASSERT_TRUE(PageImage(3156, 4389, 360, "-7200 -7200 252480 351120", "")
                    .save(QDir(folder.path()).filePath(sheet)));
    ASSERT_TRUE(
        PageImage(2000, 1500, 2880, "28800 14400 20000 15000", "VSD1 Bi-D Black/Color, black ink")
            .save(QDir(folder.path()).filePath("0001-20261220-080000-page-detail-1.png")));
    ASSERT_TRUE(PageImage(2000, 1500, 2880, "28800 57600 20000 15000", "")
                    .save(QDir(folder.path()).filePath("0001-20261220-080000-page-detail-2.png")));
    TSheetViewer viewer(
        folder.path(), sheet,
        {"0001-20261220-080000-page-detail-1.png", "0001-20261220-080000-page-detail-2.png"});
    viewer.resize(900, 700);
    viewer.show();
    auto* images = viewer.findChild<QComboBox*>("sheetImages");
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(images->count(), 3);
    EXPECT_EQ(images->itemText(0), "Sheet");
    EXPECT_EQ(images->itemText(1), "VSD1 Bi-D Black/Color, black ink");
    EXPECT_EQ(images->itemText(2), "Detail 2");
    EXPECT_EQ(images->itemData(1, Qt::ToolTipRole).toString(),
              "0001-20261220-080000-page-detail-1.png");

    TSheetCanvas* canvas = viewer.Canvas();
    const int r = TSheetCanvas::RulerSize;
    struct TCase {
        int image;
        int percent;
        QPoint pixel;  // an image pixel's top left
        QPointF mm;    // where it lies on the paper
    };
    const TCase cases[] = {
        {0, 100, {90, 90}, {0, 0}},            // the paper's corner, 1/4 inch in
        {0, 6400, {90 + 36, 90}, {2.54, 0}},   // single dots: 36 pixels a tenth of an inch
        {1, 100, {0, 0}, {25.4, 12.7}},        // the detail's corner
        {1, 400, {288, 144}, {27.94, 13.97}},  // 1/10 and 1/20 inch further
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("image " + std::to_string(c.image) + " at " + std::to_string(c.percent) +
                     " %");
        viewer.ShowImage(c.image);
        viewer.SetZoom(c.percent);
        const double scale = c.percent / 100.0;
        const QPointF at(r + c.pixel.x() * scale, r + c.pixel.y() * scale);
        const QPointF mm = canvas->MmAt(at.toPoint());
        EXPECT_NEAR(mm.x(), c.mm.x(), 0.01);
        EXPECT_NEAR(mm.y(), c.mm.y(), 0.01);
        const QPointF back = canvas->ViewportAt(c.mm);
        EXPECT_NEAR(back.x(), at.x(), 1.0);
        EXPECT_NEAR(back.y(), at.y(), 1.0);
    }
    EXPECT_NEAR(canvas->PaperMm().width(), 210.0, 0.1);
    viewer.SetZoom(0);
    EXPECT_TRUE(canvas->Fitting());
    EXPECT_LT(canvas->Scale(), 0.5);
}
