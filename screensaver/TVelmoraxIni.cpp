/*
 * Reads and writes the configuration that decides between the photo show and the slideshow player.
 * Only the file name is held here: every getter and setter makes its own TIniFile, so no values
 * are kept between calls. The two setters are counterparts, each leaving the keys in a state that
 * NamesSlideshow tells apart.
 */
#include "TVelmoraxIni.h"

#include "ScreensaverRules.h"

#include "platform/TCaseInsensitivePath.h"
#include "platform/TIniFile.h"
#include "platform/TSystemPaths.h"

#include <QFileInfo>

namespace {
const QString Screensaver = QStringLiteral("Screensaver");
} // namespace

QString TVelmoraxIni::DefaultFileName() {
    return TCaseInsensitivePath::Resolve(TSystemPaths::SystemFolder() +
                                         QStringLiteral("/VELMORAX.INI"));
}

TVelmoraxIni::TVelmoraxIni(QString fileName)
    : FFileName(std::move(fileName)) {}

QStringList TVelmoraxIni::FileList() const {
    return SplitFileList(
        TIniFile(FFileName).ReadString(QStringLiteral("Config"), QStringLiteral("Files")));
}

QString TVelmoraxIni::Program() const {
    return TIniFile(FFileName).ReadString(Screensaver, QStringLiteral("Program"));
}

QString TVelmoraxIni::Filename() const {
    return TIniFile(FFileName).ReadString(Screensaver, QStringLiteral("Filename"));
}

bool TVelmoraxIni::NamesSlideshow() const {
    const QFileInfo program(Program());
    const QFileInfo slideshow(Filename());
    // All conditions must hold; a player that exists but may not be executed gives false, and the
    // photos are shown instead.
    return !Program().isEmpty() && !Filename().isEmpty() && program.isFile() &&
           program.isExecutable() && slideshow.isFile();
}

void TVelmoraxIni::SetSlideshow(const QString& program, const QString& filename) const {
    // The photo list stays in the file, unused as long as the slideshow can be played.
    TIniFile(FFileName).WriteStrings(Screensaver, {{QStringLiteral("Program"), program},
                                                   {QStringLiteral("Filename"), filename}});
}

void TVelmoraxIni::SetPhotoList(const QString& photoListText) const {
    TIniFile file(FFileName);
    file.WriteStrings(QStringLiteral("Config"), {{QStringLiteral("Files"), photoListText}});
    // Emptying both keys makes NamesSlideshow false, without which the new photo list would be
    // passed over for the old slideshow.
    file.WriteStrings(Screensaver, {{QStringLiteral("Program"), QString()},
                                    {QStringLiteral("Filename"), QString()}});
}

QString TVelmoraxIni::ScreensaverProgram() {
    return TSystemPaths::SiblingProgram(QStringLiteral("velmorax"));
}
