/*
 * Lays out a framed example as a grid of three rows and three columns with the picture in the
 * middle cell, labels around it and notes underneath. Picture should be called first: ColumnLabels
 * takes its width from the loaded pixmap and PlacedLabels its height. The remaining calls fill
 * cells of the same grid, so their order matters just for notes, which stack in call order.
 */
#include "guides/THowToExample.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTextStream>

#include <map>

namespace {

// Rows and columns of the panel's grid: the picture sits in the middle cell.
constexpr int AboveRow = 0;
constexpr int PictureRow = 1;
// Notes follow directly below, from row 3 on.
constexpr int BelowRow = 2;
constexpr int LeftColumn = 0;
constexpr int PictureColumn = 1;
constexpr int RightColumn = 2;

QLabel* MakeLabel(QWidget* parent, const QString& text, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment);
    return label;
}

}  // namespace

THowToExample::THowToExample(const char* name, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    grid_ = new QGridLayout(this);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(2);
}

QLabel* THowToExample::Picture(const char* picture) {
    picture_ = new QLabel(this);
    picture_->setObjectName(objectName() + "Picture");
    const QPixmap pixmap(QString(":/howto/%1.png").arg(picture));
    // The name shown instead gets no fixed size, and the label's pixmap stays null, which
    // ColumnLabels checks for.
    if (pixmap.isNull()) {
        picture_->setText(QString("[%1]").arg(picture));
    } else {
        picture_->setPixmap(pixmap);
        picture_->setFixedSize(pixmap.size());
    }
    // Records the requested name whether or not the picture was found.
    picture_->setProperty("picture", QString(picture));
    grid_->addWidget(picture_, PictureRow, PictureColumn, Qt::AlignCenter);
    return picture_;
}

void THowToExample::ColumnLabels(const QStringList& texts, bool above, const QStringList& red) {
    auto* strip = new QWidget(this);
    strip->setObjectName(objectName() + (above ? "ScaleAbove" : "ScaleBelow"));
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const QString& text : texts) {
        QLabel* label = MakeLabel(strip, text, Qt::AlignCenter);
        // Matching is by text, so one "NG" in red colours both outer labels of "NG", "-3", "0",
        // "3", "NG".
        if (red.contains(text)) {
            label->setStyleSheet("color: red;");
        }
        // Equal stretch: each label takes one column's width of the picture.
        layout->addWidget(label, 1);
    }
    // Ties the strip to the picture's width: 300 pixels and three labels give about 100 pixels per
    // label. Without a pixmap the strip keeps its natural width.
    if (picture_ != nullptr && !picture_->pixmap().isNull()) {
        strip->setFixedWidth(picture_->pixmap().width());
    }
    grid_->addWidget(strip, above ? AboveRow : BelowRow, PictureColumn, Qt::AlignCenter);
}

// Right shares its cell with PlacedLabels, and Above and Below share theirs with ColumnLabels;
// using both on one panel would draw them over each other. The label is returned so that the
// caller can adjust its font or width.
QLabel* THowToExample::Beside(TSide side, const QString& text) {
    QLabel* label = nullptr;
    switch (side) {
        case TSide::Left:
            label = MakeLabel(this, text, Qt::AlignRight | Qt::AlignVCenter);
            grid_->addWidget(label, PictureRow, LeftColumn);
            break;
        case TSide::Right:
            label = MakeLabel(this, text, Qt::AlignLeft | Qt::AlignVCenter);
            grid_->addWidget(label, PictureRow, RightColumn);
            break;
        case TSide::Above:
            label = MakeLabel(this, text, Qt::AlignCenter);
            grid_->addWidget(label, AboveRow, PictureColumn);
            break;
        case TSide::Below:
            label = MakeLabel(this, text, Qt::AlignCenter);
            grid_->addWidget(label, BelowRow, PictureColumn);
            break;
    }
    return label;
}

QLabel* THowToExample::Note(const QString& text) {
    QLabel* label = MakeLabel(this, text, Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    // Spans all three columns; the row counter moves on, so the first note is in row 3 and the
    // second in row 4.
    grid_->addWidget(label, noteRow_++, LeftColumn, 1, 3);
    return label;
}

void THowToExample::PlacedLabels(const char* picture,
                                 const std::vector<std::pair<QString, QString>>& texts) {
    QFile file(QString(":/howto/%1.places").arg(picture));
    // Without a sidecar the panel simply has no placed labels.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return;
    }
    std::map<QString, double> places;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList parts = in.readLine().split(' ', Qt::SkipEmptyParts);
        bool ok = false;
        // A line that does not have exactly two parts, or whose second part is not a number,
        // leaves ok false and is skipped. A repeated key keeps its last fraction.
        const double fraction = parts.size() == 2 ? parts[1].toDouble(&ok) : 0.0;
        if (ok) {
            places[parts[0]] = fraction;
        }
    }
    const int height = picture_ != nullptr ? picture_->pixmap().height() : 0;
    auto* column = new QWidget(this);
    column->setObjectName(objectName() + "Places");
    column->setFixedHeight(height);
    int widest = 0;
    for (const auto& [key, text] : texts) {
        const auto it = places.find(key);
        if (it == places.end()) {
            continue;
        }
        // The arrow points left, from the label to the picture.
        QLabel* label = MakeLabel(column, QString::fromUtf8("\u2190 ") + text, Qt::AlignLeft);
        // The column has no layout, so the label must be sized here before its height and width
        // are used.
        label->adjustSize();
        // Centres the label on its place: fraction 0.25 of a 400 pixel picture is 100, and a 16
        // pixel high label starts at 92.
        label->move(0, static_cast<int>(it->second * height) - label->height() / 2);
        widest = std::max(widest, label->width());
    }
    // With no layout to work it out, the width has to be set by hand.
    column->setFixedWidth(widest);
    grid_->addWidget(column, PictureRow, RightColumn, Qt::AlignTop);
}
