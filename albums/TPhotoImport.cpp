#include "TPhotoImport.h"

#include "PhotoListText.h"
#include "common/ImageFileRoutines.h"
#include "common/PathRoutines.h"
#include "platform/TCaseInsensitivePath.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

namespace {

constexpr qint64 CopyChunk = 1 << 20;

// Album names are matched without case, as on the system the albums come from: "a.JPG"
// takes the place of "a.jpg".
bool ExistsInAlbum(const QString& path) {
    return QFileInfo::exists(TCaseInsensitivePath::Resolve(path));
}

QString BaseName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString Extension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

} // namespace

TPhotoImport::TPhotoImport(TImportDialogs& dialogs)
    : FDialogs(dialogs) {}

QString TPhotoImport::JpegTestName(const QString& name) {
    return ChangeFileExt(name, QStringLiteral(".JPG"));
}

void TPhotoImport::ImportPhotos(const QString& photoList, const QString& albumFolder) {
    FAlbumFolder = albumFolder.endsWith(u'/') ? albumFolder : albumFolder + u'/';
    FRemembered.reset();
    FImported = FSkipped = FOverwritten = FRenamed = FFailed = 0;
    FLines.clear();

    const QStringList sources = SplitPhotoList(photoList);
    FDialogs.StartProgress(QLatin1String(ProgressText), int(sources.size()));
    try {
        for (const QString& source : sources) {
            ImportOne(source);
            FDialogs.StepProgress();
        }
    } catch (...) {
        FDialogs.SetProgressVisible(false);
        throw;
    }
    FDialogs.SetProgressVisible(false);
    if (FImported == 0 && FFailed == 0)
        return;
    const QString summary = QStringLiteral("%1 photos succesfully imported").arg(FImported);
    if (FLines.isEmpty()) {
        FDialogs.ShowSummary(summary);
        return;
    }
    QStringList report = FLines;
    report << QLatin1String(Separator) << QStringLiteral("%1 photo(s) skipped").arg(FSkipped)
           << QStringLiteral("%1 existing photo(s) overwritten").arg(FOverwritten)
           << QStringLiteral("%1 saved and renamed").arg(FRenamed) << summary;
    FDialogs.ShowReport(report);
}

void TPhotoImport::ImportOne(const QString& source) {
    const QString name = PathName(source);
    if (name.isEmpty() || QFileInfo(source).isDir()) {
        FLines << QStringLiteral("Filename %1 could not be imported.").arg(source);
        ++FFailed;
        return;
    }
    QString target = FAlbumFolder + name;
    if (ExistsInAlbum(FAlbumFolder + JpegTestName(name)) || ExistsInAlbum(target)) {
        TImportAnswer answer;
        if (FRemembered) {
            answer = *FRemembered;
        } else {
            FDialogs.SetProgressVisible(false);
            bool allCases = false;
            answer = FDialogs.AskCollision(name, allCases);
            if (allCases)
                FRemembered = answer;
            FDialogs.SetProgressVisible(true);
        }
        switch (answer) {
        case TImportAnswer::Skip:
            FLines << QStringLiteral("Filename %1 not imported.").arg(name);
            ++FSkipped;
            return;
        case TImportAnswer::Overwrite:
            FLines << QStringLiteral("Filename %1 has been overwritten.").arg(name);
            ++FOverwritten;
            break;
        case TImportAnswer::Rename: {
            const QString base = BaseName(name);
            int number = 1;
            while (ExistsInAlbum(FAlbumFolder + QStringLiteral("%1_%2.JPG").arg(base).arg(number)))
                ++number;
            const QString newName = QStringLiteral("%1_%2.JPG").arg(base).arg(number);
            FLines << QStringLiteral("Filename %1 renamed to %2 (%1 already exists)")
                          .arg(name, newName);
            ++FRenamed;
            const bool bitmap = Extension(name).compare(u".BMP", Qt::CaseInsensitive) == 0;
            // A bitmap keeps its extension here, so the conversion below writes the new name.
            target = FAlbumFolder +
                     (bitmap ? QStringLiteral("%1_%2%3").arg(base).arg(number).arg(Extension(name))
                             : newName);
            break;
        }
        }
    }
    // Overwriting "a.JPG" replaces the album's "a.jpg", not a second file beside it.
    target = TCaseInsensitivePath::Resolve(target);
    if (!CopyFile(source, target)) {
        // A copy that fails is reported, not counted as imported.
        FLines << QStringLiteral("Filename %1 could not be imported.").arg(name);
        ++FFailed;
        return;
    }
    ++FImported;
    if (Extension(target).compare(u".BMP", Qt::CaseInsensitive) == 0) {
        try {
            BmpToJpg(target);
        } catch (...) {
            QFile::remove(target); // no unreadable bitmap is left in the album
            throw;
        }
        QFile::remove(target);
    }
}

bool TPhotoImport::CopyFile(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // Written beside the target and renamed over it: a link lying at the target is
    // replaced, never written through, and a failed copy leaves the old photo.
    QTemporaryFile out(PathFolder(target) + QStringLiteral(".import-XXXXXX"));
    if (!out.open())
        return false;
    while (!in.atEnd()) {
        const QByteArray buffer = in.read(CopyChunk);
        if (in.error() != QFileDevice::NoError || out.write(buffer) != buffer.size())
            return false;
    }
    if (in.error() != QFileDevice::NoError || !out.flush())
        return false;
    // A read-only source gives a writable copy.
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (::rename(QFile::encodeName(out.fileName()).constData(),
                 QFile::encodeName(target).constData()) != 0)
        return false;
    out.setAutoRemove(false);
    return true;
}
