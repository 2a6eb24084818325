#pragma once

#include <memory>
#include <string>

#include <QApplication>

#include "platform/frontend/TMessageBoxes.h"

// The application object: its title, and the one place an exception from any handler is
// caught and shown, after which the message loop goes on.
class TApplication : public QApplication {
    Q_OBJECT

public:
    static constexpr const char* Title = "Adjustment program";

    TApplication(int& argc, char** argv);

    // Where exception boxes go; the Qt boxes unless a test replaces them.
    void SetMessageBoxes(TMessageBoxes* boxes);

    bool notify(QObject* receiver, QEvent* event) override;

    // The standard exception box: the application title as caption, the message as text.
    void ShowException(const std::string& message);

    // The text of the exception box: the message with a full stop added, unless it ends in "."
    // or a mark that sorts before it ("!", ")", ",", ...).
    static std::string ExceptionText(const std::string& message);

private:
    std::unique_ptr<TMessageBoxes> ownBoxes_;
    TMessageBoxes* boxes_;
};
