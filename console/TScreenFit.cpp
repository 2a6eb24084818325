#include "console/TScreenFit.h"

#include <algorithm>

#include <QEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "console/TWindowPlacement.h"

TScreenFit::TScreenFit(QWidget& window, QWidget* contents, const char* areaName)
    : QObject(&window), window_(window), area_(new QScrollArea(&window)), contents_(contents) {
    area_->setObjectName(areaName);
    area_->setFrameShape(QFrame::NoFrame);
    // Tab moves between the controls and the area follows the focus; the area is no stop.
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setWidget(contents_);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area_);
    window.installEventFilter(this);
    contents_->installEventFilter(this);
}

void TScreenFit::FitAndCentre() {
    // Polished first: the style's fonts and margins decide the size the contents need.
    contents_->ensurePolished();
    contents_->layout()->activate();
    UpdateSizeLimits();
    TWindowPlacement::FitOnScreen(window_, contents_->size(), ScrollBarExtent());
    TWindowPlacement::CentreOnScreen(window_);
    // The frame was guessed; once the window manager has framed the window, a window that the
    // screen cuts takes the room the real frame leaves, unless it was resized meanwhile.
    const QSize fitted = window_.size();
    QTimer::singleShot(FramingTimeMs, this, [this, fitted] {
        if (window_.size() == fitted && fitted != contents_->size()) {
            TWindowPlacement::FitOnScreen(window_, contents_->size(), ScrollBarExtent());
            ScrollOneWayOnly();
        }
    });
}

void TScreenFit::BringIntoSight(QWidget& control) {
    const QPoint centre = control.mapTo(contents_, control.rect().center());
    area_->ensureVisible(centre.x(), centre.y(), control.width() / 2 + 8, control.height() / 2 + 8);
}

bool TScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == contents_ && event->type() == QEvent::Resize) {
        ContentsResized(static_cast<QResizeEvent*>(event)->oldSize());
    } else if (watched == &window_ && event->type() == QEvent::Resize) {
        UpdateSizeLimits();
        ScrollOneWayOnly();
    } else if (watched == &window_ && event->type() == QEvent::Move) {
        // Framed by the window manager: the frame is known now, and with it the room below.
        ScrollOneWayOnly();
    }
    return false;
}

int TScreenFit::ScrollBarExtent() const {
    return area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_);
}

void TScreenFit::UpdateSizeLimits() {
    // Never larger than what shows everything: a scroll bar along one side lets the other side
    // grow by the bar.
    const QSize whole = contents_->size();
    const int bar = ScrollBarExtent();
    // Small enough for any screen, or as small as the layout.
    window_.setMinimumSize(QSize(320, 240).boundedTo(whole));
    window_.setMaximumSize(whole.width() + (window_.height() < whole.height() ? bar : 0),
                           whole.height() + (window_.width() < whole.width() ? bar : 0));
}

void TScreenFit::ScrollOneWayOnly() {
    // A window cut on one side only (narrowed to stand beside another, or on a screen too
    // narrow) shows the other side whole: the bar along the cut side comes on top of the whole
    // size, where the screen has room below or to the right.
    const QSize whole = contents_->size();
    const int bar = ScrollBarExtent();
    QSize wanted = window_.size();
    if (window_.width() < whole.width() && window_.height() >= whole.height() &&
        window_.height() < whole.height() + bar) {
        wanted.setHeight(whole.height() + bar);
    }
    if (window_.height() < whole.height() && window_.width() >= whole.width() &&
        window_.width() < whole.width() + bar) {
        wanted.setWidth(whole.width() + bar);
    }
    const QScreen* shown = window_.screen();
    if (wanted == window_.size() || shown == nullptr) {
        return;
    }
    // Grown in place, or moved up or left as far as the screen needs.
    const QRect room = shown->availableGeometry();
    const QRect grown = QRect(window_.geometry().topLeft(), wanted)
                            .marginsAdded(TWindowPlacement::FrameMargins(window_));
    if (grown.width() > room.width() || grown.height() > room.height()) {
        return;
    }
    const QPoint shift(std::min(0, room.right() - grown.right()),
                       std::min(0, room.bottom() - grown.bottom()));
    window_.setGeometry(QRect(window_.geometry().topLeft() + shift, wanted));
}

void TScreenFit::ContentsResized(const QSize& old) {
    // Contents that grow or shrink (another text) stay whole in a window that showed them
    // whole.
    const QSize whole = contents_->size();
    QSize wanted = window_.size();
    if (old.isValid() && window_.width() >= old.width()) {
        wanted.setWidth(whole.width());
    }
    if (old.isValid() && window_.height() >= old.height()) {
        wanted.setHeight(whole.height());
    }
    UpdateSizeLimits();
    if (window_.isVisible() && wanted != window_.size()) {
        TWindowPlacement::FitOnScreen(window_, wanted, ScrollBarExtent());
    }
}
