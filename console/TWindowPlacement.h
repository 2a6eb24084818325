#pragma once

class QMargins;
class QSize;
class QWidget;

// Where the program's top-level windows stand and how wide they must be.
class TWindowPlacement {
public:
    // Puts the window's client area in the middle of its screen. The client area, not the
    // frame: the frame is unknown before the window manager has framed the window once, so
    // placing by the frame would put a window shown again somewhere else than the first time.
    // A window larger than the screen stands at its top left corner, its title bar in sight.
    static void CentreOnScreen(QWidget& window);

    // Gives the window the client size whole, or as much of it as its screen holds with the
    // frame around it. A window that scrolls passes the width of its scroll bars: where one
    // side is cut, the other takes a bar more, so the cut side is the only one that scrolls.
    static void FitOnScreen(QWidget& window, const QSize& whole, int scrollBar = 0);

    // What the window manager puts around the client area: the frame it has, once framed, or
    // a title bar and thin borders before.
    static QMargins FrameMargins(const QWidget& window);

    // The least width at which the window manager can show the window's caption whole, with
    // its icon and buttons beside it.
    static int CaptionWidth(const QWidget& window);
};
