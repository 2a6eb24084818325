#pragma once

#include <QDialog>

class QPushButton;

// Shown after the main window has closed: start over in the boot window or end the program.
class TFormQuit : public QDialog {
    Q_OBJECT

public:
    explicit TFormQuit(QWidget* parent = nullptr);

    // The boot window that "Continue" shows again and "Quit" closes.
    void SetBootForm(QWidget* bootForm);

    void NextBtnClick();
    void QuitBtnClick();

protected:
    // Esc, and a close the window manager forces despite the missing close box, act as
    // "Quit": with the boot window hidden, a quietly closed quit window would leave nothing on
    // screen.
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* bootForm_ = nullptr;
    QPushButton* nextBtn_ = nullptr;
    QPushButton* quitBtn_ = nullptr;
};
