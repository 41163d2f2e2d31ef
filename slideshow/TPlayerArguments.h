#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The player's command line: slydra [CONTAINER [S]] [--window-id ID].
// The second argument turns on screensaver mode only when it is exactly "S". --window-id (as
// the screensaver passes on what xscreensaver gave it) makes the player draw into that X
// window instead of a window of its own; it may stand anywhere.
struct TPlayerArguments {
    QString Container;
    bool ScreensaverMode = false;
    quint64 Window = 0;

    static TPlayerArguments Parse(const QStringList& arguments);
};
