#pragma once

#include <QDialog>

// What every how-to window shares: a dialog border with only a close box, centred on the
// screen, opened without being modal; closing it only hides it, so each opening shows the same
// instance.
class THowToForm : public QDialog {
    Q_OBJECT

public:
    THowToForm(const char* objectName, const char* caption, QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is already open.
    void ShowInFront();
};
