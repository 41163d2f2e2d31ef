#pragma once

#include <QRect>
#include <QSize>

// Where an object goes when its photo window is resized: sizes follow the displayed photo,
// positions follow the window.
class TResizePass {
public:
    // oldPhoto/newPhoto: the displayed photo before and after the refit; lastForm: the
    // window's size at the previous pass (zero before the first, then the object keeps its
    // offset from the photo). Values are truncated toward zero. An empty oldPhoto leaves the
    // object as it is: there is nothing to scale from.
    static QRect ScaleObject(const QRect& object, const QRect& oldPhoto, const QRect& newPhoto,
                             QSize lastForm, QSize newForm);
};
