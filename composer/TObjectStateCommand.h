#pragma once

#include "balloons/TObjectState.h"

#include <QUndoCommand>

class TFPhotoWindow;

// One edit of one object (a move, a resize, typing, a colour...): its state before and after.
// Consecutive edits of the same kind on the same object (typing, key nudges, the shape
// slider) merge into one step.
class TObjectStateCommand : public QUndoCommand {
public:
    // Merge kinds; 0 never merges.
    enum TMerge { mgNone = 0, mgTyping = 1, mgNudge = 2, mgShape = 3 };

    TObjectStateCommand(TFPhotoWindow* window, int objectId, const TObjectState& before,
                        const TObjectState& after, const QString& text, int merge);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    TFPhotoWindow* FWindow;
    int FObjectId;
    TObjectState FBefore;
    TObjectState FAfter;
    int FMerge;
};
