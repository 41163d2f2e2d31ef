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
    void OpenPhotoList(const QStringList& paths);
    bool DoOpenPhoto(const QString& photoListText);

private:
    TFMain& FMain;
};
