/*
 * Reports the primary screen's current size and depth as one mode, offers that mode alone, and
 * answers a switch by comparing the request with it.
 */
#include "TDisplay.h"

#include <QGuiApplication>
#include <QScreen>

TDisplay::TMode TDisplay::Metrics() {
    TMode mode;
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    // With no screen the mode stays all zeros, and Modes() then lists that zero mode.
    if (!screen)
        return mode;
    // Device pixels, as the screen really has them, not the scaled logical size.
    const qreal ratio = screen->devicePixelRatio();
    // A logical width of 1280 at ratio 1.5 gives 1920.
    mode.Width = qRound(screen->geometry().width() * ratio);
    mode.Height = qRound(screen->geometry().height() * ratio);
    mode.BitsPerPixel = screen->depth();
    return mode;
}

QList<TDisplay::TMode> TDisplay::Modes() {
    return {Metrics()};
}

bool TDisplay::ModeAvailable(const TMode& mode) {
    return Modes().contains(mode);
}

int TDisplay::SetMode(const TMode& mode) {
    return ModeAvailable(mode) ? 0 : -1;
}
