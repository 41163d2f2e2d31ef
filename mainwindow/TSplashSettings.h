#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

// The splash's "startup.ini" ([splash] logo, displaytime) in the program folder.
class TSplashSettings {
public:
    static TSplashSettings Read(const QString& programFolder);

    // The logo path as resolved (relative paths are taken from the program folder).
    QString Logo() const { return FLogo; }
    bool HasLogo() const { return FHasLogo; }
    // Milliseconds from the file; 0 when missing.
    int DisplayTime() const { return FDisplayTime; }
    // A timer interval of 0 would never close the splash: a missing or zero time closes it
    // as soon as the main window is up, so the splash never outlives the start.
    bool ClosesWithMainWindow() const { return FDisplayTime <= 0; }

    // Left and top centring the window on the screen (integer halves).
    static QPoint CentredPosition(QSize screen, QSize window);

private:
    QString FLogo;
    bool FHasLogo = false;
    int FDisplayTime = 0;
};
