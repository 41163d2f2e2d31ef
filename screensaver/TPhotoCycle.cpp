/*
 * Deals out the list of photos one turn at a time, remembering only the list and the index of the
 * next entry.
 */
#include "TPhotoCycle.h"

#include <QFileInfo>

TPhotoCycle::TPhotoCycle(QStringList files)
    : FFiles(std::move(files)) {}

void TPhotoCycle::SetFiles(QStringList files) {
    FFiles = std::move(files);
    if (FShowIndex >= FFiles.size())
        FShowIndex = 0;
}

TPhotoCycle::TTurn TPhotoCycle::NextTurn(const TExists& exists) {
    TTurn turn;
    if (FFiles.isEmpty())
        return turn;
    const QString& path = FFiles[FShowIndex];
    const bool there = exists ? exists(path) : (!path.isEmpty() && QFileInfo(path).isFile());
    if (there) {
        turn.Logo = false;
        turn.Path = path;
    }
    // Moves on even after a missing file: with three entries the index goes 0, 1, 2, 0.
    FShowIndex = (FShowIndex + 1) % int(FFiles.size());
    return turn;
}
