#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

// The screensaver's small rules, kept apart from its windows.

// Splits the [Config] Files value as read (the INI reader has already taken away one pair of
// double quotes around the whole value, so a pair is put back first): blanks and control
// characters before an item are skipped; an item that starts with a double quote runs to the
// matching one, two double quotes inside standing for one; any other item runs to the next
// comma or blank; a comma ends an item, and a comma at the very end adds an empty item.
QStringList SplitFileList(const QString& value);

// A picture larger than the screen shrinks by 0.99 a step (extended precision, truncated)
// until it fits; a picture that fits keeps its size.
QSize FitToScreen(QSize picture, QSize screen);

// The cursor went more than 50 pixels from where it was, across or down.
bool MovedTooFar(QPoint start, QPoint now);
