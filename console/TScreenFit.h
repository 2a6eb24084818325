#pragma once

#include <QObject>
#include <QSize>

class QEvent;
class QScrollArea;
class QWidget;

// Lets a top-level window's layout of a fixed size scroll where the screen, or the technician
// narrowing the window, leaves it less room than the layout needs. The window is never larger
// than its layout, opens as large as its screen holds, and where one side is cut the other
// takes the scroll bar on top of its whole size, so it scrolls one way only.
class TScreenFit : public QObject {
public:
    // Puts a scroll area holding contents into window, which has no layout yet. The contents'
    // layout keeps the size it needs (QLayout::SetFixedSize).
    TScreenFit(QWidget& window, QWidget* contents, const char* areaName);

    [[nodiscard]] QScrollArea& Area() const { return *area_; }

    // Sizes the window for a new showing and centres it on its screen: from the window's
    // showEvent, or before it is shown.
    void FitAndCentre();

    // Scrolls so that control is in sight whole (ensureWidgetVisible settles for its cursor).
    void BringIntoSight(QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // About how long a window manager takes to frame a new window.
    static constexpr int FramingTimeMs = 300;

    [[nodiscard]] int ScrollBarExtent() const;
    void UpdateSizeLimits();
    void ScrollOneWayOnly();
    void ContentsResized(const QSize& old);

    QWidget& window_;
    QScrollArea* area_;
    QWidget* contents_;
};
