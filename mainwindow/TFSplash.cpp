/*
 * Shows a start-up logo and settles when it goes away. ShowSplash reads the settings, then either
 * closes at once or shows the picture. After that the single-shot timer closes it, or
 * MainWindowShown does when the settings tie it to the main window. ShowSplash has to run first,
 * because it sets the flag MainWindowShown tests.
 */
#include "TFSplash.h"

#include "TSplashSettings.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

TFSplash::TFSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , imLogo(new QLabel(this))
    , tmrSplash(new QTimer(this)) {
    // Closing only hides the widget, so MainWindowShown can still be called after the timer has
    // closed it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    tmrSplash->setSingleShot(true);
    connect(tmrSplash, &QTimer::timeout, this, &TFSplash::tmrSplashTimer);
}

void TFSplash::ShowSplash(const QString& programFolder) {
    const TSplashSettings settings = TSplashSettings::Read(programFolder);
    if (settings.HasLogo()) {
        QImageReader reader(settings.Logo());
        const QImage logo = reader.read();
        if (!logo.isNull()) {
            imLogo->setPixmap(QPixmap::fromImage(logo));
            imLogo->setGeometry(0, 0, logo.width(), logo.height());
            resize(logo.size());
            if (const QScreen* screen = QGuiApplication::primaryScreen())
                move(TSplashSettings::CentredPosition(screen->size(), size()));
            FHasLogo = true;
        }
    }
    // A logo that is named but can't be decoded ends here too, just like no logo.
    if (!FHasLogo) {
        close();
        return;
    }
    show();
    // Paints right away instead of waiting for the event loop to deliver the paint event.
    repaint();
    FClosesWithMainWindow = settings.ClosesWithMainWindow();
    if (!FClosesWithMainWindow) {
        tmrSplash->setInterval(settings.DisplayTime());
        tmrSplash->start();
    }
}

void TFSplash::MainWindowShown() {
    if (FClosesWithMainWindow)
        close();
    else if (isVisible())
        raise(); // without a window manager nothing keeps it above the new main window
}

void TFSplash::tmrSplashTimer() {
    tmrSplash->stop();
    close();
}
