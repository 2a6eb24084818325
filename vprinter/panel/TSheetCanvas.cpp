/*
 * Shows a scanned-out sheet image in a scrolling viewport with millimetre rulers along the top and
 * left, optional guides, and zooming and dragging by mouse. The scale is in screen pixels per
 * image pixel and the scroll bars count screen pixels; ImageOffset joins the two, and MmAt and
 * ViewportAt build on it to turn viewport points into paper millimetres and back. Painting,
 * rulers, pointer readout and zooming all go through these, so they agree on where a millimetre
 * lies. Each change of image or scale passes through SetScale, which drops the cached reduction,
 * resets the bar ranges and asks for a repaint.
 */
#include "vprinter/panel/TSheetCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double UnitsPerInch = 28800.0;

// One inch is 28800 units, so 28800 gives 25.4 mm and 14400 gives 12.7 mm.
double UnitsToMm(double units) {
    return units * 25.4 / UnitsPerInch;
}

// The smallest of the steps (mm) that stands at least minPixels apart at this many pixels a mm.
double StepFor(double pixelsPerMm, double minPixels) {
    // The list must stay ascending, as the first fit wins. At 10 pixels a mm and a minimum of 4,
    // 0.1 mm covers only 1 pixel, while 0.5 mm covers 5 and is returned. Each step is also a whole
    // multiple of the one before it, so labels always fall on ticks.
    for (double step : {0.1, 0.5, 1.0, 5.0, 10.0, 50.0, 100.0, 500.0}) {
        if (step * pixelsPerMm >= minPixels) {
            return step;
        }
    }
    return 1000.0;
}

// One decimal is enough for the steps below 1 mm, which are 0.1 and 0.5; larger steps give whole
// numbers.
QString MmText(double mm, double step) {
    return QString::number(mm, 'f', step < 1.0 ? 1 : 0);
}

}  // namespace

TSheetCanvas::TSheetCanvas(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName("sheetCanvas");
    // Without tracking, moves would arrive only while a button is held, and the position readout
    // would stand still otherwise.
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::OpenHandCursor);
    setBackgroundRole(QPalette::Dark);
}

// The geometry is reset first, so that a sheet lacking some of the text keys doesn't inherit
// values from the sheet before it.
void TSheetCanvas::SetImage(const QImage& image) {
    image_ = image;
    reduced_ = QImage();
    dpi_ = 360;
    originMm_ = {};
    paperMm_ = {};
    bool ok = false;
    const int dpi = image.text("Dpi").toInt(&ok);
    // The "Dpi" text takes precedence; the image's own resolution is used only when that text is
    // absent, not a number or not positive. Rounding matters there, as dots per metre are whole:
    // 14173 * 0.0254 is 359.99, which becomes 360. With neither, 360 stays.
    if (ok && dpi > 0) {
        dpi_ = dpi;
    } else if (image.dotsPerMeterX() > 0) {
        dpi_ = static_cast<int>(std::lround(image.dotsPerMeterX() * 0.0254));
    }
    // Of the four numbers only the first two are used: where the image's top left corner lies on
    // the paper. Any other count leaves the origin at 0, 0.
    const QStringList window = image.text("Window").split(' ', Qt::SkipEmptyParts);
    if (window.size() == 4) {
        originMm_ = {UnitsToMm(window[0].toDouble()), UnitsToMm(window[1].toDouble())};
    }
    const QStringList paper = image.text("Paper").split(' ', Qt::SkipEmptyParts);
    if (paper.size() == 2) {
        paperMm_ = {UnitsToMm(paper[0].toDouble()), UnitsToMm(paper[1].toDouble())};
    }
    // A fitted view is fitted again to the new image's size, while a zoom chosen by hand carries
    // over.
    SetScale(fit_ ? 0 : scale_);
}

double TSheetCanvas::Scale() const {
    return scale_;
}

