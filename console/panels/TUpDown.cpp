/*
 * Stacks two arrow buttons and turns their clicks into steps of a bound edit. The edit's text is
 * the only store of the number: StepBy parses it afresh, so a typed value counts, and clicked is
 * emitted once the new text is in place. The edit is held by reference and must still exist when
 * an arrow is used.
 */
#include "console/panels/TUpDown.h"

#include <algorithm>

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TUpDown::TUpDown(QLineEdit& buddy, int minimum, int maximum, int step, QWidget* parent)
    : QWidget(parent), buddy_(buddy), minimum_(minimum), maximum_(maximum), step_(step) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const bool up : {true, false}) {
        auto* arrow = new QToolButton(this);
        arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        // SetAccessibleBase finds the arrows by these names.
        arrow->setObjectName(up ? "Up" : "Down");
        arrow->setFixedSize(18, 11);
        layout->addWidget(arrow);
        connect(arrow, &QToolButton::clicked, this, [this, up] { StepBy(up); });
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TUpDown::SetAccessibleBase(const QString& base) {
    setAccessibleName(base);
    for (const bool up : {true, false}) {
        if (auto* arrow = findChild<QToolButton*>(up ? "Up" : "Down")) {
            arrow->setAccessibleName((up ? tr("%1 up") : tr("%1 down")).arg(base));
        }
    }
}

void TUpDown::StepBy(bool up) {
    bool number = false;
    int value = buddy_.text().trimmed().toInt(&number);
    if (!number) {
        value = 0;
    }
    // With step 6 and limits -128 to 127, 125 goes up to 127, not 131.
    value = std::clamp(value + (up ? step_ : -step_), minimum_, maximum_);
    buddy_.setText(QString::number(value));
    emit clicked();
}
