/*
 * A small modeless dialog asks whether to go on or to end. One button hides it and shows the boot
 * window again; the other hides it and closes that window. The boot window is a plain pointer
 * handed in through SetBootForm, and while it is null both buttons just hide the dialog.
 */
#include "app/TFormQuit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "console/TWindowPlacement.h"

TFormQuit::TFormQuit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("FormQuit");
    setWindowTitle(tr("Adjustment program"));
    setModal(false);

    auto* label = new QLabel(tr("Do you continue?"), this);
    label->setObjectName("Label1");
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);

    nextBtn_ = new QPushButton(tr("Continue"), this);
    nextBtn_->setObjectName("NextBtn");
    nextBtn_->setDefault(true);
    nextBtn_->setCursor(Qt::PointingHandCursor);
    quitBtn_ = new QPushButton(tr("Quit"), this);
    quitBtn_->setObjectName("QuitBtn");
    quitBtn_->setAutoDefault(false);
    quitBtn_->setCursor(Qt::PointingHandCursor);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(nextBtn_);
    buttons->addWidget(quitBtn_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    // The window is no wider than its contents; the caption needs more.
    const QMargins margins = layout->contentsMargins();
    // The layout puts its own left and right margins around the label, so they come off the
    // caption's width: a caption of 300 with margins of 9 and 9 asks for a label of 282.
    label->setMinimumWidth(TWindowPlacement::CaptionWidth(*this) - margins.left() -
                           margins.right());
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(nextBtn_, &QPushButton::clicked, this, &TFormQuit::NextBtnClick);
    connect(quitBtn_, &QPushButton::clicked, this, &TFormQuit::QuitBtnClick);
}

void TFormQuit::SetBootForm(QWidget* bootForm) {
    bootForm_ = bootForm;
}

void TFormQuit::NextBtnClick() {
    hide();
    if (bootForm_ != nullptr) {
        bootForm_->show();
    }
}

void TFormQuit::QuitBtnClick() {
    hide();
    if (bootForm_ != nullptr) {
        bootForm_->close();
    }
}

void TFormQuit::reject() {
    // Goes through the button instead of QDialog::reject, so a dismissal takes the same path as a
    // click and ends in QuitBtnClick.
    quitBtn_->click();
}

void TFormQuit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as on restoring from minimised;
    // centring then would undo a move by the user.
    if (!event->spontaneous()) {
        TWindowPlacement::CentreOnScreen(*this);
    }
}
