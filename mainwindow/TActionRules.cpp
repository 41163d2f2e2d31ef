/*
 * Holds the fixed table that describes the main window's actions and decides from a snapshot of
 * the window's state which of them are enabled. A row gives the action's name, its texts and a
 * rule; Enabled passes that rule to RuleHolds, which looks only at the TState it is given. No
 * state is kept between calls, so the caller has to fill in a current TState for each pass.
 */
#include "TActionRules.h"

const std::vector<TActionRules::TActionInfo>& TActionRules::Actions() {
    // Built once on first use and never changed, so the reference returned here and the pointers
    // from Find stay valid while the program runs.
    static const std::vector<TActionInfo> actions = {
        {"actNewSlideshow", "&Slideshow...", "", erAlways, true},
        {"actNewScreensaver", "Screensaver...", "", erAlways, true},
        {"actSave", "Save", "Save photo", erPhoto, true},
        {"actSaveAs", "Save as...", "", erPhoto, true},
        {"actPrint", "Print...", "", erPhoto, true},
        {"actNewDesktop", "New photo...", "Create a new photo", erAlways, true},
        {"actOpen", "Open photo...", "Open an existing photo", erAlways, true},
        {"actAddTalkBalloon", "Talkballoon", "Add talkballoon to photo", erPhoto, true},
        {"actAddThinkBalloon", "Thinkballoon", "Add thinkballoon to photo", erPhoto, true},
        {"actAddScreemBalloon", "Stressballoon", "Add stressballoon to photo", erPhoto, true},
        {"actAddTextBalloon", "Text", "Add text to photo", erPhoto, true},
        {"actAddPicture", "From file...", "Import other image files to photo", erPhoto, true},
        {"actPreviewPhoto", "Preview current photo", "", erPhoto, true},
        {"actSaveAsBackground", "Activate background", "", erPhoto, true},
        {"actDeleteObject", "Delete object", "Depete object from photo", erPhotoSelection, true},
        {"actClose", "Close", "", erTab, true},
        {"actCloseAll", "Close all", "", erTab, true},
        {"actSendCurrentPicture", "Send picture...", "", erPhoto, true},
        {"actSendSlideshow", "Send slideshow...", "", erAlways, true},
        {"actViewSlideShow", "Slideshow...", "", erAlways, true},
        {"actImportPhotos", "Photos...", "Import photos into current photo", erPhoto, true},
        {"actSendToBack", "Send to back", "", erPhotoSelection, true},
        {"actBringToFront", "Bring to front", "", erPhotoSelection, true},
        {"actBackGroundColor", "Background color...", "", erNewPhoto, true},
        {"actScalePhoto", "Photo size...", "", erPhoto, true},
        {"actAlbumMaintain", "Manage...", "", erAlways, true},
        {"actAlbumNew", "New...", "Create new album", erAlbumTab, true},
        {"actAlbumDelete", "Delete...", "Delete selected album", erAlbumSelected, true},
        {"actAlbumRename", "Rename...", "Rename selected album", erAlbumSelected, true},
        {"actAlbumImport", "Import photos...", "Open selected album", erAlbumSelected, true},
        {"actSendPhoto", "Send photos...", "", erAlways, true},
        {"actHelp", "Help", "Help", erAlways, true},
        {"actRotate", "Swap and rotate...", "", erPhoto, true},
        {"actContactSheet", "Contactsheet...", "", erAlways, true},
        {"actAlbumOpen", "Open...", "", erAlbumSelected, true},
        {"actBlackWhite", "Black and white...", "", erPhotoFromFile, true},
        {"actZedudaPhone", "Get my mobile wallpaper!", "", erPhotoNotUploading, true},
    };
    return actions;
}

const TActionRules::TActionInfo* TActionRules::Find(const QString& name) {
    // The comparison is case-sensitive and the first match wins. TFMain::ConnectActions spells out
    // the same names, so a renamed row has to be renamed there too.
    for (const TActionInfo& action : Actions())
        if (name == QLatin1String(action.Name))
            return &action;
    return nullptr;
}

// Example: with tfkPhoto active and nothing selected, erPhoto and erPhotoFromFile hold, while
// erPhotoSelection and erNewPhoto do not.
bool TActionRules::RuleHolds(TRule rule, const TState& state) {
    const bool photo = state.Kind == tfkPhoto || state.Kind == tfkNewPhoto;
    switch (rule) {
    case erAlways:
        return true;
    case erPhoto:
        return photo;
    case erPhotoSelection:
        return photo && state.HasSelection;
    // Counts tabs of any kind, so an album tab can be closed as well.
    case erTab:
        return state.TabCount > 0;
    case erNewPhoto:
        return state.Kind == tfkNewPhoto;
    case erPhotoFromFile:
        return state.Kind == tfkPhoto;
    case erAlbumTab:
        return state.Kind == tfkAlbum;
    // The flag counts only together with the album tab; AlbumSelected alone cannot enable an
    // action on a photo tab.
    case erAlbumSelected:
        return state.Kind == tfkAlbum && state.AlbumSelected;
    case erPhotoNotUploading:
        return photo && !state.UploadBusy;
    }
    // Reached only by a value outside the cases above; its action stays disabled.
    return false;
}

bool TActionRules::Enabled(const TActionInfo& action, const TState& state) {
    return action.Available && RuleHolds(action.Rule, state);
}
