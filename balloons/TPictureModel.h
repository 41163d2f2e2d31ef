#pragma once

#include <QImage>
#include <QPoint>

// The pictures of a picture object: the inserted picture, kept unchanged except for turns and
// flips, and the current picture derived from it: the picture itself, its key-colour
// conversion (transparent background) or its black-and-white conversion.
class TPictureModel {
public:
    static constexpr int DefaultKeyTolerance = 25;

    const QImage& SourceBitmap() const { return FSource; }
    // The current picture becomes the new source.
    void SetSourceBitmap(const QImage& bitmap);
    const QImage& CurrentPicture() const { return FCurrent; }
    // Both pictures as they were (an object brought back by undo).
    void SetPictures(const QImage& source, const QImage& current) {
        FSource = source;
        FCurrent = current;
    }
    bool Empty() const { return FCurrent.isNull(); }

    int KeyTolerance() const { return FKeyTolerance; }
    QPoint Key() const { return FKey; }
    // Tolerance per channel and the source pixel whose colour disappears; a transparent
    // picture is converted again.
    void SetKey(int tolerance, QPoint key);

    // Shown with its key-coloured pixels see-through. Ignored (stays false) while black and
    // white is on.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    // Black and white switches transparency off.
    bool BlackWhite() const { return FBlackWhite; }
    void SetBlackWhite(bool blackWhite);

    // A quarter turn clockwise, or a mirror ('H' left-right, 'V' upside down), of both the
    // current picture and the source.
    void RotateQuarter();
    void Flip(QChar direction);

    // The colour that a transparent picture does not show: its bottom-left pixel's.
    static QRgb KeyColour(const QImage& picture);

private:
    void Rebuild();

    QImage FSource;
    QImage FCurrent;
    int FKeyTolerance = DefaultKeyTolerance;
    QPoint FKey{1, 1};
    bool FTransparent = false;
    bool FBlackWhite = false;
};
