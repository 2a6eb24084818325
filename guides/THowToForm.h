#pragma once

#include <QDialog>

#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class THowToExample;
class TScreenFit;

// What every how-to window shares: a dialog border with only a close box, centred on the
// screen, opened without being modal; closing it only hides it, so each opening shows the same
// instance. The windows build their content top to bottom from numbered lines ("1.", "2.", ...
// beside each text), plain texts and framed example panels.
class THowToForm : public QDialog {
    Q_OBJECT

public:
    THowToForm(const char* objectName, const QString& caption, QWidget* parent = nullptr);

    // Shows the window centred, or brings it to the front when it is already open.
    void ShowInFront();

protected:
    // Lays the page out again after a part of it was shown or hidden; the window follows.
    void FitContents();
    // A numbered line: the number label ("1.") and its text. More text for the same number
    // follows with Text().
    QLabel* Line(const char* number, const QString& text);
    // A text under the last numbered line, in line with its text.
    QLabel* Text(const QString& text, const char* name = nullptr);
    THowToExample* Example(const char* name);
    // Examples side by side, under the last line; each marked above its picture ("o", "x")
    // and explained below it.
    struct TMarkedExample {
        const char* name;
        const char* mark;
        const char* picture;
        const char*
            explanation;  // null for none; marked with QT_TR_NOOP by the window that gives it
    };
    void MarkedExamples(const std::vector<TMarkedExample>& examples);
    QVBoxLayout* Content() const { return content_; }
    // A column to the right of the content, for a tall picture that would make the window too
    // tall for a small screen; created on first use.
    QVBoxLayout* SideColumn();

private:
    void AddBlock(QWidget* block);

    QWidget* body_;
    TScreenFit* screenFit_;
    QHBoxLayout* outer_;
    QVBoxLayout* content_;
    QVBoxLayout* side_ = nullptr;
    QGridLayout* lines_ = nullptr;
    int lineCount_ = 0;
};
