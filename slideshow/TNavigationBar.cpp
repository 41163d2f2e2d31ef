/*
 * Builds the floating bar and positions it on a given screen. The constructor sets eight picture
 * buttons in a row above a progress bar. It connects no clicks: buttons and progress bar are
 * public members, left for other code to connect and update.
 */
#include "TNavigationBar.h"

#include "common/TImageButtonPanel.h"

#include <QProgressBar>

namespace {
constexpr int ButtonSize = 29;
} // namespace

TNavigationBar::TNavigationBar(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("NavigationBar"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(BarWidth, ButtonHeight + ProgressHeight);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
    using enum PlayerPictures::TButtonFace;
    // Each step of 31 is a 29-pixel button and a gap of 2. The eighth button starts at 4 + 7 * 31
    // = 221 and ends at 250, inside the width of 260.
    int left = 4;
    btnPlay = AddButton(Play, QStringLiteral("Play"), left);
    btnPause = AddButton(Pause, QStringLiteral("Pause"), left += 31);
    BtnStop = AddButton(Stop, QStringLiteral("Stop"), left += 31);
    BtnFirst = AddButton(First, QStringLiteral("First"), left += 31);
    btnPrior = AddButton(Prior, QStringLiteral("Previous"), left += 31);
    BtnNext = AddButton(Next, QStringLiteral("Next"), left += 31);
    BtnLast = AddButton(Last, QStringLiteral("Last"), left += 31);
    BtnCloseBar =
        AddButton(Close, QStringLiteral("Hide navigationbar (space bar=show)"), left += 31);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(0, ButtonHeight, BarWidth, ProgressHeight);
}

TImageButtonPanel* TNavigationBar::AddButton(PlayerPictures::TButtonFace face, const QString& hint,
                                             int left) {
    auto* button = new TImageButtonPanel(this);
    button->setGeometry(left, 4, ButtonSize, ButtonSize);
    button->SetPicture(PlayerPictures::ButtonFace(face, Qt::black, ButtonSize));
    button->setToolTip(hint);
    return button;
}

void TNavigationBar::Place(const QRect& screen) {
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. On a 1920 x 1080 screen
    // at 0, 0 the bar goes to x = 960 - 130 = 830 and y = 1080 - 60 = 1020.
    move(screen.left() + screen.width() / 2 - width() / 2, screen.bottom() + 1 - 60);
}
