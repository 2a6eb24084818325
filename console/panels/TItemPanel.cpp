/*
 * Gives the item panels a set of calls that create controls in reading order. Two stacks run in
 * step: layouts_ holds the layout that takes the next control and parents_ the widget that owns
 * it. BeginGroup and BeginRow push to both, EndGroup and EndRow pop both, so the calls must pair
 * up. Along the way caption_ keeps the latest label-like text, from which Edit and UpDown take a
 * name for screen readers. EndRow also lines up the leading captions of rows that share a layout.
 */
#include "console/panels/TItemPanel.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

#include "console/panels/TUpDown.h"

// The panel's own layout and the panel itself are the bottom entries of the stacks; an End call
// without its Begin would remove them and leave Current() with nothing to return.
TItemPanel::TItemPanel(const char* name, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto* layout = new QVBoxLayout(this);
    layouts_.push_back(layout);
    parents_.push_back(this);
}

template <typename T>
T* TItemPanel::Add(T* widget, const char* name) {
    if (name != nullptr) {
        widget->setObjectName(name);
    }
    // Buttons and edits keep their own width in a column rather than spanning the panel.
    const bool compact = qobject_cast<QPushButton*>(widget) != nullptr ||
                         qobject_cast<QLineEdit*>(widget) != nullptr;
    if (compact && Current()->direction() == QBoxLayout::TopToBottom) {
        Current()->addWidget(widget, 0, Qt::AlignLeft);
    } else {
        Current()->addWidget(widget);
    }
    return widget;
}

// Unlike Text, this leaves caption_ alone, so a heading does not name the edits after it.
QLabel* TItemPanel::Title(const char* name, const QString& text) {
    QLabel* label = Add(new QLabel(text, CurrentParent()), name);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    label->setFont(font);
    return label;
}

QLabel* TItemPanel::Text(const char* name, const QString& text) {
    QLabel* label = Add(new QLabel(text, CurrentParent()), name);
    label->setWordWrap(true);
    Caption(label->text());
    return label;
}

// Splits the text only to measure it; the label keeps the full text. With parts 80 and 120 pixels
// wide, the limit is 120 plus two blanks and the margins, so the label has no room for both parts
// on one line.
QLabel* TItemPanel::BrokenText(const char* name, const QString& text) {
    QLabel* label = Text(name, text);
    const QString& all = text;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& part : all.split(QRegularExpression(" {3,}"), Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(part.trimmed()));
    }
    label->setMaximumWidth(widest + metrics.horizontalAdvance(QStringLiteral("  ")) +
                           label->contentsMargins().left() + label->contentsMargins().right());
    return label;
}

QPushButton* TItemPanel::Button(const char* name, const QString& caption, const QString& hint) {
    QPushButton* button = Add(new QPushButton(caption, CurrentParent()), name);
    // Qt makes buttons in a dialog autoDefault, which lets Enter press one of them; with it off, a
    // panel chooses its default itself, as TEepromReadOutPnl does.
    button->setAutoDefault(false);
    if (!hint.isNull()) {
        button->setToolTip(hint);
    }
    return button;
}

QLineEdit* TItemPanel::Edit(const char* name, int maxLength, bool readOnly, const char* text,
                            bool upperCase) {
    QLineEdit* edit = Add(new QLineEdit(text, CurrentParent()), name);
    edit->setMaxLength(maxLength);
    edit->setReadOnly(readOnly);
    // Stored per edit, because caption_ may have moved on by the time UpDown looks for it.
    editCaptions_[edit] = caption_;
    if (!caption_.isEmpty()) {
        edit->setAccessibleName(tr("%1 value").arg(caption_));
    }
    // Wide enough for its longest entry, whatever the font and scale.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(maxLength + 2, 'W')));
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (upperCase) {
        // textEdited fires for typing but not for setText, so the handler does not trigger itself.
        // setText moves the cursor to the end, hence the saved position.
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& typed) {
            const int cursor = edit->cursorPosition();
            edit->setText(typed.toUpper());
            edit->setCursorPosition(cursor);
        });
    }
    return edit;
}

