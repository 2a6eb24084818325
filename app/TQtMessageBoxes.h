#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/frontend/TMessageBoxes.h"

// Message boxes as modal QMessageBoxes owned by one window (or by none).
class TQtMessageBoxes : public TMessageBoxes {
public:
    explicit TQtMessageBoxes(QWidget* owner = nullptr) : owner_(owner) {}

    // For a window that needs its boxes before it exists itself.
    void SetOwner(QWidget* owner) { owner_ = owner; }

    TMsgAnswer MessageBox(const std::string& caption, const std::string& text, TMsgIcon icon,
                          TMsgButtons buttons) override;

private:
    QPointer<QWidget> owner_;
};
