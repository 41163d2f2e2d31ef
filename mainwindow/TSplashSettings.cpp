/*
 * Reads the splash values once into a plain object, which then answers without going back to the
 * file.
 */
#include "TSplashSettings.h"

#include "common/PathRoutines.h"
#include "platform/TIniFile.h"

#include <QDir>
#include <QFileInfo>

TSplashSettings TSplashSettings::Read(const QString& programFolder) {
    TSplashSettings settings;
    const TIniFile ini(JoinPath(programFolder, QStringLiteral("startup.ini")));
    const QString logo = ini.ReadString(QStringLiteral("splash"), QStringLiteral("logo"));
    if (!logo.isEmpty()) {
        settings.FLogo = QDir(programFolder).absoluteFilePath(logo);
        // A folder or a missing file gives false, though Logo() still returns the resolved path.
        settings.FHasLogo = QFileInfo(settings.FLogo).isFile();
    }
    settings.FDisplayTime =
        ini.ReadInteger(QStringLiteral("splash"), QStringLiteral("displaytime"), 0);
    return settings;
}

QPoint TSplashSettings::CentredPosition(QSize screen, QSize window) {
    // Each half is cut separately: a width of 1921 with a window of 400 gives 960 - 200 = 760.
    return QPoint(screen.width() / 2 - window.width() / 2,
                  screen.height() / 2 - window.height() / 2);
}
