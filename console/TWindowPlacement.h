#pragma once

class QWidget;

// Where the program's top-level windows stand and how wide they must be.
class TWindowPlacement {
public:
    // Puts the window's client area in the middle of its screen. The client area, not the
    // frame: the frame is unknown before the window manager has framed the window once, so
    // placing by the frame would put a window shown again somewhere else than the first time.
    static void CentreOnScreen(QWidget& window);

    // The least width at which the window manager can show the window's caption whole, with
    // its icon and buttons beside it.
    static int CaptionWidth(const QWidget& window);
};
