#pragma once

#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

// The named control inside a window; a missing one stops the test with its name instead of a
// null dereference.
template <typename T = QWidget>
T& Child(QWidget& window, const std::string& name) {
    T* child = window.findChild<T*>(QString::fromStdString(name));
    if (child == nullptr) {
        throw std::runtime_error("no control " + name);
    }
    return *child;
}
