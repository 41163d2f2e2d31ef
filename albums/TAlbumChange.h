#pragma once

#include <QString>

// What one change to the album index did, so that the tool and the album windows can show
// a failure instead of passing over it.
struct TAlbumChange {
    enum class TResult {
        Done,
        Kept,      // the installer's index: one was already there and stays
        NotFound,  // no album of that name
        NameTaken, // another album already has the name
        Failed     // ErrorText says why; the index is as it was
    };

    TResult Result = TResult::Failed;
    QString Folder;    // the album's folder; for a new album the one made for it
    QString ErrorText; // for Failed: readable by a user, naming the file

    bool Done() const { return Result == TResult::Done; }
    static TAlbumChange Failure(const QString& errorText) {
        return {TResult::Failed, QString(), errorText};
    }
};
