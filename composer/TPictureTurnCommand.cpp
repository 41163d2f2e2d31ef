/*
 * Turns or flips one picture object, found again by its id at each step, and puts its recorded
 * state back on undo.
 */
#include "TPictureTurnCommand.h"

#include "TFPhotoWindow.h"
#include "balloons/TImageBaloon.h"

TPictureTurnCommand::TPictureTurnCommand(TFPhotoWindow* window, int objectId, int choice)
    : QUndoCommand(choice <= 2 ? QStringLiteral("Swap picture") : QStringLiteral("Rotate picture"))
    , FWindow(window)
    , FObjectId(objectId)
    , FChoice(choice) {}

void TPictureTurnCommand::Turn(int quarters, QChar flip) {
    // A picture no longer in the window, or an object of another kind, makes the turn do nothing.
    auto* picture = dynamic_cast<TImageBaloon*>(FWindow->FindObject(FObjectId));
    if (!picture)
        return;
    for (int i = 0; i < quarters; ++i)
        picture->RotateQuarter();
    if (!flip.isNull())
        picture->Flip(flip);
    FWindow->ObjectChangedByHistory(picture);
}

void TPictureTurnCommand::redo() {
    // Recorded at each redo, before the turn, so undo returns to the state this very redo started
    // from.
    if (auto* picture = FWindow->FindObject(FObjectId))
        FBefore = FWindow->StateOf(picture);
    switch (FChoice) {
    case 1:
        Turn(0, QLatin1Char('H'));
        break;
    case 2:
        Turn(0, QLatin1Char('V'));
        break;
    default:
        Turn(FChoice - 2, QChar());
        break;
    }
}

void TPictureTurnCommand::undo() {
    switch (FChoice) {
    case 1:
        Turn(0, QLatin1Char('H'));
        break;
    case 2:
        Turn(0, QLatin1Char('V'));
        break;
    default:
        // Completes the circle: choice 3 turned once, so 4 - (3 - 2) = 3 more quarters follow.
        Turn(4 - (FChoice - 2), QChar());
        break;
    }
    // Four quarter turns bring the picture back; the rectangle comes back as it was.
    if (FWindow->FindObject(FObjectId))
        FWindow->ApplyObjectState(FObjectId, FBefore);
}
