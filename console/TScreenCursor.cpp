/*
 * Replaces the top override cursor instead of pushing another, so repeated SetBusy calls do not
 * pile up.
 */
#include "console/TScreenCursor.h"

#include <QCursor>
#include <QGuiApplication>

void TScreenCursor::SetBusy() {
    if (QGuiApplication::overrideCursor() == nullptr) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    }
}

void TScreenCursor::SetNormal() {
    // Empties the whole stack, including overrides set directly through Qt.
    while (QGuiApplication::overrideCursor() != nullptr) {
        QGuiApplication::restoreOverrideCursor();
    }
}

bool TScreenCursor::IsBusy() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    // An override of another shape does not count as busy.
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}
