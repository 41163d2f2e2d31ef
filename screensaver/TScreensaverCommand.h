#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the screensaver was started to do, from its arguments:
//   "/S" (any case)              run the show full screen
//   "/P HANDLE"                  preview in the window HANDLE (decimal)
//   --window-id ID, -window-id   draw the show into the X window ID (decimal or 0x hex), as
//                                xscreensaver starts its hacks
//   --root, -root                draw into $XSCREENSAVER_WINDOW when xscreensaver set it,
//                                else run the show full screen
//   anything else, or nothing    the configuration window
// $XSCREENSAVER_WINDOW alone changes nothing: a bare start stays the configuration window.
struct TScreensaverCommand {
    enum class TMode { Configure, Show, Preview, Embedded };
    TMode Mode = TMode::Configure;
    quint64 Window = 0; // Preview and Embedded: the window to draw into

    static TScreensaverCommand Parse(const QStringList& arguments,
                                     const QString& xscreensaverWindow);
    // Decimal or 0x-hexadecimal; 0 for anything else.
    static quint64 ParseWindowId(const QString& text);
};
