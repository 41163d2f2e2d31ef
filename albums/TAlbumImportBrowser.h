#pragma once

#include <QString>
#include <functional>

class QWidget;

// The import browser as both album windows run it: captioned with the album, closed with
// "Close", each "Import" copying the selection into the album and keeping the window open
// for the next batch; it starts in the folder last imported from.
class TAlbumImportBrowser {
public:
    // afterImport runs after every import (the caller refreshes its view).
    static void Run(const QString& programFolder, const QString& albumFolder,
                    const QString& albumName, QWidget* parent,
                    const std::function<void()>& afterImport = {});
};
