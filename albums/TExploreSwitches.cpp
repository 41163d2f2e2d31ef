/*
 * Sets every switch for album imports, so changed defaults in the struct do not reach them.
 */
#include "TExploreSwitches.h"

TExploreSwitches ExploreSwitchesForAlbumImport(const QString& albumName) {
    TExploreSwitches s;
    s.Caption = QStringLiteral("Import photos into album: ") + albumName;
    s.CancelText = QStringLiteral("Close");
    s.DoubleClickImports = false;
    s.CloseAfterImport = false;
    s.AlbumSuffix = false;
    return s;
}
