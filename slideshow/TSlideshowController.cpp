/*
 * Runs the show as a small state machine driven by Tick. A tick counts the current picture down,
 * waits for its sound or waits out the black gap, and then moves on. The stepping methods select a
 * picture through the view and end in UpdatePosition, which refreshes the text and step flags and,
 * during play, starts the sound. Changed tells the view to look at the state again.
 */
#include "TSlideshowController.h"

#include "TSlideshowView.h"

#include <QElapsedTimer>
#include <Qt>
#include <cstdlib>

namespace {

qint64 MonotonicMs() {
    // Started once, on the first call; later calls measure from that moment.
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

} // namespace

TSlideshowController::TSlideshowController(TSlideshowView& view, bool screensaverMode, TClock clock)
    : FView(view)
    , FScreensaverMode(screensaverMode)
    , FClock(clock ? std::move(clock) : TClock(&MonotonicMs)) {}

void TSlideshowController::SetDisplayTime(int seconds) {
    FDisplayTime = std::max(1, seconds);
}

void TSlideshowController::SetSlideshowOpen(bool open) {
    FSlideshowOpen = open;
    Changed();
}

qint64 TSlideshowController::Elapsed() const {
    return FTickRunning && FPhase == TPhase::Counting ? FClock() - FCountStart : 0;
}

bool TSlideshowController::MouseMoved() const {
    const QPoint now = FView.CursorPosition();
    // Each axis counts alone: 50 pixels are tolerated, 51 are a move. The start point is set only
    // in StartPlay, so slow drifting adds up.
    return std::abs(now.x() - FMouseStart.x()) > MouseTolerance ||
           std::abs(now.y() - FMouseStart.y()) > MouseTolerance;
}

void TSlideshowController::Changed() {
    FView.StateChanged();
}

void TSlideshowController::UpdatePosition() {
    const int index = FView.ImageIndex();
    const int count = FView.PictureCount();
    // Index -1 stands for an empty list; with a count of 0 both step flags below become false.
    FPositionText = index == -1 ? QStringLiteral("No slides found")
                                : QStringLiteral("Slide %1 out of %2").arg(index + 1).arg(count);
    FBackEnabled = index > 0;
    FForwardEnabled = index < count - 1;
    if (FPlaying && !FPaused) {
        FView.PlaySound();
        FTickRunning = true;
    }
    Changed();
}

void TSlideshowController::Select(int index) {
    FView.SelectPicture(index);
}

void TSlideshowController::ShowFirst() {
    Select(0);
    UpdatePosition();
}

void TSlideshowController::ShowPrior() {
    const int index = FView.ImageIndex();
    if (index > 0)
        Select(index - 1);
    UpdatePosition();
}

void TSlideshowController::ShowNext() {
    const int index = FView.ImageIndex();
    if (index < FView.PictureCount() - 1)
        Select(index + 1);
    UpdatePosition();
}

void TSlideshowController::ShowLast() {
    if (FView.ImageIndex() >= 0)
        Select(FView.PictureCount() - 1);
    UpdatePosition();
}

void TSlideshowController::SetPlaying(bool value) {
    FPlaying = value;
    // While paused, the side panels and the count-down stay as they are. Callers therefore set
    // FPaused before calling this.
    if (!FPaused) {
        FSidePanels = !value;
        if (value) {
            // 4 seconds give 4000 / 50 = 80 steps.
            FProgressMaximum = FDisplayTime * 1000 / TickMs;
            FProgressPosition = FProgressMaximum;
            FView.ShowNavigationBar(!FScreensaverMode);
        }
    }
    Changed();
}

void TSlideshowController::Play() {
    if (!FSlideshowOpen)
        return;
    if (!FPaused) {
        // Has to come before ShowFirst, whose UpdatePosition starts the sound only when FPlaying
        // is set. After a pause this block is skipped and the show resumes at the current picture.
        SetPlaying(true);
        FView.ClearPicture();
        ShowFirst();
    }
    StartPlay();
}

void TSlideshowController::StartPlay() {
    FFullScreen = true;
    FPaused = false;
    SetPlaying(true);
    FTickRunning = true;
    // A resumed picture gets its full time again.
    StartCounting();
    FMouseStart = FView.CursorPosition();
    Changed();
}

void TSlideshowController::Pause() {
    if (FPlaying)
        PausePlay();
}

void TSlideshowController::PausePlay() {
    // Set first, so SetPlaying leaves the side panels alone.
    FPaused = true;
    SetPlaying(false);
    FTickRunning = false;
    FPhase = TPhase::Counting;
    Changed();
}

void TSlideshowController::Stop() {
    // A paused show has FPlaying false, so FPaused is needed to let it be stopped.
    if (FPlaying || FPaused)
        StopPlay();
}

void TSlideshowController::StopPlay() {
    FFullScreen = false;
    // Cleared before SetPlaying, which otherwise would not bring the side panels back.
    FPaused = false;
    FTickRunning = false;
    FPhase = TPhase::Counting;
    SetPlaying(false);
    FView.ClearPicture();
    FView.StopSound();
    FView.ShowNavigationBar(false);
    FView.ShowCursor(true);
    Changed();
}

void TSlideshowController::StartCounting() {
    FPhase = TPhase::Counting;
    FCountStart = FClock();
    FProgressPosition = FProgressMaximum;
}

void TSlideshowController::StartGap(TAfterGap then) {
    FPhase = TPhase::Gap;
    FAfterGap = then;
    FGapEnd = FClock() + ScreensaverGapMs;
    Changed();
}

void TSlideshowController::Advance() {
    if (FScreensaverMode) {
        // The picture goes now, but the step to the next one is made by the tick that finds the
        // gap over.
        FView.ClearPicture();
        StartGap(TAfterGap::Next);
        return;
    }
    ShowNext();
    StartCounting();
    Changed();
}

void TSlideshowController::Tick() {
    if (!FTickRunning)
        return;
    if (FScreensaverMode && MouseMoved()) {
        // Cleared before closing, so a tick that still arrives returns at once.
        FTickRunning = false;
        FView.CloseWindow();
        return;
    }
    if (MouseMoved())
        FView.ShowCursor(true);
    const qint64 now = FClock();
    switch (FPhase) {
    case TPhase::Gap:
        if (now < FGapEnd)
            return;
        FPhase = TPhase::Counting;
        if (FAfterGap == TAfterGap::First)
            ShowFirst();
        else
            ShowNext();
        // Counting starts after the picture was selected, so the time spent loading it is not
        // taken from its display time.
        StartCounting();
        Changed();
        return;
    case TPhase::WaitingForSound:
        if (FView.IsSoundPlaying())
            return;
        FPhase = TPhase::Counting;
        Advance();
        return;
    case TPhase::Counting:
        break;
    }
    // With 4 seconds, the tick at 4000 ms still passes the test below (4000 > 3950) and shows 0;
    // at 4050 ms it fails and the picture's time is over.
    const qint64 elapsed = now - FCountStart;
    // The tick that finds the time used up is the one after the count-down reached 0.
    if (qint64(FDisplayTime) * 1000 > elapsed - TickMs) {
        // The lower limit matters when the display time was raised after the maximum had been set.
        FProgressPosition = int(std::max<qint64>(0, FProgressMaximum - elapsed / TickMs));
        Changed();
        return;
    }
    FProgressPosition = FProgressMaximum;
    // Tested before the sound, so the last picture is not held until its sound ends. An empty list
    // gives -1 >= -1 and ends here too.
    if (FView.ImageIndex() >= FView.PictureCount() - 1) {
        // A show from the window ends there and goes back to its first picture; a
        // screensaver starts again.
        if (FScreensaverMode) {
            FView.ClearPicture();
            StartGap(TAfterGap::First);
        } else {
            // Stopping comes first: with FPlaying false, ShowFirst starts neither the sound nor
            // the tick.
            StopPlay();
            ShowFirst();
        }
        return;
    }
    if (FView.IsSoundPlaying()) {
        FPhase = TPhase::WaitingForSound;
        Changed();
        return;
    }
    Advance();
}

bool TSlideshowController::KeyDown(int key) {
    if (FScreensaverMode) {
        FTickRunning = false;
        FView.CloseWindow();
        return true;
    }
    // A paused show has FPlaying false, so its pictures can be stepped through by key.
    if (FPlaying || !FSlideshowOpen)
        return false;
    switch (key) {
    case Qt::Key_End:
        // At the last picture nothing moves, yet the key still counts as used; the other three
        // keys work alike.
        if (ForwardEnabled())
            ShowLast();
        return true;
    case Qt::Key_Home:
        if (BackEnabled())
            ShowFirst();
        return true;
    case Qt::Key_Left:
        if (BackEnabled())
            ShowPrior();
        return true;
    case Qt::Key_Right:
        if (ForwardEnabled())
            ShowNext();
        return true;
    default:
        return false;
    }
}

bool TSlideshowController::CharacterTyped() {
    if (FScreensaverMode) {
        FTickRunning = false;
        FView.CloseWindow();
        return true;
    }
    if (!FPlaying)
        return false;
    FView.ShowNavigationBar(true);
    FView.ShowCursor(true);
    return true;
}

void TSlideshowController::PictureMouseDown() {
    if (!FPlaying)
        return;
    FView.ShowNavigationBar(true);
    FView.ShowCursor(true);
}

// Touches only the view: the show runs on, and a typed character or a mouse button in the picture
// brings the bar back.
void TSlideshowController::HideNavigationBar() {
    FView.ShowNavigationBar(false);
    FView.ShowCursor(false);
}
