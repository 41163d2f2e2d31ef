#pragma once

#include "TImportDialogs.h"

#include <QString>
#include <QStringList>
#include <optional>

// Copies photos into one album folder. Every photo ends as a JPEG: bitmaps are converted on
// the way. A name already taken in the album is skipped, overwritten or stored under a new
// numbered name, as the user answers; a report lists what happened.
class TPhotoImport {
public:
    static constexpr const char* ProgressText = "Importing photos. Please wait...";
    static constexpr const char* Separator = "-----------------------";

    explicit TPhotoImport(TImportDialogs& dialogs);

    // albumFolder: the album's folder (a "/" is added when missing). A bitmap that cannot
    // be read stops the run with EImageError; files imported before it stay. A file that
    // cannot be copied is reported with its reason and counted in FailedCount. Every name
    // the import gives a photo is claimed by an exclusive create, so two imports into one
    // album at once never store two photos under one name.
    void ImportPhotos(const QString& photoList, const QString& albumFolder);

    int ImportedCount() const { return FImported; }
    int SkippedCount() const { return FSkipped; }
    int OverwrittenCount() const { return FOverwritten; }
    int RenamedCount() const { return FRenamed; }
    int FailedCount() const { return FFailed; }
    // The report lines in the order the collisions occurred (before the summary block).
    const QStringList& ReportLines() const { return FLines; }

    // The name with its last extension replaced by ".JPG" (appended when it has none).
    static QString JpegTestName(const QString& name);

private:
    void ImportOne(const QString& source);
    void Fail(const QString& name, const QString& reason);
    // The remembered answer, or the user's to the collision question.
    TImportAnswer Answer(const QString& name);
    // Claims "<base>_<N>.JPG" (".jpg" for a bitmap's JPEG) for the lowest N free in the album;
    // returns N with claimed set, or 0 with the reason.
    int ClaimRenamed(const QString& base, bool bitmap, QString& claimed, QString& reason);
    bool CopyFile(const QString& source, const QString& target, QString& reason);

    TImportDialogs& FDialogs;
    QString FAlbumFolder;
    std::optional<TImportAnswer> FRemembered;
    int FImported = 0;
    int FSkipped = 0;
    int FOverwritten = 0;
    int FRenamed = 0;
    int FFailed = 0;
    QStringList FLines;
};
