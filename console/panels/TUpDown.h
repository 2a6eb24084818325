#pragma once

#include <QWidget>

class QLineEdit;

// The two arrows bound to an edit: each click steps the edit's number by step within
// [minimum, maximum] and writes it back into the edit, then emits clicked. An edit that holds
// no number (emptied by a failed Read) steps from 0.
class TUpDown : public QWidget {
    Q_OBJECT

public:
    TUpDown(QLineEdit& buddy, int minimum, int maximum, int step, QWidget* parent = nullptr);

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int Increment() const { return step_; }
    // What the arrow does; up is towards the maximum.
    void StepBy(bool up);
    // Names the arrows "<base> up" and "<base> down" for screen readers.
    void SetAccessibleBase(const QString& base);

signals:
    void clicked();

private:
    QLineEdit& buddy_;
    int minimum_;
    int maximum_;
    int step_;
};
