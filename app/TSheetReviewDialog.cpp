/*
 * Shows a scan next to what was read from it and lets the technician take or leave the values. The
 * constructor builds everything at once: the shrunken picture with its outlines, then a list of
 * one line per item followed by the warnings. For the outlines the page is located again in the
 * full-size scan, and each item goes from millimetres to scan pixels and then to picture pixels.
 * The answer is the dialog's own result, accepted or rejected.
 */
#include "app/TSheetReviewDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QVBoxLayout>
#include <opencv2/imgproc.hpp>

#include "console/TDisplayText.h"
#include "scan/TSheetReader.h"

namespace {

// Items are measured in millimetres but the frame takes its own units: 50.8 mm is 2 inches, so 2 *
// UnitsPerInch.
constexpr double UnitsPerMm = TSheetFrame::UnitsPerInch / 25.4;
constexpr int ViewHeight = 900;

// A text, when there is one, takes the place of the number. All three strings go into a single arg
// call, so a "%1" inside one of them is not taken for a placeholder.
QString ItemText(const TSheetItem& item) {
    const QString name = QString::fromStdString(item.name);
    if (!item.readable) {
        return QCoreApplication::translate("TSheetReviewDialog",
                                           "%1: not readable: look at the sheet")
            .arg(name);
    }
    const std::string value = item.text.empty() ? std::to_string(item.value) : item.text;
    return QCoreApplication::translate("TSheetReviewDialog", "%1 = %2  (%3)")
        .arg(name, QString::fromStdString(value), TDisplayText::Dialog(item.verdict));
}

// The scan, made small enough to show, with the items' areas drawn on it.
QPixmap Annotated(const cv::Mat& scan, const TSheetReading& reading) {
    cv::Mat rgb;
    if (scan.channels() == 1) {
        cv::cvtColor(scan, rgb, cv::COLOR_GRAY2RGB);
    } else {
        cv::cvtColor(scan, rgb, cv::COLOR_BGR2RGB);
    }
    // Only ever shrinks: 3600 rows give 0.25, while 600 rows stay at 1.0. The same factor places
    // the outlines below.
    const double scale = std::min(1.0, double(ViewHeight) / rgb.rows);
    cv::Mat small;
    cv::resize(rgb, small, cv::Size(), scale, scale, cv::INTER_AREA);
    // QImage only borrows the pixels of small, hence the copy. The step is passed because Qt
    // otherwise expects rows padded to 4 bytes: 601 pixels take 1803 bytes, where it would count
    // 1804.
    QImage image(small.data, small.cols, small.rows, int(small.step), QImage::Format_RGB888);
    QPixmap pixmap = QPixmap::fromImage(image.copy());
    TSheetFrame frame;
    std::string error;
    // If the page cannot be located, the plain picture is shown; the list beside it still gives
    // each verdict.
    if (!TSheetReader::Locate(scan, reading.page, frame, error)) {
        return pixmap;
    }
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    int index = 0;
    for (const TSheetItem& item : reading.items) {
        if (item.widthMm <= 0 || item.heightMm <= 0) {
            continue;
        }
        QPolygonF outline;
        const double x[] = {item.xMm, item.xMm + item.widthMm};
        const double y[] = {item.yMm, item.yMm + item.heightMm};
        // The corners go round the area in turn, so the polygon's sides do not cross. Each is
        // mapped on its own, which lets the outline follow a sheet that lies askew.
        for (const auto& [ix, iy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            const cv::Point2d p = frame.ToScan(x[ix] * UnitsPerMm, y[iy] * UnitsPerMm);
            outline << QPointF(p.x * scale, p.y * scale);
        }
        const QColor colour = item.readable ? QColor(0, 160, 0) : QColor(220, 0, 0);
        painter.setPen(QPen(colour, 2));
        painter.drawPolygon(outline);
        const QString verdict =
            item.readable ? QString::fromStdString(
                                item.name + " " +
                                (item.text.empty() ? std::to_string(item.value) : item.text))
                          : QString::fromStdString(item.name + " ?");
        // Inside a wide area's top left; under a narrow one, every other one a line lower so
        // that neighbours do not overwrite each other.
        const QRectF box = outline.boundingRect();
        // The 8 pixels leave 4 on either side of the text: a verdict 100 pixels wide needs a box
        // wider than 108.
        if (box.width() > painter.fontMetrics().horizontalAdvance(verdict) + 8) {
            painter.drawText(box.topLeft() + QPointF(4, 13), verdict);
        } else {
            // Baselines lie 13 pixels under the box for an even index and 25 for an odd one. Items
            // without an area do not count, so the alternation holds among those drawn.
            painter.drawText(box.bottomLeft() + QPointF(0, 13 + 12 * (index % 2)), verdict);
        }
        ++index;
    }
    return pixmap;
}

}  // namespace

TSheetReviewDialog::TSheetReviewDialog(const cv::Mat& scan, const TSheetReading& reading,
                                       QWidget* parent)
    : QDialog(parent) {
    setObjectName("SheetReviewDialog");
    setWindowTitle(QCoreApplication::translate("TSheetReviewDialog", "Read sheet"));
    // Widgets and the inner layout are made without a parent; adding them to this layout hands
    // them to the dialog, which deletes them.
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* sheet = new QLabel;
    sheet->setObjectName("SheetReviewImage");
    sheet->setPixmap(Annotated(scan, reading));
    row->addWidget(sheet);
    auto* verdicts = new QListWidget;
    verdicts->setObjectName("SheetReviewVerdicts");
    verdicts->setMinimumWidth(420);
    // Long verdicts and notes wrap: what goes into an edit must be read whole.
    verdicts->setWordWrap(true);
    verdicts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verdicts->setResizeMode(QListView::Adjust);
    for (const TSheetItem& item : reading.items) {
        auto* line = new QListWidgetItem(ItemText(item));
        line->setForeground(item.readable ? QColor(0, 120, 0) : QColor(200, 0, 0));
        verdicts->addItem(line);
    }
    for (const std::string& warning : reading.warnings) {
        verdicts->addItem(TDisplayText::Dialog(warning));
    }
    row->addWidget(verdicts);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox;
    QPushButton* use =
        buttons->addButton(QCoreApplication::translate("TSheetReviewDialog", "Use these values"),
                           QDialogButtonBox::AcceptRole);
    use->setObjectName("SheetReviewUseBtn");
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
