#pragma once

#include "PlayerPictures.h"

#include <QWidget>

class QProgressBar;
class TImageButtonPanel;

// The floating bar over a full-screen show: a borderless window that stays on top with the
// buttons Play, Pause, Stop, First, Previous, Next, Last and "hide", and the count-down of
// the current picture under them. 260 wide; placed at the bottom of the screen, centred.
class TNavigationBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int BarWidth = 260;
    static constexpr int ButtonHeight = 37;
    static constexpr int ProgressHeight = 9;

    explicit TNavigationBar(QWidget* owner);

    TImageButtonPanel* btnPlay;
    TImageButtonPanel* btnPause;
    TImageButtonPanel* BtnStop;
    TImageButtonPanel* BtnFirst;
    TImageButtonPanel* btnPrior;
    TImageButtonPanel* BtnNext;
    TImageButtonPanel* BtnLast;
    TImageButtonPanel* BtnCloseBar;
    QProgressBar* ProgressBar1;

    // Centres the bar on the screen, 60 pixels above its bottom.
    void Place(const QRect& screen);

private:
    TImageButtonPanel* AddButton(PlayerPictures::TButtonFace face, const QString& hint, int left);
};
