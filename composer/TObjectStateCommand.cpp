/*
 * Undoes and redoes an edit by applying a stored state to the object with the given id.
 */
#include "TObjectStateCommand.h"

#include "TFPhotoWindow.h"

TObjectStateCommand::TObjectStateCommand(TFPhotoWindow* window, int objectId,
                                         const TObjectState& before, const TObjectState& after,
                                         const QString& text, int merge)
    : QUndoCommand(text)
    , FWindow(window)
    , FObjectId(objectId)
    , FBefore(before)
    , FAfter(after)
    , FMerge(merge) {}

void TObjectStateCommand::undo() {
    FWindow->ApplyObjectState(FObjectId, FBefore);
}

void TObjectStateCommand::redo() {
    FWindow->ApplyObjectState(FObjectId, FAfter);
}

// For Qt, -1 means that the command never merges.
int TObjectStateCommand::id() const {
    return FMerge == mgNone ? -1 : FMerge;
}

bool TObjectStateCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const TObjectStateCommand*>(other);
    if (!next || next->FObjectId != FObjectId || next->FMerge != FMerge)
        return false;
    // FBefore stays, so one undo goes back to before the first merged edit.
    FAfter = next->FAfter;
    // Typed and deleted again: no step at all.
    if (FAfter == FBefore)
        setObsolete(true);
    return true;
}
