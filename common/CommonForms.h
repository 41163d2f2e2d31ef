#pragma once

#include <QSize>

class QWidget;

// Gives every control of a form the suite's font and colours (button panels, check boxes...).
void NormaliseFormFonts(QWidget* form);
// Sizes an image control to its picture's aspect ratio: a picture taller than wide sets the
// width from the height, otherwise the height from the width.
void FitImageAspect(QWidget* imageControl, QSize picture);
