#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QWidget>

#include "platform/frontend/TMessageBoxes.h"

class QFrame;
class QLabel;
class QPushButton;

// The main adjustment window. The handlers keep to plain calls (link library, message boxes,
// the model choice), so the window part stays a thin layer over them.
class TFormAdjust : public QWidget {
    Q_OBJECT

public:
    explicit TFormAdjust(TMessageBoxes& boxes, QWidget* parent = nullptr);

    // Where the boot window's model choice is read when the window is shown.
    void SetModelIndexSource(std::function<uint8_t()> modelIndex);

    // "Corvel Photo T500" for 1, "Corvel Photo T510" for 2, empty for anything else.
    static std::string ModelName(uint8_t modelIndex);

    void FormShow();
    void FormClose();
    void AdjustQuitBtnClick();

signals:
    // The window has closed and let go of the printer: the quit window comes next.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ShowModelName();
    // Ends the packet channel and closes the port.
    static void ReleaseLink();

    TMessageBoxes& boxes_;
    std::function<uint8_t()> modelIndex_;

    QFrame* returnPnl_ = nullptr;
    QLabel* modelNameLbl_ = nullptr;
    QPushButton* adjustQuitBtn_ = nullptr;
};
