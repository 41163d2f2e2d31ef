#pragma once

#include <QByteArray>
#include <QString>

// Names inside the binary files (album index, slideshow container). Written as UTF-8 and cut
// on a character boundary, so a cut never leaves half a character behind; read as UTF-8 when
// the bytes are valid UTF-8, else as Windows-1252, so files made on Windows still read.

// At most maxBytes bytes of UTF-8, never splitting a character.
QByteArray EncodeStoredName(const QString& name, int maxBytes);
QString DecodeStoredName(const QByteArray& bytes);
// Upper-cases a to z only: the case rule of the stores (accented letters keep their case).
QString AsciiUpperCase(const QString& text);
bool SameNameIgnoringAsciiCase(const QString& a, const QString& b);
