/*
 * Runs the event queue once with a filter on the whole application, so that queued input is
 * consumed while other events are delivered as usual.
 */
#include "console/TPendingInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

class TInputSwallower : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            // A key bound to a shortcut can reach its owner as these events, so swallowing key
            // presses alone would still let it trigger.
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::ContextMenu:
                // Returning true ends the delivery here, before the watched object sees the event.
                return true;
            default:
                return QObject::eventFilter(watched, event);
        }
    }
};

}  // namespace

void TPendingInput::Discard() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return;
    }
    // On the stack because it serves this one pass; input that arrives after the filter is removed
    // gets through again.
    TInputSwallower swallower;
    application->installEventFilter(&swallower);
    QCoreApplication::processEvents();
    application->removeEventFilter(&swallower);
}
