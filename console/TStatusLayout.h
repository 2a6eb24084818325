#pragma once

#include <functional>

#include <QPlainTextDocumentLayout>

class QTextBlock;
class QTextDocument;

// The layout of the status area's text: a message too long for one line breaks at a word
// boundary, and its continuation lines are indented, so a wrapped word never reads as a
// message of its own.
class TStatusLayout : public QPlainTextDocumentLayout {
public:
    // width: the width the text is laid out in (the memo's viewport).
    TStatusLayout(QTextDocument* document, qreal indent, std::function<int()> width);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    // True when the block has no lines yet, or was broken without the indent (the base layout
    // lays out some blocks on its own, e.g. after a change of width).
    bool NeedsLayout(const QTextBlock& block) const;
    void LayOut(const QTextBlock& block) const;

    qreal indent_;
    std::function<int()> width_;
};