// Zero or less means "fit the image", and that choice is remembered so that later resizes and
// images fit again. A positive scale ends it.
void TSheetCanvas::SetScale(double scale) {
    fit_ = scale <= 0;
    if (fit_ && !image_.isNull()) {
        // The 4 spare pixels keep the rounded-up content size below the viewport's, so a fitted
        // image normally needs no scrolling.
        const QSize room = viewport()->size() - QSize(RulerSize + 4, RulerSize + 4);
        scale = std::min(static_cast<double>(room.width()) / image_.width(),
                         static_cast<double>(room.height()) / image_.height());
    }
    // A fit without an image, or in a viewport too small to leave any room, arrives here not above
    // zero and becomes 1.0. The limits apply to a fit too, so a very large image may still
    // overflow at MinScale.
    scale_ = std::clamp(scale > 0 ? scale : 1.0, MinScale, MaxScale);
    reduced_ = QImage();
    UpdateBars();
    viewport()->update();
}

void TSheetCanvas::SetGuides(bool on) {
    guides_ = on;
    viewport()->update();
}

// Must run after each change of image, scale or viewport size. The range is what doesn't fit:
// content 1000 wide in a view of 400 scrolls from 0 to 600. Content that fits gets a range of 0,
// which also brings the bar back to 0.
void TSheetCanvas::UpdateBars() {
    const QSize content(static_cast<int>(std::ceil(image_.width() * scale_)) + RulerSize,
                        static_cast<int>(std::ceil(image_.height() * scale_)) + RulerSize);
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setSingleStep(std::max(1, view.width() / 20));
    verticalScrollBar()->setSingleStep(std::max(1, view.height() / 20));
}

// Gives the image position, in image pixels, that lies under the viewport's top left corner. It is
// negative when the image starts further in: unscrolled and not centred, it is -RulerSize /
// scale_, as the image begins beside the ruler.
QPointF TSheetCanvas::ImageOffset() const {
    // An image smaller than the view stands in its middle.
    const QSize view = viewport()->size();
    const double w = image_.width() * scale_;
    const double h = image_.height() * scale_;
    const double left = w + RulerSize < view.width() ? (view.width() - RulerSize - w) / 2 : 0;
    const double top = h + RulerSize < view.height() ? (view.height() - RulerSize - h) / 2 : 0;
    return {(horizontalScrollBar()->value() - left) / scale_ - RulerSize / scale_,
            (verticalScrollBar()->value() - top) / scale_ - RulerSize / scale_};
}

QPointF TSheetCanvas::MmAt(const QPoint& p) const {
    const QPointF offset = ImageOffset();
    const double ix = offset.x() + p.x() / scale_;
    const double iy = offset.y() + p.y() / scale_;
    return {originMm_.x() + ix * MmPerPixel(), originMm_.y() + iy * MmPerPixel()};
}

// The exact inverse of MmAt at the same scale and scroll position. The result may lie outside the
// viewport.
QPointF TSheetCanvas::ViewportAt(const QPointF& mm) const {
    const QPointF offset = ImageOffset();
    const double ix = (mm.x() - originMm_.x()) / MmPerPixel();
    const double iy = (mm.y() - originMm_.y()) / MmPerPixel();
    return {(ix - offset.x()) * scale_, (iy - offset.y()) * scale_};
}

void TSheetCanvas::CentreOn(const QPointF& mm) {
    const QPointF at = ViewportAt(mm);
    const QSize view = viewport()->size();
    // The target is the middle of the area right of and below the rulers, hence RulerSize is added
    // before halving. The bars stop at their ends, so a point near the sheet's edge may not reach
    // the middle.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() +
                                    static_cast<int>(at.x() - (view.width() + RulerSize) / 2.0));
    verticalScrollBar()->setValue(verticalScrollBar()->value() +
                                  static_cast<int>(at.y() - (view.height() + RulerSize) / 2.0));
    viewport()->update();
}

void TSheetCanvas::ZoomAround(double scale, const QPoint& p) {
    // The point must be taken before SetScale, since the new scale changes what lies under p. If
    // it moves from x 200 to 250, the bar advances by 50 to bring it back, as far as its range
    // allows.
    const QPointF mm = MmAt(p);
    SetScale(std::clamp(scale, MinScale, MaxScale));
    const QPointF now = ViewportAt(mm);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() +
                                    static_cast<int>(std::lround(now.x() - p.x())));
    verticalScrollBar()->setValue(verticalScrollBar()->value() +
                                  static_cast<int>(std::lround(now.y() - p.y())));
}

