#include "guides/THowToForm.h"

#include <QVBoxLayout>

THowToForm::THowToForm(const char* objectName, const char* caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void THowToForm::ShowInFront() {
    show();
    raise();
    activateWindow();
}
