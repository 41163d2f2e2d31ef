#include "TPhotoImport.h"

#include "PhotoListText.h"
#include "common/ImageFileRoutines.h"
#include "common/PathRoutines.h"
#include "platform/TCaseInsensitivePath.h"
#include "platform/TNumberedName.h"
#include "platform/TRegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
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

bool IsBitmap(const QString& name) {
    return Extension(name).compare(u".BMP", Qt::CaseInsensitive) == 0;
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

void TPhotoImport::Fail(const QString& name, const QString& reason) {
    FLines << QStringLiteral("Filename %1 could not be imported: %2").arg(name, reason);
    ++FFailed;
}

void TPhotoImport::ImportOne(const QString& source) {
    const QString name = PathName(source);
    QString reason;
    if (name.isEmpty()) {
        Fail(source, QStringLiteral("no file name"));
        return;
    }
    // Before any question: a folder, a pipe or a missing file cannot be imported.
    if (!TRegularFile::IsRegular(source, reason)) {
        Fail(name, reason);
        return;
    }
    const bool bitmap = IsBitmap(name);
    QString target = FAlbumFolder + name;
    // A new name this import holds as an empty file until the photo takes its place.
    QString claimed;
    bool collides = ExistsInAlbum(FAlbumFolder + JpegTestName(name)) || ExistsInAlbum(target);
    if (!collides) {
        // A bitmap ends as the JPEG the conversion writes, so that name is the one to hold.
        const QString keep = bitmap ? ChangeFileExt(target, QStringLiteral(".jpg")) : target;
        switch (TNumberedName::CreateFile(keep, reason)) {
        case TNumberedName::TClaim::Claimed:
            claimed = keep;
            break;
        case TNumberedName::TClaim::Taken: // another program stored that name just now
            collides = true;
            break;
        case TNumberedName::TClaim::Failed:
            Fail(name, reason);
            return;
        }
    }
    QString done; // the report line, added once the photo is in the album
    int* doneCount = nullptr;
    if (collides) {
        switch (Answer(name)) {
        case TImportAnswer::Skip:
            FLines << QStringLiteral("Filename %1 not imported.").arg(name);
            ++FSkipped;
            return;
        case TImportAnswer::Overwrite:
            done = QStringLiteral("Filename %1 has been overwritten.").arg(name);
            doneCount = &FOverwritten;
            break;
        case TImportAnswer::Rename: {
            const QString base = BaseName(name);
            const int number = ClaimRenamed(base, bitmap, claimed, reason);
            if (number == 0) {
                Fail(name, reason);
                return;
            }
            // One arg() call: a name holding "%1" must not take the number's place.
            const QString newName = QStringLiteral("%1_%2.JPG").arg(base, QString::number(number));
            done =
                QStringLiteral("Filename %1 renamed to %2 (%1 already exists)").arg(name, newName);
            doneCount = &FRenamed;
            // A bitmap keeps its extension here, so the conversion below writes the new name.
            target = FAlbumFolder + (bitmap ? QStringLiteral("%1_%2%3").arg(
                                                  base, QString::number(number), Extension(name))
                                            : newName);
            break;
        }
        }
    }
    // Overwriting "a.JPG" replaces the album's "a.jpg", not a second file beside it.
    target = TCaseInsensitivePath::Resolve(target);
    if (!CopyFile(source, target, reason)) {
        if (!claimed.isEmpty())
            QFile::remove(claimed);
        Fail(name, reason);
        return;
    }
    if (IsBitmap(target)) {
        try {
            BmpToJpg(target);
        } catch (...) {
            QFile::remove(target); // no unreadable bitmap is left in the album
            if (!claimed.isEmpty())
                QFile::remove(claimed);
            throw;
        }
        QFile::remove(target);
    }
    ++FImported;
    if (doneCount) {
        FLines << done;
        ++*doneCount;
    }
}

TImportAnswer TPhotoImport::Answer(const QString& name) {
    if (FRemembered)
        return *FRemembered;
    FDialogs.SetProgressVisible(false);
    bool allCases = false;
    const TImportAnswer answer = FDialogs.AskCollision(name, allCases);
    if (allCases)
        FRemembered = answer;
    FDialogs.SetProgressVisible(true);
    return answer;
}

int TPhotoImport::ClaimRenamed(const QString& base, bool bitmap, QString& claimed,
                               QString& reason) {
    return TNumberedName::ClaimFirstFree(1, [&](int n) {
        // A bitmap's JPEG gets the conversion's spelling; either spelling is taken when the
        // other exists, as names match without case.
        const QString candidate =
            FAlbumFolder + QStringLiteral("%1_%2.%3")
                               .arg(base, QString::number(n),
                                    bitmap ? QStringLiteral("jpg") : QStringLiteral("JPG"));
        const TNumberedName::TClaim claim = TNumberedName::CreateFile(candidate, reason);
        if (claim == TNumberedName::TClaim::Claimed)
            claimed = candidate;
        return claim;
    });
}

bool TPhotoImport::CopyFile(const QString& source, const QString& target, QString& reason) {
    QFile in;
    if (!TRegularFile::Open(in, source, QIODevice::ReadOnly, reason))
        return false;
    // Written beside the target and renamed over it: a link lying at the target is
    // replaced, never written through, and a failed copy leaves the old photo.
    QTemporaryFile out(PathFolder(target) + QStringLiteral(".import-XXXXXX"));
    if (!out.open()) {
        reason = out.errorString();
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray buffer = in.read(CopyChunk);
        if (in.error() != QFileDevice::NoError) {
            reason = in.errorString();
            return false;
        }
        // Straight to the descriptor: Qt's buffered write reports "Unknown error" when the
        // disk is full.
        if (!TRegularFile::WriteAll(out.handle(), buffer.constData(), buffer.size(), reason))
            return false;
    }
    // A read-only source gives a writable copy.
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (::rename(QFile::encodeName(out.fileName()).constData(),
                 QFile::encodeName(target).constData()) != 0) {
        reason = TRegularFile::ErrorText(errno);
        return false;
    }
    out.setAutoRemove(false);
    return true;
}
