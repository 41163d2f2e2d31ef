#pragma once

#include <QString>

// One INI operation per call: open, read or write one value, close.
// Empty when the file, section or key is missing.
QString IniReadString(const QString& file, const QString& section, const QString& key);
// Throws EIniFileException ("Unable to write to <file>") when the write fails.
void IniWriteString(const QString& file, const QString& section, const QString& key,
                    const QString& value);
