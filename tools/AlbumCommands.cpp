/*
 * Carries out the album commands of a command-line tool: list, create, rename, delete and import.
 * AlbumCommand splits the words, picks the branch by the first one and works through a TAlbumStore
 * for the program folder. The store reports a change as a TAlbumChange, which Check turns into a
 * return or an exception. Wrong use of the command is thrown as a Usage error and work that could
 * not be done as a Failure, while results go to context.Out.
 */
#include "EToolError.h"
#include "TToolArguments.h"
#include "TToolImportDialogs.h"
#include "ToolCommands.h"
#include "albums/PhotoListText.h"
#include "albums/TAlbumStore.h"
#include "albums/TPhotoImport.h"
#include "codecs/EImageError.h"
#include "platform/TRegularFile.h"
#include "slideshow/StoredNames.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The name-entry dialog's rules: not blank, no folder separator.
void CheckName(const QString& name) {
    // Trimming serves the test only. A name such as " Trip " passes and is used with its spaces.
    if (name.trimmed().isEmpty())
        throw EToolError::Usage(QStringLiteral("an album name must not be blank"));
    if (name.contains(u'/') || name.contains(u'\\'))
        throw EToolError::Failure(
            QStringLiteral("An album name cannot contain \"/\" or \"\\\": %1").arg(name));
}

QString NoAlbum(const QString& name) {
    return QStringLiteral("There is no photo album %1").arg(name);
}

// The index is read afresh under its lock by every change, so what the change found decides,
// not a look taken before it.
void Check(const TAlbumChange& change, const QString& name) {
    switch (change.Result) {
    case TAlbumChange::TResult::Done:
    // Kept counts as success, just like Done.
    case TAlbumChange::TResult::Kept:
        return;
    case TAlbumChange::TResult::NotFound:
        throw EToolError::Failure(NoAlbum(name));
    case TAlbumChange::TResult::NameTaken:
        throw EToolError::Failure(QStringLiteral("Photo album %1 already exists").arg(name));
    case TAlbumChange::TResult::Failed:
        break;
    }
    // Failed arrives here through its break, and the store's own text tells the reason.
    throw EToolError::Failure(change.ErrorText);
}

// An index that exists but cannot be read lists as empty for the windows; the tool says so.
void CheckIndexReadable(const TAlbumStore& store) {
    QString reason;
    if (!TRegularFile::IsRegular(store.IndexFile(), reason))
        throw EToolError::Failure(
            QStringLiteral("Cannot read the album index %1: %2").arg(store.IndexFile(), reason));
}

// As the album window does before any change: a missing index is created on listing.
void EnsureIndex(const TAlbumStore& store) {
    // The listing is wanted only for creating the index, so its result is dropped. The check that
    // follows catches an index that still cannot be read.
    if (!QFileInfo::exists(store.IndexFile()))
        store.ListAlbums();
    CheckIndexReadable(store);
}

// The match is exact, so "Skip" with a capital is refused as wrong use.
TImportAnswer Answer(const QString& text) {
    if (text == u"skip")
        return TImportAnswer::Skip;
    if (text == u"overwrite")
        return TImportAnswer::Overwrite;
    if (text == u"rename")
        return TImportAnswer::Rename;
    throw EToolError::Usage(
        QStringLiteral("--on-collision wants skip, overwrite or rename, not %1").arg(text));
}

