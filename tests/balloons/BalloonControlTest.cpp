/*
 * Sends a balloon control mouse events and property changes, and checks its place, its modified
 * mark, its callbacks and its repainting. Send and Drag take points of the parent and turn them
 * into the control's coordinates. The fixture puts a balloon of 200 x 100 in a panel of 600 x 400,
 * records what the callbacks receive and clears the modified mark last, so that a mark seen later
 * comes from the test. Events are delivered directly, so their effects can be checked as soon as
 * the call returns.
 */
#include "balloons/TTextBaloon.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A mouse event as the window system would deliver it to the control: at a point of the
// parent, in the control's coordinates of that moment. button: the one pressed or released,
// or the one held during a move.
void Send(QWidget* control, QEvent::Type type, QPoint inParent,
          Qt::MouseButton button = Qt::LeftButton) {
    // Worked out afresh for each event, because the control moves under the pointer during a drag.
    // With the control at (100, 100), the parent's point (150, 150) is (50, 50); after a move to
    // (0, 100) it is (150, 50).
    const QPointF local = inParent - control->pos();
    const bool move = type == QEvent::MouseMove;
    // Qt's convention: a release no longer counts its button among those held, and a move names no
    // button of its own but reports the held ones.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, local, control->mapToGlobal(local), move ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(control, &event);
}

// Press at from, move to to in steps, release there; all in the parent's coordinates.
void Drag(QWidget* control, QPoint from, QPoint to) {
    Send(control, QEvent::MouseButtonPress, from);
    // The last step lands exactly on to, as (to - from) * 4 / 4 is the whole way, so the release
    // adds no further movement.
    for (int step = 1; step <= 4; ++step)
        Send(control, QEvent::MouseMove, from + (to - from) * step / 4);
    Send(control, QEvent::MouseButtonRelease, to);
}

class BalloonControl : public testing::Test {
protected:
    void SetUp() override {
        FPanel.resize(600, 400);
        // The panel is the parent and deletes the balloon, so the fixture does not.
        FBalloon = new TTextBaloon(&FPanel);
        FBalloon->setGeometry(100, 100, 200, 100);
        FBalloon->SetOnMouseUp([this](TClientTextBalloon*, Qt::MouseButton button,
                                      Qt::KeyboardModifiers, QPoint) { FReleases << button; });
        FBalloon->SetHookProc([this](int code) { FHooks << code; });
        FPanel.show();
        // Comes last because a new balloon starts out modified.
        FBalloon->SetModified(false);
    }

    QWidget FPanel;
    TTextBaloon* FBalloon = nullptr;
    // Buttons passed to the mouse-up callback, in order of arrival. A right button is reported at
    // the press already.
    QList<Qt::MouseButton> FReleases;
    // Codes passed to the hook; a finished drag leaves one entry, however many moves it had.
    QList<int> FHooks;
};

TEST(Balloon, ConstructedAs220By100TransparentAndModified) {
    TTextBaloon balloon;
    // The width is a body of 200 plus the right tail of 20.
    EXPECT_EQ(balloon.size(), QSize(220, 100));
    EXPECT_EQ(balloon.BalloonFocus(), bfRight);
    EXPECT_TRUE(balloon.Modified());
    EXPECT_TRUE(balloon.Transparent());
    EXPECT_FALSE(balloon.ColorSet());
    EXPECT_EQ(balloon.Font().Name, QStringLiteral("Comic Sans MS"));
    EXPECT_TRUE(balloon.TextFit());
}

TEST_F(BalloonControl, DragMovesWithinThePanelAndMarksModified) {
    // The balloon is held 50 from its left edge, so the pointer at -300 asks for x = -350, which
    // is limited to 0.
    Drag(FBalloon, QPoint(150, 150), QPoint(-300, 150));
    EXPECT_EQ(FBalloon->pos(), QPoint(0, 100));
    EXPECT_TRUE(FBalloon->Modified());
    Drag(FBalloon, QPoint(50, 150), QPoint(900, 150));
    // The right limit is the panel's width less the balloon's: 600 - 200 = 400. The pointer alone
    // would ask for 850.
    EXPECT_EQ(FBalloon->pos(), QPoint(400, 100));
    Drag(FBalloon, QPoint(450, 150), QPoint(420, 170));
    // Away from the edges the balloon follows the pointer: 30 left and 20 down from (400, 100).
    EXPECT_EQ(FBalloon->pos(), QPoint(370, 120));
    EXPECT_EQ(FReleases.size(), 3);
    EXPECT_EQ(FHooks, (QList<int>{519, 519, 519}));
    EXPECT_FALSE(FBalloon->MouseIsDown());
}

TEST_F(BalloonControl, NoDraggingNoMoveNoMark) {
    FBalloon->SetAllowDragging(false);
    Drag(FBalloon, QPoint(150, 150), QPoint(250, 250));
    EXPECT_EQ(FBalloon->pos(), QPoint(100, 100));
    EXPECT_FALSE(FBalloon->Modified());
    EXPECT_EQ(FReleases.size(), 1); // still selected
}

TEST_F(BalloonControl, PressAndReleaseSelectsWithoutMoving) {
    int clicks = 0;
    FBalloon->SetOnClick([&clicks](TClientTextBalloon*) { ++clicks; });
    Send(FBalloon, QEvent::MouseButtonPress, QPoint(150, 150));
    EXPECT_TRUE(FBalloon->MouseIsDown());
    Send(FBalloon, QEvent::MouseButtonRelease, QPoint(150, 150));
    EXPECT_EQ(FBalloon->pos(), QPoint(100, 100));
    EXPECT_EQ(FReleases, QList<Qt::MouseButton>{Qt::LeftButton});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(FBalloon->Modified());
}

