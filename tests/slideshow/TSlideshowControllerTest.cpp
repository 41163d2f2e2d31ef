/*
 * Drives the slideshow controller without a window, timer or real clock and checks what it asks of
 * its view. A fake view supplies picture count, index, cursor and sound state and records the
 * calls it gets, while the clock is a plain number the tests advance by hand. Tests usually open a
 * show with Open(), start it, then let Ticks() move clock and controller together. The expected
 * numbers follow from one rule: N seconds of display time give N * 20 countdown steps, plus one
 * tick that moves on.
 */
#include "slideshow/TSlideshowController.h"
#include "slideshow/TSlideshowView.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A player window reduced to what the controller sees, recording what it is asked to do.
class TFakeView : public TSlideshowView {
public:
    int Count = 3;
    int Index = -1;
    QPoint Cursor{500, 500};
    // Changed by the tests alone. PlaySound() only counts, so a started sound holds up the show
    // only when a test says it is still playing.
    bool SoundPlaying = false;
    bool BarShown = false;
    bool CursorShown = true;
    bool Closed = false;
    int SoundsStarted = 0;
    QStringList Log; // "show 1", "clear": 1-based picture numbers as the user sees them

    int ImageIndex() const override { return Index; }
    int PictureCount() const override { return Count; }
    void SelectPicture(int index) override {
        // An index outside 0 to Count - 1 leaves Index and Log as they were, so Log lists only
        // pictures that were really selected.
        if (index < 0 || index >= Count)
            return;
        Index = index;
        Log << QStringLiteral("show %1").arg(index + 1);
    }
    void ClearPicture() override { Log << QStringLiteral("clear"); }
    void ShowNavigationBar(bool show) override { BarShown = show; }
    void ShowCursor(bool show) override { CursorShown = show; }
    void PlaySound() override { ++SoundsStarted; }
    bool IsSoundPlaying() const override { return SoundPlaying; }
    void StopSound() override {}
    QPoint CursorPosition() const override { return Cursor; }
    void CloseWindow() override { Closed = true; }
    void StateChanged() override {}
};

class TSlideshowControllerTest : public testing::Test {
protected:
    // FView and FNow stand before FController because members are built in this order and the
    // controller is given both. The lambda reads FNow at each call, so changing it moves the
    // controller's clock.
    TFakeView FView;
    qint64 FNow = 1000;
    TSlideshowController FController{FView, false, [this] { return FNow; }};

    void Open(int count = 3) {
        FView.Count = count;
        // Set directly rather than through SelectPicture(), so the fixture itself adds no "show"
        // line to Log. An empty show has index -1.
        FView.Index = count > 0 ? 0 : -1;
        FController.SetSlideshowOpen(true);
        FController.UpdatePosition();
    }
    // Ticks of 50 ms, as the window's timer gives them.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so each Tick() finds 50 ms more gone than the one before.
            FNow += TSlideshowController::TickMs;
            FController.Tick();
        }
    }
};

// 4000 ms / 50 ms = 80 steps. The count is 79 after the first tick and 0 after the 80th, with
// picture 1 still up; tick 81 selects picture 2 and refills the count to 80.
TEST_F(TSlideshowControllerTest, DisplayTimeFourCountsDownFrom80AndShowsEachPicture81Ticks) {
    Open();
    FController.SetDisplayTime(4);
    FController.Play();
    EXPECT_EQ(FController.ProgressMaximum(), 80);
    EXPECT_EQ(FController.ProgressPosition(), 80);
    Ticks(1);
    EXPECT_EQ(FController.ProgressPosition(), 79);
    Ticks(79);
    EXPECT_EQ(FController.ProgressPosition(), 0);
    EXPECT_EQ(FView.Index, 0);
    Ticks(1); // the 81st tick moves on
    EXPECT_EQ(FView.Index, 1);
    EXPECT_EQ(FController.ProgressPosition(), 80);
}

TEST_F(TSlideshowControllerTest, DisplayTimeComesFromTheSettingAndIsNeverBelowOneSecond) {
    Open();
    FController.SetDisplayTime(10);
    FController.Play();
    EXPECT_EQ(FController.ProgressMaximum(), 200);
    Ticks(200);
    EXPECT_EQ(FView.Index, 0);
    Ticks(1);
    EXPECT_EQ(FView.Index, 1);
    FController.SetDisplayTime(0);
    EXPECT_EQ(FController.DisplayTime(), 1);
}

