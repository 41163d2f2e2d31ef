#pragma once

#include <QByteArray>
#include <QString>

// The user's xscreensaver settings (~/.xscreensaver): a resource file in which "programs:"
// is one value continued over many lines ("\" at the end of a line), its entries separated by
// "\n". xscreensaver runs each entry through /bin/sh, so a program path goes in quoted.
class TXScreensaverConfig {
public:
    // The entry that runs program on the screensaver window; empty when the path holds a
    // character this file cannot carry safely (quotes, backslashes, control characters).
    static QString Command(const QString& programPath);
    // The text with program in its "programs:" list (added at the end when no entry runs it
    // yet), enabled, and chosen as the one screensaver ("mode: one", "selected:" its index).
    // Every other line stays as it was.
    static QByteArray WithProgram(const QByteArray& text, const QString& programPath);
    // A new settings file that runs only program; xscreensaver takes its defaults for the rest.
    static QByteArray NewFile(const QString& programPath);
    // Index of the entry that runs program, or -1.
    static int EntryIndex(const QByteArray& text, const QString& programPath);
};
