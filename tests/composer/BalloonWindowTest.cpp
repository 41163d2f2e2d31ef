/*
 * Tests balloons as objects on a composer window: adding, selecting, stacking, dragging, resizing,
 * deleting and hiding their handles for rendering. Most tests share a window of fixed size, so
 * positions can be checked to the pixel. Mouse and key events are sent straight to a control and
 * handled before the call returns, while the delete question is answered by a scripted modal step.
 * The window, the selection frame with its handles and the global options dialog must agree on the
 * selected object after each action.
 */
#include "balloons/TTextBaloon.h"
#include "composer/TBlock.h"
#include "composer/TFCreateDesktop.h"
#include "composer/TFImageEditor.h"
#include "composer/THICSelectWindow.h"
#include "composer/TOptionsDialog.h"
#include "imagecard/TImageCard.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// A mouse event at a point of the control's parent, in the control's coordinates of now.
void Send(QWidget* control, QEvent::Type type, QPoint inParent) {
    // A control moves while it is dragged, so its position is read anew for each event; a local
    // point kept from the press would be wrong after the first move.
    const QPointF local = inParent - control->pos();
    // Qt's convention: a move names no button of its own but reports the left one as held, and a
    // release names the left button but no longer reports it as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, control->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
}

// Works in coordinates of the parent, so the control should end up shifted by exactly to - from,
// whatever point of it was pressed. The halfway move makes the drag arrive in two parts.
void Drag(QWidget* control, QPoint from, QPoint to) {
    Send(control, QEvent::MouseButtonPress, from);
    Send(control, QEvent::MouseMove, (from + to) / 2);
    Send(control, QEvent::MouseMove, to);
    Send(control, QEvent::MouseButtonRelease, to);
}

void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

