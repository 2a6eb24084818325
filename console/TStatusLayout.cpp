/*
 * Lays out text blocks with a hanging indent on top of Qt's plain text layout. A change goes
 * through the base class first; blocks it left without lines or without the indent are then laid
 * out again. Asking for a block's rectangle makes the same check, so a block is corrected at the
 * latest when its size is needed. LayOut also stores the line count in the block, which the
 * document's total relies on.
 */
#include "console/TStatusLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

TStatusLayout::TStatusLayout(QTextDocument* document, qreal indent, std::function<int()> width)
    : QPlainTextDocumentLayout(document), indent_(indent), width_(std::move(width)) {}

QRectF TStatusLayout::blockBoundingRect(const QTextBlock& block) const {
    if (block.isValid() && block.isVisible() && NeedsLayout(block)) {
        LayOut(block);
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void TStatusLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    // Taken after the base class has run, so the comparison at the end shows only what the
    // indented layout changed.
    const int lines = document()->lineCount();
    for (QTextBlock block = document()->findBlock(from); block.isValid(); block = block.next()) {
        if (block.isVisible() && NeedsLayout(block)) {
            LayOut(block);
        }
        // Tested after the layout, so the first block beyond the change is still checked.
        if (block.position() > from + charsAdded) {
            break;
        }
    }
    if (document()->lineCount() != lines) {
        emit documentSizeChanged(documentSize());
    }
}

bool TStatusLayout::NeedsLayout(const QTextBlock& block) const {
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0) {
        return true;
    }
    const qreal margin = document()->documentMargin();
    // The second line tells how the block was broken: with margin 4 and indent 20 it belongs at
    // 24, and anything left of 23.5 is redone. The half pixel absorbs rounding.
    return layout->lineCount() > 1 && layout->lineAt(1).position().x() < margin + indent_ - 0.5;
}

void TStatusLayout::LayOut(const QTextBlock& block) const {
    QTextLayout* layout = block.layout();
    layout->setTextOption(document()->defaultTextOption());
    const qreal margin = document()->documentMargin();
    qreal width = width_ ? width_() : 0;
    // Without a usable width the text is laid out as if the line had no end.
    if (width <= 0) {
        width = static_cast<qreal>(INT_MAX);
    }
    width -= 2 * margin;

    layout->beginLayout();
    qreal height = 0;
    for (int n = 0;; ++n) {
        QTextLine line = layout->createLine();
        if (!line.isValid()) {
            break;
        }
        const qreal x = n == 0 ? 0 : indent_;
        line.setLeadingIncluded(true);
        // At least 1, since a view narrower than the indent would give a negative width.
        line.setLineWidth(std::max<qreal>(width - x, 1));
        line.setPosition(QPointF(margin + x, height));
        height += line.height();
        if (line.leading() < 0) {
            // Negative leading pulls the next line up; rounding goes towards zero, so -1.5 takes
            // off 1.
            height += std::ceil(line.leading());
        }
    }
    layout->endLayout();
    // A QTextBlock is a handle, so setting the count on this copy changes the document's own
    // block.
    QTextBlock counted = block;
    counted.setLineCount(layout->lineCount());
}
