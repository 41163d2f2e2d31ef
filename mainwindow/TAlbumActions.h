#pragma once

#include <QString>

class TFMain;
class TFMapOverview;

// The main window's album actions: the album management tab and, on it, new, open, rename
// and delete album, and the import into the selected album. Rename and delete first refuse an album
// whose photos are open in a tab.
class TAlbumActions {
public:
    explicit TAlbumActions(TFMain& main);

    static constexpr const char* ManagementCaption = "Album management";

    // Activates the management tab, creating it the first time.
    void ShowManagement();
    // View "Album...": the album chooser, then the chosen album in the album preview.
    void ViewAlbum();
    void New();
    void Open();
    void Delete();
    void Rename();
    void Import();

    // The album window of the active tab; nullptr for any other kind.
    TFMapOverview* ActiveAlbumWindow() const;

private:
    // The selected album is in use: says so with text and answers true.
    bool RefuseInUse(const QString& text) const;

    TFMain& FMain;
};
