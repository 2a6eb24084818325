/*
 * Provides the window and the building blocks shared by the how-to pages. Content lives in body_,
 * whose layout holds the main column and, on request, a side column. Before the first Line, blocks
 * go straight into the main column; from then on they go into the grid of numbered lines, in its
 * text column. Derived constructors therefore call the helpers in reading order, and ShowInFront
 * later opens the finished page.
 */
#include "guides/THowToForm.h"

#include <QCoreApplication>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "console/TScreenFit.h"
#include "guides/THowToExample.h"

THowToForm::THowToForm(const char* objectName, const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(false);
    // The page keeps the size it needs; on a screen too small for it, it scrolls.
    body_ = new QWidget;
    body_->setObjectName("HowToContents");
    outer_ = new QHBoxLayout(body_);
    // Makes body_ follow its layout's size hint, so it grows and shrinks with its content.
    outer_->setSizeConstraint(QLayout::SetFixedSize);
    content_ = new QVBoxLayout;
    outer_->addLayout(content_);
    screenFit_ = new TScreenFit(*this, body_, "HowToScrollArea");
}

void THowToForm::FitContents() {
    // Redoes the layout at once instead of at the next event, so the new size is in place before
    // the window is shown.
    body_->layout()->activate();
}

QVBoxLayout* THowToForm::SideColumn() {
    if (side_ == nullptr) {
        side_ = new QVBoxLayout;
        outer_->addLayout(side_);
    }
    return side_;
}

void THowToForm::ShowInFront() {
    // A window already open is not placed again, so it stays where the user moved it.
    if (!isVisible()) {
        screenFit_->FitAndCentre();
    }
    show();
    raise();
    activateWindow();
}

QLabel* THowToForm::Line(const char* number, const QString& text) {
    // Consecutive lines share one grid, so their texts start in one column.
    if (lines_ == nullptr) {
        lines_ = new QGridLayout;
        lines_->setColumnStretch(1, 1);
        content_->addLayout(lines_);
    }
    // Counts calls, whatever number text is given: the second Line yields "Step2Lbl" and
    // "Step2TextLbl".
    ++lineCount_;
    auto* numberLabel = new QLabel(number, this);
    numberLabel->setObjectName(QString("Step%1Lbl").arg(lineCount_));
    numberLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    auto* textLabel = new QLabel(text, this);
    textLabel->setObjectName(QString("Step%1TextLbl").arg(lineCount_));
    textLabel->setWordWrap(true);
    // Read once, because adding the number label raises the row count and would push the text one
    // row down.
    const int row = lines_->rowCount();
    lines_->addWidget(numberLabel, row, 0);
    lines_->addWidget(textLabel, row, 1);
    return textLabel;
}

QLabel* THowToForm::Text(const QString& text, const char* name) {
    auto* label = new QLabel(text, this);
    if (name != nullptr) {
        label->setObjectName(name);
    }
    label->setWordWrap(true);
    AddBlock(label);
    return label;
}

// The grid is never closed, so once a line exists a block lands in column 1 below the latest row,
// level with the texts.
void THowToForm::AddBlock(QWidget* block) {
    if (lines_ != nullptr) {
        lines_->addWidget(block, lines_->rowCount(), 1);
    } else {
        content_->addWidget(block);
    }
}

THowToExample* THowToForm::Example(const char* name) {
    auto* example = new THowToExample(name, this);
    AddBlock(example);
    return example;
}

void THowToForm::MarkedExamples(const std::vector<TMarkedExample>& examples) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const TMarkedExample& e : examples) {
        auto* example = new THowToExample(e.name, row);
        example->Picture(e.picture);
        QLabel* mark = example->Beside(THowToExample::TSide::Above, e.mark);
        // Starts from the label's own font so that nothing but the weight changes.
        QFont bold = mark->font();
        bold.setBold(true);
        mark->setFont(bold);
        if (e.explanation != nullptr) {
            // metaObject() is virtual and gives the class whose constructor is running, so the
            // lookup uses the same context in which that class marked the text with QT_TR_NOOP.
            QLabel* below = example->Beside(
                THowToExample::TSide::Below,
                QCoreApplication::translate(metaObject()->className(), e.explanation));
            // Long explanations wrap within 24 average characters, for example 168 pixels at 7
            // pixels each.
            below->setWordWrap(true);
            // Equal widths: the examples stand side by side as one row.
            below->setFixedWidth(below->fontMetrics().averageCharWidth() * 24);
        }
        // Keeps the tops level when the explanations differ in height.
        layout->addWidget(example, 0, Qt::AlignTop);
    }
    // Takes up the spare width, which keeps the examples together at the left.
    layout->addStretch(1);
    AddBlock(row);
}
