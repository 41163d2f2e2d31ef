#include "balloons/TBalloonPainter.h"
#include "balloons/TCompositeScale.h"
#include "balloons/TPictureModel.h"
#include "balloons/TPicturePainter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// --- Scaling an object from the screen into the saved photo ------------------------------

TBalloonModel Balloon(QRect bounds) {
    TBalloonModel model;
    model.SetBalloonFocus(bfNone);
    model.SetBounds(bounds);
    return model;
}

TEST(CompositeScale, PhotoShownAtItsOwnSizeOnlyLosesItsOffset) {
    // A 600 x 450 photo shown at 600 x 450 from (100, 50) of the panel.
    const TCompositeFrame frame{QRect(100, 50, 600, 450), QSize(600, 450)};
    const TBalloonModel scaled = TCompositeScale::Balloon(Balloon(QRect(150, 75, 200, 100)), frame);
    EXPECT_EQ(scaled.Bounds(), QRect(50, 25, 200, 100));
    EXPECT_EQ(scaled.CornerDegree(), 60);
    EXPECT_EQ(scaled.LineWidth(), 1);
    EXPECT_EQ(scaled.ScalePerc(), 1.0);
}

TEST(CompositeScale, PhotoShownAtHalfSizeDoublesEverything) {
    // The same photo shown at 300 x 225: fx = fy = 2.
    const TCompositeFrame frame{QRect(100, 50, 300, 225), QSize(600, 450)};
    TBalloonModel screen = Balloon(QRect(150, 75, 200, 100));
    const TBalloonModel scaled = TCompositeScale::Balloon(screen, frame);
    EXPECT_EQ(scaled.Bounds(), QRect(100, 50, 400, 200));
    EXPECT_EQ(scaled.CornerDegree(), 120);
    EXPECT_EQ(scaled.LineWidth(), 2);
    EXPECT_EQ(scaled.ScalePerc(), 2.0);
    EXPECT_EQ(TCompositeScale::PenWidth(3), 2);
}

TEST(CompositeScale, TailFollowsThePhotoScaleNotTheWindow) {
    // 640 x 480 shown at 480 x 360: the tail of 20 becomes 26 (not 640 x 20 / card width).
    const TCompositeFrame frame{QRect(10, 20, 480, 360), QSize(640, 480)};
    TBalloonModel screen;
    screen.SetBalloonFocus(bfBottom);
    screen.SetBounds(QRect(40, 50, 180, 120));
    const TBalloonModel scaled = TCompositeScale::Balloon(screen, frame);
    EXPECT_EQ(scaled.BalloonFocusSize(), 26.0);
    EXPECT_EQ(scaled.TailBottom(), 26.0);
    // Bounds are the scaled rectangle, truncated, whatever the tail did to them.
    EXPECT_EQ(scaled.Bounds(), QRect(40, 40, 240, 160));
}

TEST(CompositeScale, PositionsLeftOfThePhotoTruncateTowardZero) {
    const TCompositeFrame frame{QRect(100, 100, 300, 300), QSize(450, 450)}; // 1.5
    EXPECT_EQ(TCompositeScale::Rect(QRect(99, 101, 11, 11), frame), QRect(-1, 1, 16, 16));
}

// --- Picture model ---------------------------------------------------------------------------

// White background, a blue square, and a red bottom-left pixel (the key colour).
QImage SquareOnWhite() {
    QImage picture(40, 30, QImage::Format_BGR888);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(QRect(10, 5, 20, 20), QColor(0, 0, 255));
    picture.setPixel(0, 29, qRgb(255, 0, 0));
    // Within 25 of the white at (1, 1) in every channel: goes too.
    picture.setPixel(35, 2, qRgb(231, 240, 255));
    // 26 away in red: stays.
    picture.setPixel(36, 2, qRgb(229, 255, 255));
    return picture;
}

