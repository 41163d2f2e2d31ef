/*
 * Adds or removes one object on undo and redo by bringing the window to a wanted state.
 */
#include "TObjectPresenceCommand.h"

#include "TFPhotoWindow.h"

TObjectPresenceCommand::TObjectPresenceCommand(TFPhotoWindow* window,
                                               const TObjectSnapshot& snapshot, bool adds,
                                               const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent)
    , FWindow(window)
    , FSnapshot(snapshot)
    , FAdds(adds) {}

// Does nothing when the object is already as wanted. QUndoStack::push calls redo at once, so an
// object added beforehand is not added twice.
void TObjectPresenceCommand::Present(bool present) {
    const bool there = FWindow->FindObject(FSnapshot.Id) != nullptr;
    if (present && !there)
        FWindow->RestoreObject(FSnapshot);
    else if (!present && there) {
        // Taken now, so that the object comes back as it was when it went.
        FSnapshot = FWindow->SnapshotOf(FWindow->FindObject(FSnapshot.Id));
        FWindow->RemoveObject(FSnapshot.Id);
    }
}

void TObjectPresenceCommand::undo() {
    Present(!FAdds);
}

void TObjectPresenceCommand::redo() {
    Present(FAdds);
}
