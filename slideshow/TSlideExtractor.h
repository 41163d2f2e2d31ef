#pragma once

#include <QString>

class TSoundPictureList;

// Puts the current picture of a slideshow into a file just before it is shown and takes it
// away right after: the player's picture area reads pictures from files. The folder is the
// player's private one, so every file in it is ours to delete.
class TSlideExtractor {
public:
    struct TSlide {
        QString Path;
        // Why the picture's own sound will not play (damaged, or not a WAV sound); the
        // picture itself is fine. Empty when there is no such problem.
        QString SoundProblem;
    };

    explicit TSlideExtractor(QString folder);

    // Extracts the list's current picture (with its sound). A picture that cannot be
    // extracted leaves nothing behind and its EInOutError is passed on.
    TSlide Extract(TSoundPictureList& list) const;
    // Deletes an extracted file; a path outside the folder is left alone.
    void Remove(const QString& path) const;
    const QString& Folder() const { return FFolder; }

private:
    QString FFolder;
};
