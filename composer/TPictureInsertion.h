#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class TImageBaloon;
class TImageCard;

// Turns a list of picture files into picture objects sized and placed on a photo. The caller
// puts them into its object list, numbers their stacking order and selects one.
class TPictureInsertion {
public:
    // One object per file that could be read, in the order of the files, each a visible child
    // of the card's inner panel. A file that cannot be read costs one error message; Cancel in
    // the progress window asks whether to stop and keeps the objects made so far. grow
    // enlarges each object until it reaches the photo's size.
    static std::vector<std::unique_ptr<TImageBaloon>>
    InsertPictures(const QString& fileList, TImageCard* card, bool showProgress, bool grow);

    // The object for one file. Throws EImageError when the file cannot be read.
    static std::unique_ptr<TImageBaloon> CreatePicture(const QString& file, TImageCard* card,
                                                       bool grow);
    // The file read into its working bitmap (24 bits) for a photo shown at display and of
    // size full. Throws EImageError.
    static QImage WorkingBitmap(const QString& file, const QRect& display, QSize full);

    // The pictures the choosers offer.
    static constexpr const char* PictureMask = "*.jpg;*.jpeg;*.png;*.bmp";
    static constexpr const char* ProgressText = "Adding to photo. Please wait...";
    static constexpr const char* CancelText = "Do you want to cancel import?";
    static constexpr const char* ErrorText = "The selected photo can not be opened";
};
