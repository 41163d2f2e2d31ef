/*
 * Runs the photo show from two single-shot timers that start each other: the tick takes a turn
 * from the photo cycle and shows a photo or the logo, then starts the long wait, which starts the
 * tick again. Showing a picture only prepares the image, its frame and the visible flag;
 * paintEvent does the drawing from those. The show event starts the timers and, when not embedded,
 * takes the cursor and an application-wide event filter; hiding or destroying the window gives
 * them back.
 */
#include "TScrnFrm.h"

#include "ScreensaverPictures.h"
#include "ScreensaverRules.h"
#include "TVelmoraxIni.h"

#include "codecs/EImageError.h"
#include "codecs/TImageFile.h"
#include "platform/TWindowPresence.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

TScrnFrm::TScrnFrm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , FPresence(std::make_unique<TWindowPresence>(QStringLiteral("TScrnFrm")))
    , tmrTick(new QTimer(this))
    , Timer1(new QTimer(this))
    , FLogo(ScreensaverPictures::Logo()) {
    setObjectName(QStringLiteral("TScrnFrm"));
    setWindowTitle(QStringLiteral("ScreenForm"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button pressed must reach the filter too.
    setMouseTracking(true);
    tmrTick->setSingleShot(true);
    tmrTick->setInterval(500);
    Timer1->setSingleShot(true);
    Timer1->setInterval(6000);
    connect(tmrTick, &QTimer::timeout, this, &TScrnFrm::tmrTickTimer);
    // Closes the circle: 6000 ms after a turn the 500 ms tick starts again, so turns are 6500 ms
    // apart and drawing time is never overlapped by the next turn.
    connect(Timer1, &QTimer::timeout, tmrTick, qOverload<>(&QTimer::start));
}

TScrnFrm::~TScrnFrm() {
    // Covers destruction without a hide event; the flags keep the filter and the cursor from being
    // given back twice.
    if (FFiltering)
        qApp->removeEventFilter(this);
    if (FCursorHidden)
        QApplication::restoreOverrideCursor();
}

QSize TScrnFrm::ScreenSize() const {
    if (FEmbedded)
        return size();
    const QScreen* shown = screen() ? screen() : QApplication::primaryScreen();
    return shown ? shown->size() : size();
}

void TScrnFrm::ReadFileList() {
    FCycle.SetFiles(TVelmoraxIni().FileList());
}

void TScrnFrm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ReadFileList();
    if (!FEmbedded) {
        // The reference point for the whole show: movement is measured from here, not from one
        // event to the next, so slow drifting adds up.
        FMouseStart = QCursor::pos();
        if (!FFiltering) {
            qApp->installEventFilter(this);
            FFiltering = true;
        }
        // Override cursors form a stack in Qt, so each one set needs exactly one restore; the flag
        // keeps the two paired.
        if (!FCursorHidden) {
            QApplication::setOverrideCursor(Qt::BlankCursor);
            FCursorHidden = true;
        }
    }
    // Starting a running timer restarts it, so a show followed by an activation still gives a
    // single tick.
    tmrTick->start();
}

void TScrnFrm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Goes on only when a full screen show has become the active window; losing activation does
    // nothing.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || FEmbedded)
        return;
    if (!isFullScreen()) {
        if (const QScreen* shown = screen())
            setGeometry(shown->geometry()); // also without a window manager
        showFullScreen();
    }
    ReadFileList();
    tmrTick->start();
}

void TScrnFrm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (FFiltering) {
        qApp->removeEventFilter(this);
        FFiltering = false;
    }
    // Both must stop, as either one left running would start the other again.
    tmrTick->stop();
    Timer1->stop();
    if (FCursorHidden) {
        QApplication::restoreOverrideCursor();
        FCursorHidden = false;
    }
}

void TScrnFrm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Inside another program's window we are no top-level window whose closing ends the
    // program by itself.
    if (FEmbedded)
        QCoreApplication::quit();
}

void TScrnFrm::tmrTickTimer() {
    const TPhotoCycle::TTurn turn = FCycle.NextTurn();
    if (turn.Logo)
        ShowLogo();
    else
        ShowPhoto(turn.Path);
    Timer1->start();
}

// Stretches the logo to the frame without keeping its proportions; before the first photo that is
// 105 x 105 at (344, 96).
void TScrnFrm::ShowLogo() {
    // The frame keeps the size and place of the last photo.
    FShown = FLogo.scaled(FFrame.size().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
    FShowingLogo = true;
    FShownPath.clear();
    FFrameVisible = true;
    update();
}

void TScrnFrm::ShowPhoto(const QString& path) {
    const QFileInfo file(path);
    // The same unchanged photo again (a list of one): nothing to decode.
    if (!FShowingLogo && FFrameVisible && path == FShownPath &&
        file.lastModified() == FShownModified && file.size() == FShownBytes)
        return;
    // The old picture is hidden and its path forgotten before loading, so each early return below
    // leaves a black window, and the same path is tried afresh on its next turn.
    FFrameVisible = false;
    FShownPath.clear();
    update();
    QImage picture;
    try {
        picture = TImageFile::Load(path);
    } catch (const EImageError&) {
        return; // the frame stays hidden until the next turn
    } catch (const std::bad_alloc&) {
        return;
    }
    const QSize screen = ScreenSize();
    const QSize fitted = FitToScreen(picture.size(), screen);
    // Shrinking can truncate a very thin picture to a width or height of 0, which leaves nothing
    // to draw.
    if (fitted.isEmpty())
        return;
    // Centres the photo: 800 x 600 on a 1920 x 1080 screen goes to (560, 240).
    FFrame = QRect(screen.width() / 2 - fitted.width() / 2,
                   screen.height() / 2 - fitted.height() / 2, fitted.width(), fitted.height());
    FShown = fitted == picture.size()
                 ? std::move(picture)
                 : picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    FShowingLogo = false;
    FShownPath = path;
    // Time and size are kept along with the path, so a file replaced under the same name is
    // decoded again.
    FShownModified = file.lastModified();
    FShownBytes = file.size();
    FFrameVisible = true;
    update();
}

void TScrnFrm::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Black must cover everything on each paint, because WA_OpaquePaintEvent tells Qt not to clear
    // the background.
    painter.fillRect(rect(), Qt::black);
    if (FFrameVisible)
        painter.drawImage(FFrame, FShown);
}

// Installed on the application, so it sees events for its other objects too. Closing is put off to
// the event loop, which lets the current event finish before hideEvent removes this filter.
bool TScrnFrm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        if (MovedTooFar(FMouseStart, static_cast<QMouseEvent*>(event)->globalPosition().toPoint()))
            QTimer::singleShot(0, this, &QWidget::close);
        break;
    case QEvent::KeyPress:
        QTimer::singleShot(0, this, &QWidget::close);
        // The key is swallowed and reaches no widget; mouse moves are passed on.
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
