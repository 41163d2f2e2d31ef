#pragma once

#include "balloons/TObjectState.h"

#include <QUndoCommand>

class TFPhotoWindow;

// Turning or flipping a picture object, undone by the inverse turn: no pictures are kept.
class TPictureTurnCommand : public QUndoCommand {
public:
    // choice as the rotate dialog gives it: 1 flip left-right, 2 upside down, 3 to 5 one to
    // three quarter turns clockwise.
    TPictureTurnCommand(TFPhotoWindow* window, int objectId, int choice);

    void undo() override;
    void redo() override;

private:
    void Turn(int quarters, QChar flip);

    TFPhotoWindow* FWindow;
    int FObjectId;
    int FChoice;
    TObjectState FBefore; // the object before the turn (its rectangle with its view)
};
