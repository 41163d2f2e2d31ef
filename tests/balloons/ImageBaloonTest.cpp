/*
 * Checks a picture object as a real child widget: its defaults, its geometry after turning and
 * fitting, the reuse of its stretched picture between paints, and the saving and restoring of its
 * state. Apart from the defaults test, each loads a small drawn picture, changes the object and
 * compares the result. All of them build widgets, so a QApplication must exist before they run,
 * and the panel is declared first so that the child is destroyed before its parent.
 */
#include "balloons/TImageBaloon.h"

#include <QApplication>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage Landscape(QSize size = QSize(200, 100)) {
    QImage picture(size, QImage::Format_BGR888);
    picture.fill(Qt::white);
    // The temporary painter ends with this statement, so nothing is still painting on the image
    // when it is returned. The rectangle has fixed coordinates, whatever size is asked for.
    QPainter(&picture).fillRect(QRect(50, 25, 100, 50), QColor(200, 10, 10));
    return picture;
}

TEST(ImageBaloon, NewPictureObjectHasNoBorderAndIsNotTransparent) {
    QWidget panel;
    TImageBaloon picture(&panel);
    EXPECT_EQ(picture.geometry(), QRect(1, 1, 218, 98));
    EXPECT_FALSE(picture.BorderVisible());
    EXPECT_FALSE(picture.Transparent());
    EXPECT_EQ(picture.KeyTolerance(), 25);
    EXPECT_EQ(QPoint(picture.KeyX(), picture.KeyY()), QPoint(1, 1));
}

TEST(ImageBaloon, QuarterTurnKeepsTheCentre) {
    QWidget panel;
    panel.resize(300, 300);
    TImageBaloon picture(&panel);
    picture.SetSourceBitmap(Landscape());
    picture.setGeometry(10, 10, 100, 60);
    picture.RotateQuarter();
    // The centre (60, 40) stays: 60 - 60 / 2 = 30 and 40 - 100 / 2 = -10. The top may leave the
    // panel; it is not pulled back inside.
    EXPECT_EQ(picture.geometry(), QRect(30, -10, 60, 100));
    EXPECT_EQ(picture.CurrentPicture().size(), QSize(100, 200));
    EXPECT_EQ(picture.SourceBitmap().size(), QSize(100, 200));
}

TEST(ImageBaloon, FitToPictureAspectShortensOneSide) {
    QWidget panel;
    TImageBaloon picture(&panel);
    picture.SetSourceBitmap(Landscape(QSize(300, 200)));
    picture.resize(100, 100);
    picture.FitToPictureAspect();
    // The width is kept and the height follows the picture: 100 * 200 / 300 = 66.7, cut to 66.
    EXPECT_EQ(picture.size(), QSize(100, 66));
    picture.RotateQuarter(); // now a portrait picture on a 66 x 100 object
    picture.resize(100, 100);
    picture.FitToPictureAspect();
    EXPECT_EQ(picture.size(), QSize(66, 100));
}

TEST(ImageBaloon, RepaintingAnUnchangedObjectKeepsItsStretch) {
    QWidget panel;
    panel.resize(300, 300);
    TImageBaloon picture(&panel);
    picture.SetSourceBitmap(Landscape());
    picture.setGeometry(10, 10, 100, 50);
    panel.show();
    QPixmap canvas(panel.size());
    panel.render(&canvas);
    panel.render(&canvas);
    // One build serves both renders, as neither the picture nor its size changed in between.
    EXPECT_EQ(picture.CacheBuilds(), 1);
    picture.SetTransparent(true); // a new picture to show
    panel.render(&canvas);
    EXPECT_EQ(picture.CacheBuilds(), 2);
}

TEST(ImageBaloon, TransparencyThenBlackAndWhiteShowsBlackAndWhite) {
    QWidget panel;
    TImageBaloon picture(&panel);
    picture.SetSourceBitmap(Landscape());
    picture.SetTransparent(true);
    EXPECT_TRUE(picture.Transparent());
    picture.SetBlackWhite(true);
    EXPECT_FALSE(picture.Transparent());
    EXPECT_EQ(picture.CurrentPicture().pixel(100, 50), qRgb(0, 0, 0));
    EXPECT_EQ(picture.CurrentPicture().pixel(1, 1), qRgb(255, 255, 255));
}

TEST(ImageBaloon, StateRoundTripsThroughApplyState) {
    QWidget panel;
    TImageBaloon picture(&panel);
    picture.SetSourceBitmap(Landscape());
    const TObjectState before = picture.State();
    picture.setGeometry(40, 50, 60, 70);
    picture.SetKey(10, 5, 6);
    picture.SetTransparent(true);
    const TObjectState after = picture.State();
    // Going back must restore more than the fields: the shown picture has to be rebuilt too, which
    // the white pixel at (1, 1) proves.
    picture.ApplyState(before);
    EXPECT_EQ(picture.State(), before);
    EXPECT_FALSE(picture.Transparent());
    EXPECT_EQ(picture.CurrentPicture().pixel(1, 1), qRgb(255, 255, 255));
    picture.ApplyState(after);
    EXPECT_EQ(picture.geometry(), QRect(40, 50, 60, 70));
    EXPECT_EQ(picture.KeyTolerance(), 10);
    EXPECT_TRUE(picture.Transparent());
    // Converted again from the source with the key of the state.
    EXPECT_EQ(picture.CurrentPicture().pixel(5, 6),
              TPictureModel::KeyColour(picture.CurrentPicture()));
}

} // namespace
