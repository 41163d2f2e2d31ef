/*
 * Undo and redo both run through Apply, which performs one numbered operation on the card and then
 * notifies the window.
 */
#include "TPhotoTurnCommand.h"

#include "TFPhotoWindow.h"
#include "imagecard/TImageCard.h"

TPhotoTurnCommand::TPhotoTurnCommand(TFPhotoWindow* window, int code)
    : QUndoCommand(code <= 2 ? QStringLiteral("Swap photo") : QStringLiteral("Rotate photo"))
    , FWindow(window)
    , FCode(code) {}

void TPhotoTurnCommand::Apply(int code) {
    TImageCard* card = FWindow->ImageCard();
    switch (code) {
    case 1:
        card->MirrorPhoto(QLatin1Char('H'));
        break;
    case 2:
        card->MirrorPhoto(QLatin1Char('V'));
        break;
    case 3:
        card->RotatePhoto(90);
        break;
    case 4:
        card->RotatePhoto(180);
        break;
    case 5:
        card->RotatePhoto(270);
        break;
    default:
        // An unknown code leaves the photo alone, and the window is not notified.
        return;
    }
    FWindow->PhotoChangedByHistory();
}

void TPhotoTurnCommand::redo() {
    Apply(FCode);
}

void TPhotoTurnCommand::undo() {
    // Mirrors undo themselves; a turn is undone by the turn the other way.
    const int inverse[] = {0, 1, 2, 5, 4, 3};
    // Code 3 is undone by 5, as 90 and 270 degrees make a full turn; the range check keeps the
    // index inside the table.
    Apply(FCode >= 1 && FCode <= 5 ? inverse[FCode] : 0);
}
