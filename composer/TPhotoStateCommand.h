#pragma once

#include "imagecard/TCardPicture.h"

#include <QUndoCommand>

class TFPhotoWindow;

// A change of the photo that no inverse operation undoes (its size, black and white, its
// background colour): the card's picture before and after. The pictures are shared with the
// card, not copied.
class TPhotoStateCommand : public QUndoCommand {
public:
    TPhotoStateCommand(TFPhotoWindow* window, const TCardPicture::TSnapshot& before,
                       const TCardPicture::TSnapshot& after, const QString& text);

    void undo() override;
    void redo() override;

private:
    TFPhotoWindow* FWindow;
    TCardPicture::TSnapshot FBefore;
    TCardPicture::TSnapshot FAfter;
};
