#pragma once

#include "TObjectSnapshot.h"

#include <QUndoCommand>

class TFPhotoWindow;

// An object added to or deleted from a photo. The command keeps the whole object while it is
// gone and brings it back at its place in the list and in the stacking order, with its id.
class TObjectPresenceCommand : public QUndoCommand {
public:
    // adds: redo puts the object on the photo (it may already be there: added by the window
    // before the command was pushed); otherwise redo takes it away.
    TObjectPresenceCommand(TFPhotoWindow* window, const TObjectSnapshot& snapshot, bool adds,
                           const QString& text, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void Present(bool present);

    TFPhotoWindow* FWindow;
    TObjectSnapshot FSnapshot;
    bool FAdds;
};
