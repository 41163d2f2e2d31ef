#pragma once

#include <QUndoCommand>

class TFPhotoWindow;

// Turning or mirroring the photo itself, undone by the inverse operation: no pictures kept.
class TPhotoTurnCommand : public QUndoCommand {
public:
    // code as the rotate dialog gives it: 1 mirror left-right, 2 upside down, 3 turn 90, 4 turn
    // 180, 5 turn 270 degrees clockwise.
    TPhotoTurnCommand(TFPhotoWindow* window, int code);

    void undo() override;
    void redo() override;

private:
    void Apply(int code);

    TFPhotoWindow* FWindow;
    int FCode;
};
