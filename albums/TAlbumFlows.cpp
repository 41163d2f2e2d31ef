/*
 * Runs the album dialogs step by step: ask, check the answer against the store, then carry out the
 * change. The store and the prompts are held by reference, so both must outlive this object. An
 * empty optional or false means that the user backed out or nothing was selected, and the store
 * was not asked to change anything.
 */
#include "TAlbumFlows.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString ExistsText(const QString& name) {
    return QStringLiteral("Photo album %1 already exists").arg(name);
}

// Letter case of a to z only, as the album index compares names.
bool SameIgnoringAsciiCase(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    // Upper case is moved by 32, so A (65) meets a (97); letters such as É and é stay different.
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a[i];
        QChar y = b[i];
        if (x.unicode() >= 'A' && x.unicode() <= 'Z')
            x = QChar(x.unicode() + 32);
        if (y.unicode() >= 'A' && y.unicode() <= 'Z')
            y = QChar(y.unicode() + 32);
        if (x != y)
            return false;
    }
    return true;
}

// The last folder only: "/x/Album3/a.jpg" gives "Album3".
QString FolderNameOf(const QString& file) {
    return QFileInfo(QFileInfo(file).absolutePath()).fileName();
}

} // namespace

std::optional<QString> TAlbumFlows::NewAlbum(const QString& caption) {
    for (;;) {
        const std::optional<QString> name =
            FPrompts.AskName(caption, QStringLiteral("Please enter name"), QString(), true);
        if (!name)
            return std::nullopt;
        if (FStore.AlbumExists(*name)) {
            FPrompts.ShowError(ExistsText(*name));
            // A taken name brings the question back until the user enters a free one or cancels.
            continue;
        }
        FStore.CreateAlbum(*name);
        return name;
    }
}

std::optional<QString> TAlbumFlows::RenameAlbum(const QString& selected) {
    if (selected.isEmpty()) {
        FPrompts.ShowInformation(QStringLiteral("Please select which album is to be renamed"));
        return std::nullopt;
    }
    for (;;) {
        const std::optional<QString> name = FPrompts.AskName(
            QStringLiteral("Rename"), QStringLiteral("Please enter new name"), selected, false);
        // Must come before the AlbumExists check: the album would find its own name there and be
        // reported as already existing. A change of letter case alone therefore ends here without
        // renaming.
        if (!name || SameIgnoringAsciiCase(*name, selected))
            return std::nullopt;
        if (FStore.AlbumExists(*name)) {
            FPrompts.ShowError(ExistsText(*name));
            continue;
        }
        FStore.RenameAlbum(selected, *name);
        return name;
    }
}

bool TAlbumFlows::DeleteAlbum(const QString& selected) {
    if (selected.isEmpty()) {
        FPrompts.ShowInformation(QStringLiteral("Please select which album is to be deleted"));
        return false;
    }
    if (!FPrompts.AskYesNo(
            QStringLiteral("Would you like to delete the selected album and photos?")))
        return false;
    FStore.DeleteAlbum(selected);
    return true;
}

bool TAlbumFlows::InUse(const QString& coverPicture, const QStringList& openPhotos) {
    if (coverPicture.isEmpty())
        return false;
    // Only the folder's own name is compared, so equally named folders in different places count
    // as the same album.
    const QString album = FolderNameOf(coverPicture);
    for (const QString& photo : openPhotos)
        if (FolderNameOf(photo) == album)
            return true;
    return false;
}
