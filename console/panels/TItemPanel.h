#pragma once

#include <map>
#include <vector>

#include <QString>

#include <QFrame>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// One panel of the main window's panel area. The panels of the items build themselves from
// these pieces, top to bottom; groups and rows nest. Every control that has a name in the
// program gets it as its objectName.
class TItemPanel : public QFrame {
    // Without it qobject_cast (and findChildren) would take any frame for a panel.
    Q_OBJECT

public:
    explicit TItemPanel(const char* name, QWidget* parent = nullptr);

protected:
    QLabel* Title(const char* name, const QString& text);
    QLabel* Text(const char* name, const QString& text);
    // A text whose long run of blanks stood for a line break in a narrow label: kept as it is,
    // the label no wider than its longest part, so the blanks end the first line.
    QLabel* BrokenText(const char* name, const QString& text);
    QPushButton* Button(const char* name, const QString& caption, const QString& hint = QString());
    // An edit; upperCase turns what is typed into capitals.
    QLineEdit* Edit(const char* name, int maxLength, bool readOnly = false, const char* text = "",
                    bool upperCase = false);
    // Up-down arrows bound to buddy, placed after it.
    void UpDown(const char* name, QLineEdit* buddy, int minimum, int maximum, int step = 1);
    QCheckBox* Check(const char* name, const QString& caption, bool checked = false);
    QProgressBar* Gauge(const char* name, bool vertical);
    // A radio group of items side by side, the first one selected.
    QGroupBox* RadioGroup(const char* name, const QString& title,
                          const std::vector<const char*>& items);

    // What a screen reader calls the edits and arrows that follow ("<caption> value", "<caption>
    // up"): the latest text, check box or group caption, unless a panel names them so.
    void Caption(const QString& text);

    QGroupBox* BeginGroup(const char* name, const QString& title);
    void EndGroup();
    void BeginRow();
    void EndRow();
    void Stretch();

private:
    QBoxLayout* Current() const { return layouts_.back(); }
    QWidget* CurrentParent() const { return parents_.back(); }
    template <typename T>
    T* Add(T* widget, const char* name);

    std::vector<QBoxLayout*> layouts_;
    std::vector<QWidget*> parents_;
    // The first control of each row (a caption), by the layout the rows stand in.
    std::map<QBoxLayout*, std::vector<QWidget*>> rowCaptions_;
    QString caption_;
    std::map<const QLineEdit*, QString> editCaptions_;
};
