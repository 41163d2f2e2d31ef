#pragma once

#include "../platform/TScopedEnvironment.h"
#include "support/TTempFolder.h"

#include <QString>
#include <ostream>

// QString values in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A home folder of its own for one test (HOME, the XDG folders and the temporary folder
// inside a temporary folder, with a desktop folder) and a small installation medium in it:
// a main program "kwinto_setup", the data with a shipped album index, two example albums,
// the player with its uninstaller, and the product's uninstaller.
class TTestInstallHome {
public:
    TTestInstallHome();

    QString Home() const { return FRoot.File(QStringLiteral("home")); }
    QString Medium() const { return FRoot.File(QStringLiteral("medium")); }
    QString Desktop() const { return Home() + QStringLiteral("/Desktop"); }
    QString DataHome() const { return Home() + QStringLiteral("/.local/share"); }
    QString Applications() const { return DataHome() + QStringLiteral("/applications"); }
    QString InstallRoot() const { return DataHome() + QStringLiteral("/Tolvar software"); }
    QString Outside() const { return FRoot.File(QStringLiteral("outside")); }

    // Writes a file (and its folders); an executable one is a small shell program.
    static void WriteFile(const QString& path, const QByteArray& bytes, bool executable = false);
    static QByteArray ReadFile(const QString& path);
    // Install.ini of the medium with these destinations (sources fixed).
    void WriteDescription(const QString& destinations) const;
    static QString DefaultDestinations();

private:
    TTempFolder FRoot;
    TScopedEnvironment FEnvironment;
};
