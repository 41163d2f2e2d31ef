/*
 * Shows a picture as a balloon by joining the inherited control with a picture model and a cache
 * of the stretched picture. Changes go to the picture model first, then PictureChanged drops the
 * cached stretch and asks for a repaint. Screen and composite drawing share one painter and differ
 * only in the look, rectangle and cache handed to it.
 */
#include "TImageBaloon.h"

#include "TCompositeScale.h"

#include <QPainter>
#include <algorithm>

TImageBaloon::TImageBaloon(QWidget* parent)
    : TClientTextBalloon(parent) {
    SetTransparent(false);
    SetBorderVisible(false);
}

void TImageBaloon::SetSourceBitmap(const QImage& bitmap) {
    FPicture.SetSourceBitmap(bitmap);
    PictureChanged();
}

void TImageBaloon::SetPictures(const QImage& source, const QImage& current) {
    FPicture.SetPictures(source, current);
    PictureChanged();
}

void TImageBaloon::SetKey(int tolerance, int x, int y) {
    FPicture.SetKey(tolerance, QPoint(x, y));
    PictureChanged();
}

void TImageBaloon::SetTransparent(bool transparent) {
    FPicture.SetTransparent(transparent);
    // A black-and-white picture is never see-through.
    TClientTextBalloon::SetTransparent(FPicture.Transparent());
    PictureChanged();
}

void TImageBaloon::SetBlackWhite(bool blackWhite) {
    const bool transparentBefore = Transparent();
    TClientTextBalloon::SetBlackWhite(blackWhite);
    FPicture.SetBlackWhite(blackWhite);
    // The base method is called directly, because this class's override would pass the switch to
    // the picture model once more.
    if (blackWhite && transparentBefore)
        TClientTextBalloon::SetTransparent(false);
    SetModified(true);
    PictureChanged();
}

void TImageBaloon::PictureChanged() {
    FCache.Dirty = true;
    update();
}

// A 218 by 98 object at (1, 1) moves by 60 and -60 to (61, -59) and becomes 98 by 218. Rounding
// toward zero makes the shifts of two successive turns cancel, so the object does not creep.
void TImageBaloon::RotateQuarter() {
    FPicture.RotateQuarter();
    const QRect r = geometry();
    // The centre stays: halves of the difference, rounded toward zero.
    setGeometry(r.x() + (r.width() - r.height()) / 2, r.y() + (r.height() - r.width()) / 2,
                r.height(), r.width());
    SetModified(true);
    PictureChanged();
}

void TImageBaloon::Flip(QChar direction) {
    FPicture.Flip(direction);
    SetModified(true);
    PictureChanged();
}

// The picture's own orientation picks the side that is kept: the height for a portrait picture,
// the width for a landscape or square one. In a 218 by 98 object, a 400 by 200 picture gives 218
// by 109, and a 100 by 200 picture gives 49 by 98.
void TImageBaloon::FitToPictureAspect() {
    const QImage& picture = CurrentPicture();
    if (picture.isNull())
        return;
    const double pw = picture.width();
    const double ph = picture.height();
    if (picture.width() < picture.height())
        resize(static_cast<int>(pw * height() / ph), height());
    else
        resize(width(), static_cast<int>(ph * width() / pw));
    SetModified(true);
}

TObjectState TImageBaloon::State() const {
    TObjectState state = TClientTextBalloon::State();
    state.BlackWhite = FPicture.BlackWhite();
    state.KeyTolerance = FPicture.KeyTolerance();
    state.Key = FPicture.Key();
    return state;
}

void TImageBaloon::ApplyState(const TObjectState& state) {
    // Compared before anything is applied, so that undoing a mere move or resize does not convert
    // the picture again.
    const bool pictureChanges = state.KeyTolerance != FPicture.KeyTolerance() ||
                                state.Key != FPicture.Key() ||
                                state.BlackWhite != FPicture.BlackWhite() ||
                                state.Model.Transparent() != FPicture.Transparent();
    TClientTextBalloon::ApplyState(state);
    if (!pictureChanges)
        return;
    // Converted once, from the source, with the state's key and switches.
    FPicture.SetKey(state.KeyTolerance, state.Key);
    // With black and white on, the state's transparency is not passed on, as the two exclude each
    // other.
    FPicture.SetBlackWhite(state.BlackWhite);
    if (!state.BlackWhite)
        FPicture.SetTransparent(state.Model.Transparent());
    PictureChanged();
}

TPictureLook TImageBaloon::Look() const {
    TPictureLook look;
    look.Picture = FPicture.CurrentPicture();
    look.Transparent = FPicture.Transparent();
    look.BorderVisible = BorderVisible();
    look.LineColor = LineColor();
    look.Printing = Printing();
    return look;
}

void TImageBaloon::PaintObject(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    TPicturePainter::Paint(painter, rect(), Look(), FCache);
}

void TImageBaloon::DrawComposite(QPainter& painter, const TCompositeFrame& frame) const {
    TPictureLook look = Look();
    look.Printing = true;
    // The larger factor scales the line and the result is truncated, then capped: width 1 at 1.5
    // stays 1, width 3 at 2.5 gives 7 and is drawn as 2.
    const double scale = frame.Scaled() ? std::max(frame.Fx(), frame.Fy()) : 1.0;
    look.PenWidth = TCompositeScale::PenWidth(static_cast<int>(LineWidth() * scale));
    // The screen's stretch serves when the size is the same; otherwise it is made again.
    TPictureCache cache = FCache;
    TPicturePainter::Paint(painter, TCompositeScale::Rect(geometry(), frame), look, cache);
}