TEST_F(BalloonControl, RightButtonSelectsThenOpensThePopupWithoutDragging) {
    QMenu menu;
    menu.addAction(QStringLiteral("Delete object"));
    FBalloon->SetPopupMenu(&menu);
    Send(FBalloon, QEvent::MouseButtonPress, QPoint(150, 150), Qt::RightButton);
    // The callback has run before any release, so the balloon is selected by the time its menu is
    // open. The later release must not report it again, hence the size of 1 further down.
    EXPECT_EQ(FReleases, QList<Qt::MouseButton>{Qt::RightButton});
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(FBalloon->MouseIsDown());
    // The photo's own menu must not open over the balloon's.
    QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(50, 50), QPoint(150, 150));
    // A Qt event starts out accepted; clearing that makes the check below depend on what the
    // delivery did.
    context.ignore();
    QApplication::sendEvent(FBalloon, &context);
    EXPECT_TRUE(context.isAccepted());
    Send(FBalloon, QEvent::MouseMove, QPoint(250, 250), Qt::RightButton);
    Send(FBalloon, QEvent::MouseButtonRelease, QPoint(250, 250), Qt::RightButton);
    EXPECT_EQ(FBalloon->pos(), QPoint(100, 100));
    EXPECT_EQ(FReleases.size(), 1);
    menu.hide();
}

TEST_F(BalloonControl, OneTypedCharacterRepaintsLaterAPasteAtOnce) {
    // One character more or less than before defers the repaint, as here and from "Hello" to
    // "Hell". Four characters at once, from "H" to "Hello", repaint immediately and clear what was
    // pending.
    FBalloon->SetText(QStringLiteral("H"));
    EXPECT_TRUE(FBalloon->TextRepaintPending());
    EXPECT_TRUE(FBalloon->Modified());
    FBalloon->SetText(QStringLiteral("Hello"));
    EXPECT_FALSE(FBalloon->TextRepaintPending());
    FBalloon->SetText(QStringLiteral("Hell"));
    EXPECT_TRUE(FBalloon->TextRepaintPending());
    // The same text again drops the pending repaint.
    FBalloon->SetText(QStringLiteral("Hell"));
    EXPECT_FALSE(FBalloon->TextRepaintPending());
}

TEST_F(BalloonControl, PaintLockFreezesModifiedAndDrawing) {
    // A fill makes drawing visible at the centre point checked below: grey means nothing was
    // painted, yellow means the body was.
    FBalloon->SetBalloonColor(Qt::yellow);
    FBalloon->SetModified(false);
    FBalloon->SetPaintLock(true);
    FBalloon->SetModified(true);
    EXPECT_FALSE(FBalloon->Modified());
    QImage image(FBalloon->size(), QImage::Format_ARGB32);
    image.fill(Qt::gray);
    // Empty render flags leave out the widget's own background, so only the balloon's painting can
    // change the grey.
    FBalloon->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(image.pixel(100, 50), QColor(Qt::gray).rgb());
    FBalloon->SetPaintLock(false);
    FBalloon->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(image.pixel(100, 50), QColor(Qt::yellow).rgb());
}

// Changes that the saved photo shows must reach the save question.
TEST_F(BalloonControl, TransparencyAndTurnsMarkModified) {
    FBalloon->SetTransparent(false);
    EXPECT_TRUE(FBalloon->Modified());
    EXPECT_TRUE(FBalloon->ColorSet());
    // Cleared so that the next check proves the turn's own mark, not the one left by the
    // transparency.
    FBalloon->SetModified(false);
    FBalloon->SetRotateType(rt90);
    EXPECT_TRUE(FBalloon->Modified());
    EXPECT_EQ(FBalloon->size(), QSize(100, 200));
}

TEST_F(BalloonControl, AnotherFaceIsLaidOutAgain) {
    FBalloon->SetText(QStringLiteral("A few words to wrap in the balloon"));
    QImage image(FBalloon->size(), QImage::Format_ARGB32);
    FBalloon->render(&image);
    FBalloon->render(&image);
    // The second render reuses the first one's layout; the counter rises only when the text is
    // laid out anew.
    EXPECT_EQ(FBalloon->TextLayouts(), 1);
    TBalloonFont font = FBalloon->Font();
    font.Name = QStringLiteral("DejaVu Sans");
    FBalloon->SetFont(font);
    FBalloon->render(&image);
    EXPECT_EQ(FBalloon->TextLayouts(), 2);
}

TEST_F(BalloonControl, FocusChangeMovesTheControlAroundTheBody) {
    FBalloon->SetBalloonFocus(bfTopLeft); // from the right tail of 20
    // The body is 180 x 100 at (100, 100), since 20 of the width was the right tail. The new tail
    // needs 20 on the left and 20 above, which gives (80, 80) and 200 x 120.
    EXPECT_EQ(FBalloon->geometry(), QRect(80, 80, 200, 120));
    EXPECT_TRUE(FBalloon->Modified());
    // The model and the widget each hold a rectangle, and the two must agree after the model has
    // moved itself.
    EXPECT_EQ(FBalloon->Model().Bounds(), FBalloon->geometry());
}

} // namespace
