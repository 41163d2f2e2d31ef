#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture as a preview shows it: possibly reduced by the decoder, with the size of the
// whole picture the layout works with, or why it could not be read.
struct TPreviewPicture {
    QString Path;
    QImage Image;
    QSize FullSize; // upright, as stored
    QString Error;  // empty when Image holds the picture

    bool Loaded() const { return Error.isEmpty() && !Image.isNull(); }
    bool Whole() const { return Loaded() && Image.size() == FullSize; }
};
