#pragma once

#include <QString>

// Every task that picks photos through the photo overview.
enum class TOverviewCaller {
    OpenPhoto,
    InsertPhotos,
    NewSlideshow,
    NewScreensaver,
    ContactSheet,
    EmailPhotos,
    OpenAlbum,
};

// What a caller reads back after the overview closes.
enum class TOverviewResultUse {
    ResultList, // the grid selection, when the window was left through OK
    StripList,  // the selected-photo strip in its order
    HookOnly,   // nothing: the OK hook did the work
};

// The switches and texts a caller sets on the photo overview before running it.
struct TOverviewSwitches {
    QString Caption;
    QString OkText;
    QString CancelText;
    QString HelpTopic;             // empty: none
    bool AlbumSwitch = false;      // "Select photo album..." and the album label
    bool EditSwitch = false;       // delete, resize and rotate buttons
    bool StripSwitch = true;       // the selected-photo strip
    bool SingleSelection = false;  // a plain click selects only the clicked photo
    bool ChooserManagement = true; // the album chooser offers its management buttons
    bool CloseOnOk = true;         // OK closes (hook agreeing, a photo selected)
    bool ImportButton = false;     // "Import photos..."
    QString CloseQuestion;         // asked when closing with an unsaved strip
    bool HasConfirm = false;       // the caller hands an OK hook
    TOverviewResultUse Uses = TOverviewResultUse::ResultList;
};

// The configuration each caller runs the overview with.
TOverviewSwitches OverviewSwitchesFor(TOverviewCaller caller);
