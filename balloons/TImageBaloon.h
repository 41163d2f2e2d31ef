#pragma once

#include "TClientTextBalloon.h"
#include "TPictureModel.h"
#include "TPicturePainter.h"

// A picture placed on a photo: a balloon that shows a picture instead of an outline and text,
// so it is selected, dragged and stacked as balloons are. It keeps the inserted picture and
// shows a copy that can have a see-through background colour, be black and white, turned or
// flipped, stretched to the object.
class TImageBaloon : public TClientTextBalloon {
    Q_OBJECT

public:
    // A balloon without its border: 218 x 98 at (1, 1), not transparent, key tolerance 25 at
    // (1, 1), no picture yet.
    explicit TImageBaloon(QWidget* parent = nullptr);

    QString SourceFile() const { return FSourceFile; }
    void SetSourceFile(const QString& file) { FSourceFile = file; }
    const QImage& SourceBitmap() const { return FPicture.SourceBitmap(); }
    // The inserted picture; the current picture becomes it.
    void SetSourceBitmap(const QImage& bitmap);
    // Both pictures as a snapshot kept them.
    void SetPictures(const QImage& source, const QImage& current);
    // The picture shown: the source, its key-colour conversion or black and white.
    const QImage& CurrentPicture() const { return FPicture.CurrentPicture(); }

    int KeyTolerance() const { return FPicture.KeyTolerance(); }
    int KeyX() const { return FPicture.Key().x(); }
    int KeyY() const { return FPicture.Key().y(); }
    // Tolerance and the source pixel whose colour disappears (from the transparency options).
    void SetKey(int tolerance, int x, int y);

    void SetTransparent(bool transparent) override;
    // Also the threshold of the conversion is KeyTolerance; switches transparency off.
    void SetBlackWhite(bool blackWhite) override;

    // A quarter turn clockwise around the object's centre.
    void RotateQuarter();
    // 'H' mirrors left-right, 'V' upside down.
    void Flip(QChar direction);
    // One side shortened so that the object has the picture's proportions.
    void FitToPictureAspect();

    TObjectState State() const override;
    void ApplyState(const TObjectState& state) override;

    // Drawn from the current picture at the scaled place, as on screen.
    void DrawComposite(QPainter& painter, const TCompositeFrame& frame) const override;
    // Stretches of the picture to the object made so far.
    int CacheBuilds() const { return FCache.Builds; }

protected:
    void PaintObject(QPainter& painter) override;

private:
    TPictureLook Look() const;
    void PictureChanged();

    QString FSourceFile;
    TPictureModel FPicture;
    TPictureCache FCache;
};
