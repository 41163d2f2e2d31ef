/*
 * Switches a photo window between two complete sets of ranks, so neither direction has to work out
 * what moved.
 */
#include "TStackingCommand.h"

#include "TFPhotoWindow.h"

TStackingCommand::TStackingCommand(TFPhotoWindow* window, const std::map<int, int>& before,
                                   const std::map<int, int>& after, const QString& text)
    : QUndoCommand(text)
    , FWindow(window)
    , FBefore(before)
    , FAfter(after) {}

void TStackingCommand::undo() {
    FWindow->SetRanks(FBefore);
}

// QUndoStack's push calls this as well, so pushing the command applies the change.
void TStackingCommand::redo() {
    FWindow->SetRanks(FAfter);
}
