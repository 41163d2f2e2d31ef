#pragma once

#include <QString>

// The switches and texts a caller sets on the import browser before running it.
struct TExploreSwitches {
    QString Caption;
    QString CancelText = QStringLiteral("Cancel");
    bool DoubleClickImports = true; // a double-click on a thumbnail presses "Import"
    bool CloseAfterImport = true;   // "Import" closes; off: the selection is cleared instead
    bool AlbumSuffix = true;        // the caption gets " - Selected album: " + album name
};

// How both album windows run the browser: it stays open for the next batch.
TExploreSwitches ExploreSwitchesForAlbumImport(const QString& albumName);
