#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

class QGridLayout;
class QLabel;

// The framed example panel of a how-to window: a picture of the printed pattern, drawn at build
// time from the program's own pages, with the window's labels over, under or beside it. A
// picture made of columns has its columns equally wide, so column labels stand each centred
// over its column.
class THowToExample : public QFrame {
public:
    explicit THowToExample(const char* name, QWidget* parent = nullptr);

    // The picture ":/howto/<picture>.png" in the middle of the panel. A picture that is not
    // there shows its name in its place, so a missing one is seen, not silently left out.
    QLabel* Picture(const char* picture);
    // One label per column of the picture, above it or below it. Labels whose text is in red
    // are drawn red.
    void ColumnLabels(const QStringList& texts, bool above, const QStringList& red = {});
    // A label beside the picture: left, right, above or below it.
    enum class TSide { Left, Right, Above, Below };
    QLabel* Beside(TSide side, const QString& text);
    // A text line under everything so far.
    QLabel* Note(const QString& text);
    // Labels whose vertical places are given by the picture's sidecar resource
    // ":/howto/<picture>.places" (lines "key fraction", fraction of the picture's height),
    // written by the picture tool from the page; texts maps each key to its label. A key the
    // sidecar does not give gets no label.
    void PlacedLabels(const char* picture, const std::vector<std::pair<QString, QString>>& texts);

private:
    QGridLayout* grid_;
    QLabel* picture_ = nullptr;
    int noteRow_ = 3;
};