void Import(TToolContext& context, const TAlbumStore& store, const TToolArguments& arguments) {
    const QStringList& words = arguments.Positional();
    // The verb is counted too: in "import Trip a.jpg" the name is words[1] and the files start at
    // words[2], so three words are the least.
    if (words.size() < 3)
        throw EToolError::Usage(QStringLiteral("album import needs NAME and a FILE"));
    if (!arguments.Has(QStringLiteral("on-collision")))
        throw EToolError::Usage(QStringLiteral("album import needs --on-collision"));
    const TImportAnswer answer = Answer(arguments.Option(QStringLiteral("on-collision")));
    TAlbumRecord album;
    if (!store.FindAlbum(words[1], album))
        throw EToolError::Failure(NoAlbum(words[1]));
    // The folder name comes from the index file, so it is checked before mkpath and the import
    // create or write anything under it.
    if (!TAlbumStore::IsPlainFolderName(album.Folder))
        throw EToolError::Failure(
            QStringLiteral("The album index names an unusable folder for %1").arg(words[1]));
    const QString folder = store.AlbumFolder(album.Folder);
    QDir().mkpath(folder); // the default album has no folder until something goes in
    // Relative file names are resolved against the current directory here, before they are joined
    // into one list.
    QStringList files;
    for (qsizetype i = 2; i < words.size(); ++i)
        files << QFileInfo(words[i]).absoluteFilePath();
    // Stands in for the import's dialogs and holds the one answer given on the command line, so no
    // collision has to wait for a user.
    TToolImportDialogs dialogs(answer, context.Out);
    TPhotoImport import(dialogs);
    try {
        import.ImportPhotos(JoinPhotoList(files), folder);
    } catch (const EImageError& error) {
        throw EToolError::Failure(error.Message());
    }
    // Photos that fail singly are counted rather than thrown, so this error comes after the whole
    // list has been tried, and nothing here takes back those that went in.
    if (import.FailedCount() > 0)
        throw EToolError::Failure(
            QStringLiteral("%1 photo(s) could not be imported").arg(import.FailedCount()));
}

} // namespace

void AlbumCommand(TToolContext& context, const QStringList& words) {
    const TToolArguments arguments(words, {QStringLiteral("on-collision")});
    const QStringList& positional = arguments.Positional();
    // With no words at all, value(0) gives an empty string instead of reading past the end, and
    // the last branch reports it as unknown.
    const QString verb = positional.value(0);
    if (verb != u"import" && arguments.Has(QStringLiteral("on-collision")))
        throw EToolError::Usage(QStringLiteral("--on-collision belongs to album import"));
    const TAlbumStore store(context.ProgramFolder);

    if (verb == u"list") {
        if (positional.size() != 1)
            throw EToolError::Usage(QStringLiteral("album list takes no arguments"));
        // Listing comes before the check because it creates a missing index; the other way round,
        // a fresh program folder would be refused.
        const QList<TAlbumRecord> albums = store.ListAlbums();
        CheckIndexReadable(store);
        for (const TAlbumRecord& album : albums)
            context.Out << ToolField(album.Name) << '\t' << ToolField(album.Folder) << '\n';
    } else if (verb == u"create") {
        if (positional.size() != 2)
            throw EToolError::Usage(QStringLiteral("album create needs NAME"));
        const QString& name = positional[1];
        CheckName(name);
        EnsureIndex(store);
        const TAlbumChange created = store.CreateAlbum(name);
        Check(created, name);
        context.Out << ToolField(name) << '\t' << created.Folder << '\n';
    } else if (verb == u"rename") {
        if (positional.size() != 3)
            throw EToolError::Usage(QStringLiteral("album rename needs OLD and NEW"));
        const QString& oldName = positional[1];
        const QString& newName = positional[2];
        // Only the new name has to follow the rules. The old one merely has to be found.
        CheckName(newName);
        if (SameNameIgnoringAsciiCase(oldName, newName)) {
            // Only the case of a to z differs: nothing to do.
            if (!store.AlbumExists(oldName))
                throw EToolError::Failure(NoAlbum(oldName));
            return;
        }
        const TAlbumChange renamed = store.RenameAlbum(oldName, newName);
        // The error must name the right album. Renaming A to B gives "Photo album B already
        // exists" when B is taken, but "There is no photo album A" when A is missing.
        Check(renamed, renamed.Result == TAlbumChange::TResult::NameTaken ? newName : oldName);
    } else if (verb == u"delete") {
        if (positional.size() != 2)
            throw EToolError::Usage(QStringLiteral("album delete needs NAME"));
        Check(store.DeleteAlbum(positional[1]), positional[1]);
    } else if (verb == u"import") {
        Import(context, store, arguments);
    } else {
        throw EToolError::Usage(QStringLiteral("unknown album command %1").arg(verb));
    }
}
