/*
 * Reads or writes one INI value through a temporary TIniFile, which is destroyed before the call
 * returns.
 */
#include "IniRoutines.h"

#include "platform/TIniFile.h"

QString IniReadString(const QString& file, const QString& section, const QString& key) {
    return TIniFile(file).ReadString(section, key);
}

void IniWriteString(const QString& file, const QString& section, const QString& key,
                    const QString& value) {
    TIniFile(file).WriteString(section, key, value);
}
