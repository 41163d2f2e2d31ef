/*
 * Builds a throwaway home folder and a small installation medium inside one temporary folder, and
 * points the process environment at them. The constructor sets the variables first, then creates
 * the folders, and last fills the medium through WriteFile and WriteDescription. The paths come
 * from the header's accessors, which all start at FRoot, so the environment and the files agree. A
 * test can call WriteDescription again to replace Install.ini with other destinations.
 */
#include "TTestInstallHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TTestInstallHome::TTestInstallHome() {
    FEnvironment.Set("HOME", Home().toUtf8());
    FEnvironment.Set("XDG_CONFIG_HOME", (Home() + QStringLiteral("/.config")).toUtf8());
    FEnvironment.Set("XDG_DATA_HOME", DataHome().toUtf8());
    FEnvironment.Set("XDG_CACHE_HOME", (Home() + QStringLiteral("/.cache")).toUtf8());
    FEnvironment.Set("TMPDIR", FRoot.File(QStringLiteral("tmp")).toUtf8());
    // A desktop name or data folders of the surrounding session would otherwise reach code that
    // reads these variables.
    FEnvironment.Unset("XDG_CURRENT_DESKTOP");
    FEnvironment.Unset("XDG_DATA_DIRS");
    QDir().mkpath(Desktop());
    QDir().mkpath(FRoot.File(QStringLiteral("tmp")));
    QDir().mkpath(Outside());

    const QString m = Medium();
    WriteFile(m + QStringLiteral("/DATA/BIN/PROGRAM/kwinto_setup"), "#!/bin/sh\nexit 0\n", true);
    WriteFile(m + QStringLiteral("/DATA/BIN/PROGRAM/velmorax"), "#!/bin/sh\nexit 0\n", true);
    WriteFile(m + QStringLiteral("/DATA/BIN/PROGRAM/kwinto.svg"), "<svg/>\n");
    WriteFile(m + QStringLiteral("/DATA/BIN/DATA/Album.tqz"), QByteArray(102, 's'));
    WriteFile(m + QStringLiteral("/DATA/BIN/DATA/startup.ini"), "[Startup]\nshipped=1\n");
    WriteFile(m + QStringLiteral("/DATA/BIN/DATA/Zeduda Help.html"), "<html></html>\n");
    WriteFile(m + QStringLiteral("/DATA/ALBUMS/ALBUM1/Sunset.jpg"), "jpeg 1");
    WriteFile(m + QStringLiteral("/DATA/ALBUMS/ALBUM2/Night.jpg"), "jpeg 2");
    WriteFile(m + QStringLiteral("/DATA/SLYDRA/slydra"), "#!/bin/sh\nexit 0\n", true);
    WriteFile(m + QStringLiteral("/DATA/SLYDRA/Uninstall"), "#!/bin/sh\nexit 0\n", true);
    WriteFile(m + QStringLiteral("/DATA/SLYDRA/Uninstall.ini"), "[Uninstall]\nProgram=slydra\n");
    WriteFile(m + QStringLiteral("/DATA/SLYDRA/DirOrar.html"), "<html></html>\n");
    WriteFile(m + QStringLiteral("/DATA/UNINSTALL/Uninstall"), "#!/bin/sh\nexit 0\n", true);
    WriteFile(m + QStringLiteral("/DATA/UNINSTALL/Uninstall.ini"), "[Uninstall]\nProgram=kwinto\n");
    WriteDescription(DefaultDestinations());
}

QString TTestInstallHome::DefaultDestinations() {
    // The entries pair by position with the six sources in WriteDescription: the third,
    // Albums/Album1, belongs to DATA\ALBUMS\ALBUM1 and the fifth to DATA\SLYDRA. Changing the
    // number or order of one list means changing the other.
    return QStringLiteral("INSTALLDIR;INSTALLDIR;Albums/Album1;Albums/Album2;INSTALLDIR..\\Slydra;"
                          "INSTALLDIR;");
}

void TTestInstallHome::WriteDescription(const QString& destinations) const {
    WriteFile(Medium() + QStringLiteral("/Install.ini"),
              QStringLiteral("[logo]\nfilename=logo.bmp\ncompany=Tolvar\n[program]\nname=Kwinto\n"
                             "[install]\nsource=DATA\\BIN\\PROGRAM;DATA\\BIN\\DATA;"
                             "DATA\\ALBUMS\\ALBUM1;DATA\\ALBUMS\\ALBUM2;DATA\\SLYDRA;"
                             "DATA\\UNINSTALL;\ndestination=%1\n")
                  .arg(destinations)
                  .toUtf8());
}

void TTestInstallHome::WriteFile(const QString& path, const QByteArray& bytes, bool executable) {
    // QFile creates the file but not its folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // An exception stops the test here, so it cannot run on a half-built medium.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(bytes);
    file.close();
    // The execute bits are added to the permissions the new file already has, so its read and
    // write bits stay.
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup |
                            QFile::ExeOther);
}

QByteArray TTestInstallHome::ReadFile(const QString& path) {
    QFile file(path);
    // An unreadable or absent file gives the same empty result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
