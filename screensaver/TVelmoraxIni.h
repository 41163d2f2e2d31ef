#pragma once

#include <QString>
#include <QStringList>

// The screensaver configuration file "VELMORAX.INI" in the system folder:
//   [Config] Files           the photos to show, each full path in double quotes, comma separated
//   [Screensaver] Program    the slideshow player to hand over to
//   [Screensaver] Filename   the slideshow it plays
class TVelmoraxIni {
public:
    static QString DefaultFileName();
    explicit TVelmoraxIni(QString fileName = DefaultFileName());
    const QString& FileName() const { return FFileName; }

    QStringList FileList() const;
    QString Program() const;
    QString Filename() const;
    // Program is a program file and Filename a file: the show is the player's.
    bool NamesSlideshow() const;

    // "Use slideshow as screensaver": both keys in one rewrite. Throws EIniFileException.
    void SetSlideshow(const QString& program, const QString& filename) const;

    // A photo screensaver: the photo list text, and no slideshow to hand over to, so the
    // photos are shown. Throws EIniFileException.
    void SetPhotoList(const QString& photoListText) const;

    // Where the system's screensaver setting points: the velmorax program beside the
    // running one.
    static QString ScreensaverProgram();

private:
    QString FFileName;
};