TEST_F(TSlideshowControllerTest, LateTicksDoNotStretchThePicture) {
    // A tick held up by a slow decode still finds the time used up.
    Open();
    FController.SetDisplayTime(4);
    FController.Play();
    // One tick after 3000 ms uses up 60 of the 80 steps and leaves 20. Counting calls instead of
    // time would leave 79.
    FNow += 3000;
    FController.Tick();
    EXPECT_EQ(FController.ProgressPosition(), 20);
    // 1050 ms are 21 steps, one more than the 20 left, so this tick already moves on.
    FNow += 1050;
    FController.Tick();
    EXPECT_EQ(FView.Index, 1);
}

TEST_F(TSlideshowControllerTest, NormalShowPlaysOnceThenReturnsToTheWindowOnPictureOne) {
    Open();
    FController.SetDisplayTime(1);
    FController.Play();
    EXPECT_TRUE(FController.FullScreen());
    EXPECT_TRUE(FView.BarShown);
    // One second is 20 steps, so each picture takes 21 ticks and the third ends with tick 63. The
    // last "clear" and "show 1" in the log belong to the return to the window.
    Ticks(21 * 3);
    EXPECT_EQ(FView.Log, (QStringList{"clear", "show 1", "show 2", "show 3", "clear", "show 1"}));
    EXPECT_FALSE(FController.Playing());
    EXPECT_FALSE(FController.FullScreen());
    EXPECT_FALSE(FController.TickRunning());
    EXPECT_FALSE(FView.BarShown);
    EXPECT_EQ(FController.PositionText(), "Slide 1 out of 3");
}

TEST_F(TSlideshowControllerTest, ScreensaverLoopsWithAHalfSecondGapBeforeEveryPicture) {
    FController.SetScreensaverMode(true);
    Open();
    FController.SetDisplayTime(1);
    FController.StartPlay();
    EXPECT_FALSE(FView.BarShown);
    // Drops what StartPlay() logged, so the expectations below cover the ticks only.
    FView.Log.clear();
    Ticks(21); // picture 1 done: cleared, then 500 ms of nothing
    EXPECT_EQ(FView.Log, QStringList{"clear"});
    Ticks(9);
    EXPECT_EQ(FView.Log, QStringList{"clear"});
    Ticks(1);
    EXPECT_EQ(FView.Log, (QStringList{"clear", "show 2"}));
    // Two more rounds of 21 ticks for a picture and 10 for the gap (500 ms / 50 ms): picture 2
    // gives way to 3, then 3 to 1, which shows the loop.
    Ticks(21 + 10 + 21 + 10);
    EXPECT_EQ(FView.Log, (QStringList{"clear", "show 2", "clear", "show 3", "clear", "show 1"}));
    EXPECT_TRUE(FController.Playing());
}

TEST_F(TSlideshowControllerTest, PauseKeepsThePictureAndPlayResumesThereWithAFullCount) {
    Open();
    FController.SetDisplayTime(1);
    FController.Play();
    // Picture 1 takes 21 ticks, and the other 10 fall in picture 2's count. Pausing halfway tells
    // a restarted count from a continued one.
    Ticks(21 + 10);
    ASSERT_EQ(FView.Index, 1);
    FController.Pause();
    EXPECT_TRUE(FController.Paused());
    EXPECT_TRUE(FController.FullScreen());
    EXPECT_FALSE(FController.StopEnabled());
    EXPECT_FALSE(FController.TickRunning());
    // Tick() is called here although TickRunning() is false, so the pause has to hold even against
    // ticks that still arrive.
    Ticks(100);
    EXPECT_EQ(FView.Index, 1);
    FController.Play();
    EXPECT_FALSE(FController.Paused());
    EXPECT_EQ(FController.ProgressPosition(), FController.ProgressMaximum());
    Ticks(20);
    EXPECT_EQ(FView.Index, 1);
    Ticks(1);
    EXPECT_EQ(FView.Index, 2);
}

TEST_F(TSlideshowControllerTest, APlayingSoundHoldsTheNextPictureUntilItEnds) {
    Open();
    FController.SetDisplayTime(1);
    FController.Play();
    EXPECT_EQ(FView.SoundsStarted, 1);
    FView.SoundPlaying = true;
    // 60 ticks are well past the 21 that picture 1 would get without a sound. Once the sound ends,
    // a single tick is enough to move on, and picture 2 starts its own sound.
    Ticks(60);
    EXPECT_EQ(FView.Index, 0);
    FView.SoundPlaying = false;
    Ticks(1);
    EXPECT_EQ(FView.Index, 1);
    EXPECT_EQ(FView.SoundsStarted, 2);
}