// buddy should come from Edit, which records the caption looked up here; without one the arrows
// get no accessible base name.
void TItemPanel::UpDown(const char* name, QLineEdit* buddy, int minimum, int maximum, int step) {
    auto* arrows = Add(new TUpDown(*buddy, minimum, maximum, step, CurrentParent()), name);
    const auto caption = editCaptions_.find(buddy);
    if (caption != editCaptions_.end() && !caption->second.isEmpty()) {
        arrows->SetAccessibleBase(caption->second);
    }
}

QCheckBox* TItemPanel::Check(const char* name, const QString& caption, bool checked) {
    QCheckBox* box = Add(new QCheckBox(caption, CurrentParent()), name);
    box->setChecked(checked);
    Caption(box->text());
    return box;
}

QProgressBar* TItemPanel::Gauge(const char* name, bool vertical) {
    QProgressBar* gauge = Add(new QProgressBar(CurrentParent()), name);
    gauge->setRange(0, 100);
    gauge->setValue(50);
    gauge->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    return gauge;
}

QGroupBox* TItemPanel::RadioGroup(const char* name, const QString& title,
                                  const std::vector<const char*>& items) {
    QGroupBox* group = Add(new QGroupBox(title, CurrentParent()), name);
    auto* layout = new QHBoxLayout(group);
    Caption(group->title());
    for (const char* item : items) {
        auto* radio = new QRadioButton(item, group);
        // The count is 0 only before the first button is added, so the first item starts selected.
        radio->setChecked(layout->count() == 0);
        layout->addWidget(radio);
    }
    return group;
}

QGroupBox* TItemPanel::BeginGroup(const char* name, const QString& title) {
    // Add must run before the pushes, so that the box goes into the enclosing layout and not into
    // its own.
    QGroupBox* group = Add(new QGroupBox(title, CurrentParent()), name);
    layouts_.push_back(new QVBoxLayout(group));
    parents_.push_back(group);
    Caption(group->title());
    return group;
}

void TItemPanel::EndGroup() {
    layouts_.pop_back();
    parents_.pop_back();
}

void TItemPanel::BeginRow() {
    auto* row = new QHBoxLayout;
    Current()->addLayout(row);
    layouts_.push_back(row);
    // A layout is no widget, so controls in a row keep the enclosing parent; it is pushed again to
    // keep both stacks the same height.
    parents_.push_back(CurrentParent());
}

void TItemPanel::EndRow() {
    QBoxLayout* row = Current();
    // The stretch takes the spare width, which keeps the controls to the left. It also counts as
    // an item: a caption, a control and the stretch make 3, while a lone label with its stretch
    // makes 2 and is not lined up.
    row->addStretch(1);
    layouts_.pop_back();
    parents_.pop_back();
    // Rows that open with a caption (a check box or a label) and go on with a control: all the
    // captions of the rows standing together take the widest one's width, so the controls after
    // them form one column whatever each caption's length.
    QWidget* caption = row->count() > 2 ? row->itemAt(0)->widget() : nullptr;
    if (qobject_cast<QCheckBox*>(caption) == nullptr && qobject_cast<QLabel*>(caption) == nullptr) {
        return;
    }
    // The row is already popped, so Current() is the layout around it; rows in different groups
    // get separate columns.
    std::vector<QWidget*>& column = rowCaptions_[Current()];
    column.push_back(caption);
    int widest = 0;
    for (QWidget* each : column) {
        // A wrapping label would offer a narrower, two-line width; a caption stays on one line.
        auto* label = qobject_cast<QLabel*>(each);
        const int width = label == nullptr
                              ? each->sizeHint().width()
                              : label->fontMetrics().horizontalAdvance(label->text()) +
                                    label->contentsMargins().left() +
                                    label->contentsMargins().right() + 2 * label->margin() + 1;
        widest = std::max(widest, width);
    }
    // Earlier rows are set again too, because the newest caption may be the widest: with widths of
    // 60 and then 90, both end at 90.
    for (QWidget* each : column) {
        each->setMinimumWidth(widest);
    }
}

void TItemPanel::Stretch() {
    Current()->addStretch(1);
}

// Turns display text into a plain name: "Head  &ID :" becomes "Head ID", the last trim removing
// the blank left before the colon. An empty text clears the caption, and Edit then sets no
// accessible name.
void TItemPanel::Caption(const QString& text) {
    // Blanks that stood for a line break, a colon or an ampersand mark are no part of the name.
    QString name = text.simplified().remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    caption_ = name.trimmed();
}
