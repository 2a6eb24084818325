#include "console/TWindowPlacement.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

void TWindowPlacement::CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    QRect client(QPoint(0, 0), window.size());
    client.moveCenter(screen->availableGeometry().center());
    // setGeometry places the client area exactly; move() would place a frame of a guessed size.
    window.setGeometry(client);
}

int TWindowPlacement::CaptionWidth(const QWidget& window) {
    // Title bars draw the caption in a bold face of about the application font's size.
    QFont font = QApplication::font();
    font.setBold(true);
    const int caption = QFontMetrics(font).horizontalAdvance(window.windowTitle());
    // Room for the icon, up to three buttons and the bar's padding, each about a bar high.
    const int bar = std::max(QFontMetrics(font).height() + 6,
                             window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return caption + 5 * bar;
}
