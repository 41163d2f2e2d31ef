#pragma once

#include <QString>
#include <QStringList>

// The settings file "Joliq.ini" in the program folder. Every access goes through the INI
// service; nothing is cached. A setter of several keys rewrites the file once. Writes throw
// EIniFileException ("Unable to write to <path>") and leave every other value as it was.
class TSettings {
public:
    // Settings of the given program folder (default: ProgramFolder()).
    TSettings();
    explicit TSettings(QString programFolder);

    QString FileName() const; // program folder + "/Joliq.ini"
    const QString& Folder() const { return FProgramFolder; }

    // [Albums] album: full album folder path with trailing "/" (empty when unset).
    QString Album() const;
    void SetAlbum(const QString& albumFolder) const;
    // The current album; when unset, program folder + "/Albums/album1/" is written back first.
    QString CurrentAlbumWithDefault() const;
    QString DefaultAlbum() const;

    // [Explore]
    QString ExploreDirectory() const; // default: the user's pictures folder
    void SetExploreDirectory(const QString& folder) const;
    int ExploreDisplay() const; // 0..4, default 2 (also for anything not in 0..4)
    void SetExploreDisplay(int code) const;
    static int ThumbnailSizeOfCode(int code); // 40, 75, 100, 170, 550
    bool ExploreDisplayName() const;          // default true; -1/0 written, true/1 accepted
    void SetExploreDisplayName(bool show) const;
    // [Explore] ThumbnailCache: read and fill the desktop's thumbnail cache; default true,
    // written and read as ExploreDisplayName is.
    bool ThumbnailCache() const;
    void SetThumbnailCache(bool use) const;

    // [Explorer] Favorites: at most 21 folders, ";" separated.
    QStringList ExplorerFavorites() const; // default: the pictures folder
    void SetExplorerFavorites(const QStringList& folders) const;

    // [printer]
    struct TReportSettings {
        int Orientation = 0; // 2 portrait, 1 landscape, 0 best fit
        int ImagesPerPage = 1;
        bool Stretch = false;
        bool Scale = false;
        bool DrawImageName = false;
        bool DrawFrame = false;
    };
    TReportSettings Report() const;
    void SetReport(const TReportSettings& report) const;

    // [screenmode]: the mode to restore on exit; Width 0 means nothing to restore.
    struct TScreenMode {
        int Width = 0;
        int Height = 0;
        int BitsPerPixel = 0;
    };
    TScreenMode ScreenMode() const;
    void SetScreenMode(const TScreenMode& mode) const;

    // [Startup] ShowTip, typed boolean; default true.
    bool ShowTip() const;
    void SetShowTip(bool show) const;

    // [Reopen] Filename0..Filename9, newest first; empty entries are left out on reading.
    static constexpr int ReopenKeyCount = 10;
    QStringList ReopenFiles() const;
    // Writes all ten keys; keys without an entry get an empty value.
    void SetReopenFiles(const QStringList& files) const;

private:
    QString Read(const QString& section, const QString& key) const;
    void Write(const QString& section, const QString& key, const QString& value) const;
    QString FProgramFolder;
};
