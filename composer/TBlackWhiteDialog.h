#pragma once

#include "TPictureEffectDialog.h"

// "Black and white options": every pixel whose red, green and blue all exceed the tolerance
// turns white, every other pixel black. The check box "Display photo in black and white"
// switches the preview between that and the colour picture.
class TBlackWhiteDialog : public TPictureEffectDialog {
    Q_OBJECT

public:
    explicit TBlackWhiteDialog(QWidget* parent = nullptr);

protected:
    void UpdatePreview() override;
};