// Answers the delete question and records its text.
TModalHandler::TStep Answer(const char* button, QString* text = nullptr) {
    // The pointer is captured and written when the question opens, so the string must outlive the
    // handler's step. With several labels the last one that is not empty wins, which skips a label
    // that has no text, such as an icon.
    return [button, text](QDialog& dialog) {
        if (text)
            for (QLabel* label : dialog.findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    *text = label->text();
        TModalHandler::Click(dialog, QLatin1String(button));
    };
}

// A 600 x 400 new-wallpaper window whose 400 x 300 canvas shows at (100, 50).
class BalloonWindow : public testing::Test {
protected:
    void SetUp() override {
        FWindow.ImageCard()->SetScreenSize(QSize(1280, 1024));
        FWindow.resize(600, 400);
        FWindow.show();
        FWindow.NewPhoto(400, 300);
        // The canvas is centred: (600 - 400) / 2 = 100 and (400 - 300) / 2 = 50. The coordinates
        // in the tests below rest on this, so a different layout stops the test here.
        ASSERT_EQ(FWindow.ImageCard()->DisplayRect(), QRect(100, 50, 400, 300));
    }
    void TearDown() override { TOptionsDialog::HideGlobal(); }

    // Stacking ranks in the order of the objects: entry i belongs to Object(i), and 0 is the
    // lowest.
    std::vector<int> Sequences() const {
        std::vector<int> ranks;
        for (int i = 0; i < FWindow.ObjectCount(); ++i)
            ranks.push_back(FWindow.Object(i)->Sequence());
        return ranks;
    }
    TTextBaloon* Balloon(int index) const {
        return dynamic_cast<TTextBaloon*>(FWindow.Object(index));
    }

    TFCreateDesktop FWindow;
};

struct TAddCase {
    TBalloonType Type;
    QSize Size;
    TBalloonFocus Focus;
};

class AddBalloon : public BalloonWindow, public testing::WithParamInterface<TAddCase> {};

TEST_P(AddBalloon, CentredOnTopSelectedAndShownInTheDialog) {
    const TAddCase& c = GetParam();
    // A first balloon takes rank 0, so that rank 1 for the next one shows that it was put on top.
    FWindow.AddBalloon(btText);
    TTextBaloon* balloon = FWindow.AddBalloon(c.Type);
    // The top left corner is the same for all types, 100 right of and 100 below the canvas corner
    // at (100, 50); only the size varies.
    EXPECT_EQ(balloon->geometry(), QRect(QPoint(200, 150), c.Size));
    EXPECT_EQ(balloon->BalloonFocus(), c.Focus);
    EXPECT_EQ(balloon->Sequence(), 1);
    EXPECT_EQ(balloon->parentWidget(), FWindow.ImageCard()->InnerPanel());
    EXPECT_EQ(FWindow.SelectedObject(), balloon);
    EXPECT_TRUE(FWindow.WindowModified());
    ASSERT_NE(FWindow.SelectFrame(), nullptr);
    EXPECT_EQ(FWindow.SelectFrame()->Target(), balloon);
    // Handle 1 sits 7 pixels left of and above the balloon's corner: 200 - 7 = 193 and 150 - 7 =
    // 143.
    EXPECT_EQ(FWindow.SelectFrame()->Handle(1)->pos(), QPoint(193, 143));
    EXPECT_TRUE(TOptionsDialog::Global().isVisible());
    EXPECT_EQ(TOptionsDialog::Global().Object(), balloon);
}

INSTANTIATE_TEST_SUITE_P(Types, AddBalloon,
                         testing::Values(TAddCase{btTalk, QSize(180, 120), bfBottom},
                                         TAddCase{btThink, QSize(200, 120), bfBottomRight},
                                         TAddCase{btScreem, QSize(180, 100), bfNone},
                                         TAddCase{btText, QSize(180, 100), bfNone}));

TEST_F(BalloonWindow, DeleteFrontAndBackKeepAPermutationAndTheControlOrder) {
    TTextBaloon* a = FWindow.AddBalloon(btTalk);
    TTextBaloon* b = FWindow.AddBalloon(btThink);
    TTextBaloon* c = FWindow.AddBalloon(btText);
    FWindow.SelectObject(b);
    QString question;
    {
        TModalHandler modal({Answer("Yes", &question)});
        FWindow.DeleteSelectedObject();
    }
    EXPECT_EQ(question, QStringLiteral("Would you like to delete the selected object?"));
    ASSERT_EQ(FWindow.ObjectCount(), 2);
    // The ranks were 0, 1, 2. Without b they would be 0 and 2, so the gap has to be closed.
    EXPECT_EQ(Sequences(), (std::vector<int>{0, 1}));
    EXPECT_EQ(FWindow.SelectedObject(), nullptr);

    FWindow.SelectObject(a);
    FWindow.BringSelectedToFront();
    EXPECT_EQ(Sequences(), (std::vector<int>{1, 0}));
    // A reference to the panel's own child list, so it also shows the order after the later send
    // to back. Qt paints later siblings over earlier ones, so a higher index means further up.
    const QObjectList& children = FWindow.ImageCard()->InnerPanel()->children();
    EXPECT_GT(children.indexOf(a), children.indexOf(c));

    FWindow.SelectObject(a);
    FWindow.SendSelectedToBack();
    EXPECT_EQ(Sequences(), (std::vector<int>{0, 1}));
    // Under the other balloon, but never under the photo.
    EXPECT_LT(children.indexOf(a), children.indexOf(c));
    // The photo is a child of the same panel, so sending a balloon to the very start of the list
    // would hide it behind the photo.
    EXPECT_LT(children.indexOf(FWindow.ImageCard()->DisplayImageControl()), children.indexOf(a));
}

TEST_F(BalloonWindow, SendingTheTopOfThreeToBack) {
    FWindow.AddBalloon(btTalk);
    FWindow.AddBalloon(btTalk);
    FWindow.AddBalloon(btTalk); // selected, sequence 2
    FWindow.SendSelectedToBack();
    // The third object drops from rank 2 to 0 and the two below it each move up by one.
    EXPECT_EQ(Sequences(), (std::vector<int>{1, 2, 0}));
}

TEST_F(BalloonWindow, DeleteAnsweredNoKeepsTheObject) {
    FWindow.AddBalloon(btTalk);
    // Adding the balloon marked the window, so the mark is cleared to see whether the answer No
    // sets it again.
    FWindow.SetModified(false);
    TModalHandler modal({Answer("No")});
    FWindow.DeleteSelectedObject();
    EXPECT_EQ(FWindow.ObjectCount(), 1);
    EXPECT_FALSE(FWindow.IsModified());
}

TEST(ImageEditorObjects, DeletingSelectsTheLastObjectAndMarksTheWindow) {
    TTempFolder folder;
    const QString photo = folder.Write(QStringLiteral("beach.jpg"),
                                       TestPictures::JpegBytes(TestPictures::PhotoLike(320, 240)));
    TFImageEditor editor;
    editor.resize(500, 400);
    editor.OpenPhoto(photo);
    editor.AddBalloon(btTalk);
    TTextBaloon* second = editor.AddBalloon(btThink);
    editor.AddBalloon(btScreem);
    editor.SetModified(false);
    {
        TModalHandler modal({Answer("Yes")});
        // Deletes the third balloon, which was selected by being added last. The editor then
        // selects the last object left, here the second, while the wallpaper window above ends up
        // with no selection.
        editor.DeleteSelectedObject();
    }
    EXPECT_EQ(editor.SelectedObject(), second);
    // The photo without the object must not close without the save question.
    EXPECT_TRUE(editor.IsModified());
    TOptionsDialog::HideGlobal();
}

TEST_F(BalloonWindow, ObjectLeavingThePhotoTurnsTheFrameRedUntilItIsBack) {
    TTextBaloon* balloon = FWindow.AddBalloon(btTalk);
    EXPECT_FALSE(FWindow.ImageCard()->OutOfPhoto());
    Drag(balloon, QPoint(250, 200), QPoint(150, 200)); // left 100: on the photo's edge
    EXPECT_FALSE(FWindow.ImageCard()->OutOfPhoto());
    // One pixel further puts the left side at 99, just outside the photo, which begins at 100. The
    // last drag moves it 101 to the right, back to 200.
    Drag(balloon, QPoint(150, 200), QPoint(149, 200));
    EXPECT_TRUE(FWindow.ImageCard()->OutOfPhoto());
    Drag(balloon, QPoint(149, 200), QPoint(250, 200));
    EXPECT_FALSE(FWindow.ImageCard()->OutOfPhoto());
}

TEST_F(BalloonWindow, ReleasedNearTheRightEdgeIsPulledBack) {
    TTextBaloon* balloon = FWindow.AddBalloon(btText); // 180 x 100
    balloon->setGeometry(590, 380, 180, 100);          // as a handle drag may leave it
    Send(balloon, QEvent::MouseButtonPress, QPoint(595, 385));
    Send(balloon, QEvent::MouseButtonRelease, QPoint(595, 385));
    // The release keeps 30 pixels inside the 600 x 400 window: 600 - 30 = 570 and 400 - 30 = 370.
    // No move event is needed for this.
    EXPECT_EQ(balloon->pos(), QPoint(570, 370));
    // The handles follow the place it was pulled back to.
    EXPECT_EQ(FWindow.SelectFrame()->Handle(1)->pos(), QPoint(563, 363));
}

TEST_F(BalloonWindow, PressingHidesTheHandlesReleasingBringsThemBack) {
    TTextBaloon* balloon = FWindow.AddBalloon(btTalk);
    Send(balloon, QEvent::MouseButtonPress, QPoint(250, 200));
    EXPECT_EQ(FWindow.SelectFrame()->Handle(1), nullptr);
    Send(balloon, QEvent::MouseMove, QPoint(270, 210));
    Send(balloon, QEvent::MouseButtonRelease, QPoint(270, 210));
    ASSERT_NE(FWindow.SelectFrame()->Handle(1), nullptr);
    // The balloon went by (20, 10) to (220, 160), and the handle lies 7 pixels outside that
    // corner.
    EXPECT_EQ(FWindow.SelectFrame()->Handle(1)->pos(), QPoint(213, 153));
    EXPECT_TRUE(FWindow.SelectFrame()->HandlesVisible());
}

TEST_F(BalloonWindow, HandleDragResizesOnReleaseOnly) {
    TTextBaloon* balloon = FWindow.AddBalloon(btText); // (200, 150) 180 x 100
    FWindow.SetModified(false);
    THICSelectWindow* frame = FWindow.SelectFrame();
    TBlock* right = frame->Handle(4); // at (378, 198)
    Send(right, QEvent::MouseButtonPress, QPoint(382, 202));
    // The pointer goes 30 right and 28 down, but handle 4 is on the right side, so only the width
    // may change: 180 + 30 = 210.
    Send(right, QEvent::MouseMove, QPoint(412, 230));
    EXPECT_TRUE(frame->Resizing());
    EXPECT_TRUE(balloon->Resizing());
    EXPECT_EQ(balloon->width(), 180);
    ASSERT_NE(frame->BandEdges()[0], nullptr);
    // During the drag only the rubber band shows the new size. Its top edge starts 2 pixels
    // outside the balloon's corner, is 2 thick and already 210 wide, while the balloon keeps its
    // 180.
    EXPECT_EQ(frame->BandEdges()[0]->geometry(), QRect(198, 148, 210, 2));
    Send(right, QEvent::MouseButtonRelease, QPoint(412, 230));
    EXPECT_EQ(balloon->geometry(), QRect(200, 150, 210, 100));
    EXPECT_FALSE(frame->Resizing());
    EXPECT_TRUE(FWindow.WindowModified());
    EXPECT_EQ(frame->Handle(4)->pos(), QPoint(408, 198));

    // Pressed and released where it was: nothing changes, nothing is marked.
    FWindow.SetModified(false);
    TBlock* bottom = frame->Handle(6);
    Send(bottom, QEvent::MouseButtonPress, bottom->pos() + QPoint(3, 3));
    Send(bottom, QEvent::MouseButtonRelease, bottom->pos() + QPoint(3, 3));
    EXPECT_EQ(balloon->geometry(), QRect(200, 150, 210, 100));
    EXPECT_FALSE(FWindow.IsModified());
}

TEST_F(BalloonWindow, BottomHandleDraggedPastTheTopGivesTheMinimum) {
    TTextBaloon* balloon = FWindow.AddBalloon(btText);
    TBlock* bottom = FWindow.SelectFrame()->Handle(6);
    const QPoint at = bottom->pos() + QPoint(3, 3);
    Send(bottom, QEvent::MouseButtonPress, at);
    // The height would become 100 - 160 = -60. It is held at the minimum of 10 and the top stays
    // at 150, so the balloon does not flip over.
    Send(bottom, QEvent::MouseMove, at - QPoint(0, 160));
    Send(bottom, QEvent::MouseButtonRelease, at - QPoint(0, 160));
    EXPECT_EQ(balloon->geometry(), QRect(200, 150, 180, 10));
}

TEST_F(BalloonWindow, KeysNudgeDeleteAndStepThroughObjects) {
    TTextBaloon* first = FWindow.AddBalloon(btTalk);
    TTextBaloon* second = FWindow.AddBalloon(btText);
    first->SetModified(false);
    FWindow.SelectObject(first);
    Key(first, Qt::Key_Right);
    Key(first, Qt::Key_Down, Qt::ShiftModifier);
    // A plain arrow key moves by 1 pixel and one with Shift by 10, so (200, 150) becomes (201,
    // 160).
    EXPECT_EQ(first->pos(), QPoint(201, 160));
    EXPECT_TRUE(first->Modified());
    EXPECT_EQ(FWindow.SelectFrame()->Handle(1)->pos(), QPoint(194, 153));
    Key(first, Qt::Key_Left, Qt::ShiftModifier);
    // Together with the key above this asks for 31 x 10 = 310 pixels to the left from x = 201,
    // which is more than enough to reach the panel's edge.
    for (int i = 0; i < 30; ++i)
        Key(first, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(first->x(), 0); // kept on the panel

    Key(first, Qt::Key_Tab);
    EXPECT_EQ(FWindow.SelectedObject(), second);
    // The second balloon is the last object, so Tab wraps round to the first.
    Key(second, Qt::Key_Tab);
    EXPECT_EQ(FWindow.SelectedObject(), first);

    // The handler has to live past the key press, because the question opens only when the events
    // are processed.
    TModalHandler modal({Answer("Yes")});
    Key(first, Qt::Key_Delete);
    QApplication::processEvents(); // the delete runs after the key event
    EXPECT_EQ(FWindow.ObjectCount(), 1);
    EXPECT_EQ(FWindow.Object(0), second);
}

TEST_F(BalloonWindow, ResizingTheWindowTakesTheHandlesAlong) {
    TTextBaloon* balloon = FWindow.AddBalloon(btText);
    const QRect before = balloon->geometry();
    FWindow.resize(900, 600);
    // Makes sure that the resize really moved or scaled the balloon; otherwise handles left at
    // their old place would pass the checks below.
    ASSERT_NE(balloon->geometry(), before);
    EXPECT_EQ(FWindow.SelectFrame()->Handle(1)->pos(), balloon->pos() - QPoint(7, 7));
    // QRect::bottomRight() is the last pixel inside, left + width - 1. For a balloon at (200, 150)
    // of 180 x 100 that is (379, 249), which puts handle 5 at (378, 248).
    EXPECT_EQ(FWindow.SelectFrame()->Handle(5)->pos(),
              balloon->geometry().bottomRight() - QPoint(1, 1));
}

TEST_F(BalloonWindow, RenderHidesHandlesAndGuidesAndBringsThemBack) {
    TTextBaloon* balloon = FWindow.AddBalloon(btText);
    // BeginRender and EndRender form a pair: between them the balloon counts as printing and the
    // handles are hidden, so that neither handles nor guides get into the picture.
    FWindow.BeginRender();
    EXPECT_TRUE(balloon->Printing());
    EXPECT_FALSE(FWindow.SelectFrame()->HandlesVisible());
    FWindow.EndRender();
    EXPECT_FALSE(balloon->Printing());
    EXPECT_TRUE(FWindow.SelectFrame()->HandlesVisible());
}

} // namespace
