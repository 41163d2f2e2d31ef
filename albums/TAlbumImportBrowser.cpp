#include "TAlbumImportBrowser.h"

#include "TFExplore.h"
#include "TPhotoImport.h"
#include "TWindowImportDialogs.h"
#include "common/TSettings.h"

void TAlbumImportBrowser::Run(const QString& programFolder, const QString& albumFolder,
                              const QString& albumName, QWidget* parent,
                              const std::function<void()>& afterImport) {
    TFExplore browser(programFolder, parent);
    browser.Configure(ExploreSwitchesForAlbumImport(albumName));
    browser.SetOnImport([&](QString&, const QString& photoList) {
        // Dialogs made for this run only: an "in all cases" answer never outlives it.
        TWindowImportDialogs dialogs(&browser);
        try {
            TPhotoImport(dialogs).ImportPhotos(photoList, albumFolder);
        } catch (...) {
            // The photos imported before a broken one are in the album: show them too.
            if (afterImport)
                afterImport();
            throw;
        }
        if (afterImport)
            afterImport();
        return false;
    });
    browser.Execute(TSettings(programFolder).ExploreDirectory());
}
