#include "app/TApplication.h"

#include <exception>

#include "app/TQtMessageBoxes.h"

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      ownBoxes_(std::make_unique<TQtMessageBoxes>()),
      boxes_(ownBoxes_.get()) {
    // The title, without the display name Qt would append to every window caption.
    setApplicationName(Title);
    // The boot window alone decides when the program ends (it stays hidden during a session).
    setQuitOnLastWindowClosed(false);
}

void TApplication::SetMessageBoxes(TMessageBoxes* boxes) {
    boxes_ = boxes != nullptr ? boxes : ownBoxes_.get();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException("Unknown exception");
    }
    return false;
}

void TApplication::ShowException(const std::string& message) {
    boxes_->MessageBox(Title, ExceptionText(message), TMsgIcon::Error, TMsgButtons::Ok);
}

std::string TApplication::ExceptionText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}
