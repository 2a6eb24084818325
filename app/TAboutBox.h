#pragma once

#include <QDialog>

// The version box, shown modally from the boot window's pop-up menu.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void OKButtonClick();

protected:
    // Esc and a forced close end the box like its OK button: it has no other answer.
    void reject() override;
};
