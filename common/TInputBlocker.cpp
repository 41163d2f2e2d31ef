/*
 * Swallows user input for the whole application through an event filter that is installed for as
 * long as the object exists. Both ends do nothing when there is no application object.
 */
#include "TInputBlocker.h"

#include <QCoreApplication>
#include <QEvent>

TInputBlocker::TInputBlocker() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

TInputBlocker::~TInputBlocker() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool TInputBlocker::eventFilter(QObject* watched, QEvent* event) {
    // Only what comes from the user through the window system; the program's own events pass.
    if (!event->spontaneous())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Close:
    case QEvent::ContextMenu:
        // True ends delivery here, so the target never sees the event.
        return true;
    // Paint and resize events, among others, still pass, so windows keep drawing.
    default:
        return QObject::eventFilter(watched, event);
    }
}
