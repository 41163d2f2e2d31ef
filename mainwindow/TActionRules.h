#pragma once

#include "TTabFormKind.h"

#include <QString>
#include <vector>

// The main window's actions: captions, hints and the rule that enables each.
class TActionRules {
public:
    enum TRule {
        erAlways,
        erPhoto,            // P: the active tab holds a photo window
        erPhotoSelection,   // P and an object selected
        erTab,              // at least one tab
        erNewPhoto,         // the active tab is a new wallpaper
        erPhotoFromFile,    // the active tab is a photo opened from a file
        erAlbumTab,         // the active tab is the album window
        erAlbumSelected,    // A: album window with an album selected
        erPhotoNotUploading // P and no upload running
    };

    struct TActionInfo {
        const char* Name;
        const char* Caption;
        const char* Hint; // empty for none
        TRule Rule;
        // False while the feature behind the action is not in this build: it stays disabled.
        bool Available;
    };

    struct TState {
        TTabFormKind Kind = tfkNone;
        int TabCount = 0;
        bool HasSelection = false;
        bool AlbumSelected = false;
        bool UploadBusy = false;
    };

    // In action-list order.
    static const std::vector<TActionInfo>& Actions();
    // nullptr for an unknown name.
    static const TActionInfo* Find(const QString& name);
    static bool RuleHolds(TRule rule, const TState& state);
    // The rule holds and the feature is available.
    static bool Enabled(const TActionInfo& action, const TState& state);
};
