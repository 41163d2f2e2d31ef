#pragma once

#include <QString>

// Holds off the desktop's screensaver and screen blanking while a slideshow plays, through
// the freedesktop "org.freedesktop.ScreenSaver" Inhibit/UnInhibit calls on the session bus.
// Without a session bus or a service that answers, nothing is held and nothing fails. A
// process that dies loses its bus connection, and the services drop its inhibits with it.
class TScreenSaverInhibitor {
public:
    static constexpr const char* Service = "org.freedesktop.ScreenSaver";
    static constexpr const char* Path = "/org/freedesktop/ScreenSaver";
    // Bounds each call: a service that hangs must not freeze the player.
    static constexpr int CallTimeoutMs = 1000;

    explicit TScreenSaverInhibitor(QString applicationName);
    ~TScreenSaverInhibitor();
    TScreenSaverInhibitor(const TScreenSaverInhibitor&) = delete;
    TScreenSaverInhibitor& operator=(const TScreenSaverInhibitor&) = delete;

    // Does nothing while held.
    void Inhibit(const QString& reason);
    // Does nothing while not held.
    void Release();
    bool Held() const { return FHeld; }

private:
    QString FApplicationName;
    bool FHeld = false;
    uint FCookie = 0;
};
