#include "console/TWindowPlacement.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace {

int TitleBarHeight(const QWidget& window) {
    // Title bars draw the caption in a bold face of about the application font's size.
    QFont font = QApplication::font();
    font.setBold(true);
    return std::max(QFontMetrics(font).height() + 6,
                    window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

}  // namespace

void TWindowPlacement::CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QMargins frame = FrameMargins(window);
    QRect client(QPoint(0, 0), window.size());
    client.moveCenter(available.center());
    client.moveLeft(std::max(client.left(), available.left() + frame.left()));
    client.moveTop(std::max(client.top(), available.top() + frame.top()));
    // setGeometry places the client area exactly; move() would place a frame of a guessed size.
    window.setGeometry(client);
}

void TWindowPlacement::FitOnScreen(QWidget& window, const QSize& whole, int scrollBar) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        window.resize(whole);
        return;
    }
    const QMargins frame = FrameMargins(window);
    const QSize room = screen->availableGeometry().size() -
                       QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    QSize wanted = whole;
    if (whole.width() > room.width()) {
        wanted.rheight() += scrollBar;
    }
    if (whole.height() > room.height()) {
        wanted.rwidth() += scrollBar;
    }
    window.resize(wanted.boundedTo(room).expandedTo(window.minimumSize()));
}

QMargins TWindowPlacement::FrameMargins(const QWidget& window) {
    // Asked of the window system: the widget's own frame geometry can lag behind.
    if (const QWindow* handle = window.windowHandle(); handle != nullptr) {
        if (const QMargins frame = handle->frameMargins(); !frame.isNull()) {
            return frame;
        }
    }
    const int border = 4;
    return {border, TitleBarHeight(window), border, border};
}

int TWindowPlacement::CaptionWidth(const QWidget& window) {
    QFont font = QApplication::font();
    font.setBold(true);
    const int caption = QFontMetrics(font).horizontalAdvance(window.windowTitle());
    // Room for the icon, up to three buttons and the bar's padding, each about a bar high.
    return caption + 5 * TitleBarHeight(window);
}