TEST(PictureModel, TransparencyTurnsTheKeyPointsColourIntoTheKeyColour) {
    TPictureModel model;
    model.SetSourceBitmap(SquareOnWhite());
    model.SetTransparent(true);
    const QImage& current = model.CurrentPicture();
    EXPECT_EQ(TPictureModel::KeyColour(current), qRgb(255, 0, 0));
    EXPECT_EQ(current.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(current.pixel(35, 2), qRgb(255, 0, 0));
    EXPECT_EQ(current.pixel(36, 2), qRgb(229, 255, 255));
    EXPECT_EQ(current.pixel(15, 15), qRgb(0, 0, 255));
    // The source stays as it was.
    EXPECT_EQ(model.SourceBitmap().pixel(1, 1), qRgb(255, 255, 255));

    model.SetTransparent(false);
    EXPECT_EQ(model.CurrentPicture().pixel(1, 1), qRgb(255, 255, 255));
}

TEST(PictureModel, BlackAndWhiteSwitchesTransparencyOff) {
    TPictureModel model;
    model.SetSourceBitmap(SquareOnWhite());
    model.SetTransparent(true);
    model.SetBlackWhite(true);
    EXPECT_FALSE(model.Transparent());
    // Threshold 25: white stays white, the blue square turns black.
    EXPECT_EQ(model.CurrentPicture().pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(model.CurrentPicture().pixel(15, 15), qRgb(0, 0, 0));
    // No transparency while in black and white.
    model.SetTransparent(true);
    EXPECT_FALSE(model.Transparent());
}

TEST(PictureModel, QuarterTurnAndFlipTurnBothPictures) {
    TPictureModel model;
    model.SetSourceBitmap(SquareOnWhite());
    model.SetTransparent(true);
    const QImage expected = model.CurrentPicture().transformed(QTransform().rotate(90));
    model.RotateQuarter();
    EXPECT_EQ(model.CurrentPicture().size(), QSize(30, 40));
    EXPECT_EQ(model.CurrentPicture().convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(model.SourceBitmap().size(), QSize(30, 40));
    // Not transparent: both are one picture, turned once.
    TPictureModel plain;
    plain.SetSourceBitmap(SquareOnWhite());
    plain.Flip(QLatin1Char('H'));
    EXPECT_EQ(plain.CurrentPicture().pixel(39, 29), qRgb(255, 0, 0));
    EXPECT_EQ(plain.SourceBitmap().pixel(39, 29), qRgb(255, 0, 0));
}

// --- Picture painter ---------------------------------------------------------------------------

TEST(PicturePainter, TransparentPictureLetsTheBackgroundThrough) {
    TPictureModel model;
    model.SetSourceBitmap(SquareOnWhite());
    model.SetTransparent(true);
    QImage canvas(80, 60, QImage::Format_RGB32);
    canvas.fill(qRgb(0, 128, 0));
    TPictureLook look;
    look.Picture = model.CurrentPicture();
    look.Transparent = true;
    TPictureCache cache;
    QPainter painter(&canvas);
    TPicturePainter::Paint(painter, QRect(0, 0, 80, 60), look, cache);
    painter.end();
    EXPECT_EQ(canvas.pixel(4, 4), qRgb(0, 128, 0));   // the white went
    EXPECT_EQ(canvas.pixel(40, 30), qRgb(0, 0, 255)); // the square stays
    EXPECT_EQ(cache.Builds, 1);
}

TEST(PicturePainter, CacheIsRebuiltOnlyWhenItsInputsChange) {
    TPictureLook look;
    look.Picture = SquareOnWhite();
    QImage canvas(80, 60, QImage::Format_RGB32);
    TPictureCache cache;
    auto paint = [&](QRect r) {
        QPainter painter(&canvas);
        TPicturePainter::Paint(painter, r, look, cache);
    };
    paint(QRect(0, 0, 80, 60));
    paint(QRect(0, 0, 80, 60));
    EXPECT_EQ(cache.Builds, 1);
    paint(QRect(5, 5, 80, 60)); // moved: the same stretch
    EXPECT_EQ(cache.Builds, 1);
    paint(QRect(0, 0, 60, 60)); // resized
    EXPECT_EQ(cache.Builds, 2);
    look.BorderVisible = true; // inner size shrinks by the border
    paint(QRect(0, 0, 60, 60));
    EXPECT_EQ(cache.Builds, 3);
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(0, 0, 0)); // the border line
}

TEST(PicturePainter, EmptyPictureShowsThePlaceholderExceptWhilePrinting) {
    auto paint = [](bool printing) {
        QImage canvas(120, 60, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        TPictureLook look;
        look.Printing = printing;
        TPictureCache cache;
        QPainter painter(&canvas);
        TPicturePainter::Paint(painter, QRect(0, 0, 120, 60), look, cache);
        painter.end();
        int dark = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                dark += qGray(canvas.pixel(x, y)) < 128;
        return dark;
    };
    EXPECT_GT(paint(false), 100); // dashed outline and "Plaatje"
    EXPECT_EQ(paint(true), 0);
}

} // namespace
