#pragma once

#include "TPhotoCycle.h"

#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <memory>

class QTimer;
class TWindowPresence;

// The photo show: borderless, black, titled "ScreenForm". Every 6.5 seconds (a 500 ms tick,
// then a 6000 ms wait) the next photo of the list is shown fitted to the screen and centred,
// or the logo when the photo is missing. Full screen it ends on a key or on a mouse movement
// of more than 50 pixels; drawn into another program's window (xscreensaver) that program
// ends it.
class TScrnFrm : public QWidget {
    Q_OBJECT

public:
    explicit TScrnFrm(QWidget* parent = nullptr);
    ~TScrnFrm() override;

    // Drawing into a foreign window: no input handling, the window's size is the screen.
    void SetEmbedded(bool embedded) { FEmbedded = embedded; }
    // The photos; read from the configuration file when the window is activated (or shown,
    // when embedded).
    void SetFileList(const QStringList& files) { FCycle.SetFiles(files); }
    const TPhotoCycle& Cycle() const { return FCycle; }
    // Where the photo frame is and what it shows (the logo or a photo).
    QRect FrameRect() const { return FFrame; }
    bool ShowingLogo() const { return FShowingLogo; }
    bool FrameVisible() const { return FFrameVisible; }
    QString ShownPath() const { return FShownPath; }
    QSize ScreenSize() const;

    // One turn of the show (the 500 ms tick).
    void tmrTickTimer();
    void ShowPhoto(const QString& path);
    void ShowLogo();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadFileList();

    std::unique_ptr<TWindowPresence> FPresence;
    TPhotoCycle FCycle;
    QTimer* tmrTick;
    QTimer* Timer1;
    QPoint FMouseStart;
    bool FEmbedded = false;
    bool FFiltering = false;
    bool FCursorHidden = false;
    QImage FLogo;
    QImage FShown; // the frame's picture, already at the frame's size
    QRect FFrame{344, 96, 105, 105};
    bool FFrameVisible = false;
    bool FShowingLogo = false;
    QString FShownPath;
    QDateTime FShownModified;
    qint64 FShownBytes = -1;
};
