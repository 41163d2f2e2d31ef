#pragma once

#include "TAlbumStore.h"

#include <QString>
#include <QStringList>
#include <optional>

// The questions and messages the album flows put to the user; the windows answer them with
// the program's dialogs, tests with a script.
class TAlbumPrompts {
public:
    virtual ~TAlbumPrompts() = default;
    // The name-entry dialog: none when cancelled. checkFileName: the name must be usable as
    // a file name (off for renaming).
    virtual std::optional<QString> AskName(const QString& caption, const QString& prompt,
                                           const QString& name, bool checkFileName) = 0;
    virtual void ShowError(const QString& text) = 0;
    virtual void ShowInformation(const QString& text) = 0;
    // Attention question, Yes and No, Yes preselected.
    virtual bool AskYesNo(const QString& text) = 0;
};

// Creating, renaming and deleting an album as the user does it: the name questions, the
// "already exists" loop and the delete question, over the album store.
class TAlbumFlows {
public:
    TAlbumFlows(const TAlbumStore& store, TAlbumPrompts& prompts)
        : FStore(store)
        , FPrompts(prompts) {}

    // The new album's name when one was made.
    std::optional<QString> NewAlbum(const QString& caption = QStringLiteral("New album..."));
    // selected: the selected album's name (empty: none). The name the album has afterwards
    // when it was renamed.
    std::optional<QString> RenameAlbum(const QString& selected);
    // True when the album was deleted.
    bool DeleteAlbum(const QString& selected);

    // The album-in-use rule: an album is in use while a photo tab shows a photo from a folder
    // of the same name as the album's cover picture's folder (letter case counts). An album
    // without a picture is never in use.
    static bool InUse(const QString& coverPicture, const QStringList& openPhotos);
    static QString DeleteInUseText() {
        return QStringLiteral("Can't delete album. Photo(s) from this album are in use.");
    }
    static QString RenameInUseText() {
        return QStringLiteral("Can't rename album. Photo(s) from this album are in use.");
    }

private:
    const TAlbumStore& FStore;
    TAlbumPrompts& FPrompts;
};
