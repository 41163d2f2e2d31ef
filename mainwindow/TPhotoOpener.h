#pragma once

#include <QString>
#include <QStringList>

class TFMain;

// The main window's ways of opening photos into tabs: "Open photo...", the command line and
// the album window's hook.
class TPhotoOpener {
public:
    explicit TPhotoOpener(TFMain& main);

    void OpenPhotos();
    // Chosen photos: as they are when the first has a recorded device, else new wallpapers.
    void OpenChosenPhotos(const QStringList& paths);
    void OpenPhotoList(const QStringList& paths);
    bool DoOpenPhoto(const QString& photoListText);

private:
    TFMain& FMain;
};