TEST_F(TSlideshowControllerTest, ScreensaverEndsOnAMoveOfMoreThan50PixelsOrAKey) {
    struct TCase {
        QPoint Move;
        bool Ends;
    };
    // The limit is exclusive and works in both directions: 50 pixels along an axis keep the show
    // going, 51 end it.
    for (const TCase& c : {TCase{{50, 0}, false}, TCase{{0, -50}, false}, TCase{{51, 0}, true},
                           TCase{{0, 51}, true}, TCase{{-51, -10}, true}}) {
        // Each case gets its own view and controller, since Closed is never reset once set.
        TFakeView view;
        qint64 now = 0;
        TSlideshowController controller(view, true, [&now] { return now; });
        controller.SetSlideshowOpen(true);
        controller.StartPlay();
        view.Cursor += c.Move;
        now += 50;
        controller.Tick();
        EXPECT_EQ(view.Closed, c.Ends) << c.Move.x() << "," << c.Move.y();
    }
    FController.SetScreensaverMode(true);
    Open();
    FController.StartPlay();
    EXPECT_TRUE(FController.KeyDown(Qt::Key_Shift));
    EXPECT_TRUE(FView.Closed);
}

TEST_F(TSlideshowControllerTest, MouseMovedInANormalShowOnlyBringsTheCursorBack) {
    Open();
    FController.Play();
    FView.CursorShown = false;
    // 80 pixels would end a screensaver, so this shows that the distance rule does not close a
    // normal show.
    FView.Cursor += QPoint(80, 0);
    Ticks(1);
    EXPECT_TRUE(FView.CursorShown);
    EXPECT_FALSE(FView.Closed);
}

TEST_F(TSlideshowControllerTest, ArrowKeysStepOnlyInTheWindowWithASlideshowOpen) {
    EXPECT_FALSE(FController.KeyDown(Qt::Key_Right)); // nothing open
    Open();
    struct TCase {
        int Key;
        int Expected;
    };
    // The cases run in sequence, each starting at the index the one before left. Right on the last
    // picture (2) and Left on the first (0) stay where they are.
    for (const TCase& c :
         {TCase{Qt::Key_Right, 1}, TCase{Qt::Key_End, 2}, TCase{Qt::Key_Right, 2},
          TCase{Qt::Key_Left, 1}, TCase{Qt::Key_Home, 0}, TCase{Qt::Key_Left, 0}}) {
        FController.KeyDown(c.Key);
        EXPECT_EQ(FView.Index, c.Expected) << c.Key;
    }
    FController.Play();
    const QStringList before = FView.Log;
    EXPECT_FALSE(FController.KeyDown(Qt::Key_Right));
    EXPECT_FALSE(FController.KeyDown(Qt::Key_End));
    EXPECT_EQ(FView.Log, before);
}

TEST_F(TSlideshowControllerTest, SpaceOrAClickWhilePlayingShowsTheHiddenBar) {
    Open();
    FController.Play();
    FController.HideNavigationBar();
    EXPECT_FALSE(FView.BarShown);
    EXPECT_FALSE(FView.CursorShown);
    EXPECT_TRUE(FController.CharacterTyped());
    EXPECT_TRUE(FView.BarShown);
    EXPECT_TRUE(FView.CursorShown);
    // Hidden a second time, so that the click has to bring the bar back by itself.
    FController.HideNavigationBar();
    FController.PictureMouseDown();
    EXPECT_TRUE(FView.BarShown);
}

TEST_F(TSlideshowControllerTest, PositionAndButtonsFollowThePicture) {
    // With no pictures Index is -1, which must give the text for an empty show instead of a slide
    // number.
    Open(0);
    EXPECT_EQ(FController.PositionText(), "No slides found");
    EXPECT_FALSE(FController.ForwardEnabled());
    Open(3);
    EXPECT_EQ(FController.PositionText(), "Slide 1 out of 3");
    EXPECT_FALSE(FController.BackEnabled());
    EXPECT_TRUE(FController.ForwardEnabled());
    FController.ShowLast();
    EXPECT_EQ(FController.PositionText(), "Slide 3 out of 3");
    EXPECT_TRUE(FController.BackEnabled());
    EXPECT_FALSE(FController.ForwardEnabled());
}

} // namespace
