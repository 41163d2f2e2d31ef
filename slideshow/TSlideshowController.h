#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <functional>

class TSlideshowView;

// The player's stepping and timing, without widgets. The window forwards its commands and
// its 50 ms play tick here and shows the state this class keeps.
//
// Time comes from an injectable clock (milliseconds, only differences count), so a tick that
// arrives late (a large photo took long to decode) does not stretch the show: a picture stays
// until DisplayTime seconds and one tick have passed since it was shown, which at a steady
// 50 ms tick is DisplayTime x 20 + 1 ticks, while the count-down goes from DisplayTime x 20
// to 0. Waiting for a sound to end and the screensaver's 500 ms black gap between pictures
// are states of the tick, so the window never blocks.
class TSlideshowController {
public:
    using TClock = std::function<qint64()>;
    static constexpr int TickMs = 50;
    static constexpr int ScreensaverGapMs = 500;
    static constexpr int MouseTolerance = 50;

    // Without a clock the monotonic system clock is used.
    TSlideshowController(TSlideshowView& view, bool screensaverMode, TClock clock = {});

    bool ScreensaverMode() const { return FScreensaverMode; }
    // Set once at start, before anything plays; fixed for the life of the process.
    void SetScreensaverMode(bool on) { FScreensaverMode = on; }
    int DisplayTime() const { return FDisplayTime; }
    void SetDisplayTime(int seconds);
    // A slideshow is open (navigation and play are possible).
    bool SlideshowOpen() const { return FSlideshowOpen; }
    void SetSlideshowOpen(bool open);

    bool Playing() const { return FPlaying; }
    bool Paused() const { return FPaused; }
    // Border, top panel and menus hidden, bevel removed (StartPlay until StopPlay).
    bool FullScreen() const { return FFullScreen; }
    // The 20-pixel side panels of the picture area.
    bool SidePanelsVisible() const { return FSidePanels; }
    // The play tick timer (tmrDia) is wanted.
    bool TickRunning() const { return FTickRunning; }
    int ProgressMaximum() const { return FProgressMaximum; }
    int ProgressPosition() const { return FProgressPosition; }
    // Milliseconds the current picture has been counted.
    qint64 Elapsed() const;

    // Enabled states: play in the window; pause and stop while playing; the steps back and
    // forward after the last UpdatePosition.
    bool PlayEnabled() const { return FSlideshowOpen && !FPlaying; }
    bool PauseEnabled() const { return FPlaying; }
    bool StopEnabled() const { return FPlaying; }
    bool BackEnabled() const { return FSlideshowOpen && FBackEnabled; }
    bool ForwardEnabled() const { return FSlideshowOpen && FForwardEnabled; }
    QString PositionText() const { return FPositionText; }

    // Commands.
    void Play();
    void Pause();
    void Stop();
    void ShowFirst();
    void ShowPrior();
    void ShowNext();
    void ShowLast();
    // The screensaver mode's start of play, 100 ms after the window is activated.
    void StartPlay();
    void Tick();
    // A key went down (Qt key code) or a character was typed; true when it was used.
    bool KeyDown(int key);
    bool CharacterTyped();
    // A mouse button went down in the picture area.
    void PictureMouseDown();
    // The navigation bar's close button.
    void HideNavigationBar();
    // Re-reads the index after the picture list was replaced.
    void UpdatePosition();

    bool MouseMoved() const;

private:
    enum class TPhase { Counting, WaitingForSound, Gap };
    enum class TAfterGap { First, Next };

    void SetPlaying(bool value);
    void PausePlay();
    void StopPlay();
    void Select(int index);
    void StartCounting();
    void Advance();
    void StartGap(TAfterGap then);
    void Changed();

    TSlideshowView& FView;
    bool FScreensaverMode;
    TClock FClock;
    int FDisplayTime = 4;
    bool FSlideshowOpen = false;
    bool FPlaying = false;
    bool FPaused = false;
    bool FFullScreen = false;
    bool FSidePanels = true;
    bool FTickRunning = false;
    int FProgressMaximum = 100;
    int FProgressPosition = 0;
    bool FBackEnabled = false;
    bool FForwardEnabled = false;
    QString FPositionText;
    qint64 FCountStart = 0;
    QPoint FMouseStart;
    TPhase FPhase = TPhase::Counting;
    TAfterGap FAfterGap = TAfterGap::Next;
    qint64 FGapEnd = 0;
};