void TSheetCanvas::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A fitted image follows the new size; otherwise the scale stays and only the ranges change.
    if (fit_) {
        SetScale(0);
    } else {
        UpdateBars();
    }
}

void TSheetCanvas::scrollContentsBy(int, int) {
    // The whole viewport is repainted because the rulers share it with the sheet: shifting the
    // existing pixels would carry the rulers along.
    viewport()->update();
}

void TSheetCanvas::wheelEvent(QWheelEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) == 0) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // An ordinary wheel notch reports 120, so one notch up multiplies the scale by 1.25 and one
    // down by 0.8. Finer devices send smaller deltas and get a fractional power, so 60 gives about
    // 1.12.
    const double steps = event->angleDelta().y() / 120.0;
    ZoomAround(scale_ * std::pow(1.25, steps), event->position().toPoint());
    event->accept();
}

void TSheetCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        dragFrom_ = event->position().toPoint();
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
}

void TSheetCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (dragging_) {
        const QPoint delta = p - dragFrom_;
        // Each move counts from the previous one, so the start must be renewed. The delta is
        // subtracted because the sheet follows the pointer: 10 pixels to the right lowers the bar
        // by 10.
        dragFrom_ = p;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
    }
    // Read after the drag has scrolled, so the text matches the new view. With paper 210 mm wide,
    // 30 mm from the left reads as 180 mm from the right. Without an image the text sent is empty,
    // which clears the readout.
    const QPointF mm = MmAt(p);
    QString text;
    if (!image_.isNull()) {
        text = tr("%1 mm from the left edge, %2 mm from the top")
                   .arg(mm.x(), 0, 'f', 2)
                   .arg(mm.y(), 0, 'f', 2);
        if (paperMm_.width() > 0) {
            text += tr(" (%1 mm from the right edge, %2 mm from the bottom)")
                        .arg(paperMm_.width() - mm.x(), 0, 'f', 2)
                        .arg(paperMm_.height() - mm.y(), 0, 'f', 2);
        }
    }
    emit PointerMoved(text);
}

void TSheetCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
        viewport()->setCursor(Qt::OpenHandCursor);
    }
}

void TSheetCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().dark());
    if (image_.isNull()) {
        return;
    }
    const QPointF offset = ImageOffset();
    const QRectF view(QPointF(0, 0), QSizeF(viewport()->size()));
    if (scale_ < 1.0) {
        // Reduced smoothly once per zoom, so that a seam's lighter ink shows as lighter grey
        // rather than vanishing between sampled pixels.
        if (reduced_.isNull()) {
            reduced_ =
                image_.scaled(std::max(1, static_cast<int>(std::lround(image_.width() * scale_))),
                              std::max(1, static_cast<int>(std::lround(image_.height() * scale_))),
                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        painter.drawImage(QPointF(-offset.x() * scale_, -offset.y() * scale_), reduced_);
    } else {
        // Enlarged without smoothing: every dot keeps its edge.
        const QRectF source(offset.x(), offset.y(), view.width() / scale_, view.height() / scale_);
        const QRectF clipped = source.intersected(QRectF(image_.rect()));
        if (!clipped.isEmpty()) {
            // Widened to whole image pixels, so that dots cut by the view's edge are drawn in
            // place. With offset 10.5 at scale 4, the source starts at pixel 10 and the target at
            // -2.
            const QRect whole = clipped.toAlignedRect().intersected(image_.rect());
            const QRectF target((whole.x() - offset.x()) * scale_,
                                (whole.y() - offset.y()) * scale_, whole.width() * scale_,
                                whole.height() * scale_);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(target, image_, whole);
        }
    }
    if (guides_ && paperMm_.width() > 0) {
        QPen pen(QColor(0, 150, 0));
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        // The guides stand 5 mm inside each paper edge. They are measured from the paper's corner
        // rather than the image's, so they stay right when the image starts elsewhere on the
        // sheet.
        const double left = ViewportAt({5, 0}).x();
        const double right = ViewportAt({paperMm_.width() - 5, 0}).x();
        const double top = ViewportAt({0, 5}).y();
        const double bottom = ViewportAt({0, paperMm_.height() - 5}).y();
        painter.drawLine(QPointF(left, 0), QPointF(left, view.height()));
        painter.drawLine(QPointF(right, 0), QPointF(right, view.height()));
        painter.drawLine(QPointF(0, top), QPointF(view.width(), top));
        painter.drawLine(QPointF(0, bottom), QPointF(view.width(), bottom));
    }
    // Drawn last, so the rulers cover whatever part of the sheet or guides runs beneath them.
    DrawRulers(painter);
}

void TSheetCanvas::DrawRulers(QPainter& painter) {
    const QSize view = viewport()->size();
    const double pixelsPerMm = scale_ / MmPerPixel();
    const double tick = StepFor(pixelsPerMm, 4);
    const QFontMetrics metrics(painter.font());
    // A label needs room for its widest text and a gap.
    const double label =
        StepFor(pixelsPerMm, metrics.horizontalAdvance(QStringLiteral("000.0")) + 8);
    painter.fillRect(QRect(0, 0, view.width(), RulerSize), palette().window());
    painter.fillRect(QRect(0, 0, RulerSize, view.height()), palette().window());
    painter.setPen(palette().windowText().color());

    const QPointF first = MmAt(QPoint(RulerSize, RulerSize));
    const QPointF last = MmAt(QPoint(view.width(), view.height()));
    const auto marks = [&](double from, double to, auto draw) {
        // Starts at the tick at or before the visible edge, so none is missed; the callbacks skip
        // marks still under the corner. Repeated adding of steps such as 0.1 gathers rounding
        // error, so multiples are recognised within a quarter tick rather than by equality.
        for (double mm = std::floor(from / tick) * tick; mm <= to; mm += tick) {
            const double n = std::round(mm / label) * label;
            const bool labelled = std::abs(mm - n) < tick / 4;
            const double m5 = std::round(mm / (tick * 5)) * tick * 5;
            draw(mm, labelled, std::abs(mm - m5) < tick / 4);
        }
    };
    marks(first.x(), last.x(), [&](double mm, bool labelled, bool fifth) {
        const double x = ViewportAt({mm, 0}).x();
        if (x < RulerSize) {
            return;
        }
        const int length = labelled ? RulerSize : fifth ? RulerSize / 2 : RulerSize / 4;
        painter.drawLine(QPointF(x, RulerSize - length), QPointF(x, RulerSize));
        if (labelled) {
            painter.drawText(QPointF(x + 2, metrics.ascent() + 1), MmText(mm, label));
        }
    });
    marks(first.y(), last.y(), [&](double mm, bool labelled, bool fifth) {
        const double y = ViewportAt({0, mm}).y();
        if (y < RulerSize) {
            return;
        }
        const int length = labelled ? RulerSize : fifth ? RulerSize / 2 : RulerSize / 4;
        painter.drawLine(QPointF(RulerSize - length, y), QPointF(RulerSize, y));
        // The restore is needed for each label: the next one derives its size from the painter's
        // font, and would otherwise shrink by another quarter each time.
        if (labelled) {
            // Upright in a smaller type, so that it fits the ruler's width.
            painter.save();
            QFont small = painter.font();
            small.setPointSizeF(std::max(5.0, small.pointSizeF() * 0.75));
            painter.setFont(small);
            const QRectF box(1, y + 1, RulerSize - 2, QFontMetrics(small).height());
            painter.fillRect(box, palette().window());
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, MmText(mm, label));
            painter.restore();
        }
    });
    // The corner comes after both rulers, to cover anything they drew into it.
    painter.fillRect(QRect(0, 0, RulerSize, RulerSize), palette().window());
    painter.drawText(QRect(0, 0, RulerSize, RulerSize), Qt::AlignCenter, "mm");
}
