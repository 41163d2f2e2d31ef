#pragma once

#include <QWidget>

class QFrame;
class TClientImageCard;
class TInstallation;

// The installer's background window: maximized, blue lines from the bottom of the screen, a
// picture in the middle and the product's logo at the bottom left. When it is first
// activated it waits a second, asks before installing over an installed product and runs the
// installation windows; the program ends when they close.
class TFMain_Inst : public QWidget {
    Q_OBJECT

public:
    TFMain_Inst(TInstallation& installation, bool showStartButton, QWidget* parent = nullptr);

    // The colour of line i (0 at the bottom) of a screen of that height.
    static QRgb BackgroundLine(int line, int screenHeight);
    bool LogoShown() const;

signals:
    void Finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    void tmrStartTimer();

private:
    void LoadLogo();
    void PlaceLogo();

    TInstallation& FInstallation;
    bool FShowStartButton;
    bool FActivated = false;
    QImage FBackground;
    QImage FPicture;
    QFrame* pnlLogo = nullptr;
    TClientImageCard* imgLogo = nullptr;
    QSize FLogoSize;
};
