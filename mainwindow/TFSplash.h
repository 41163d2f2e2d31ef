#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The start-up picture from "startup.ini". Without a logo it never shows.
class TFSplash : public QWidget {
    Q_OBJECT

public:
    explicit TFSplash(QWidget* parent = nullptr);

    // Reads the program folder's "startup.ini" and shows the logo when there is one.
    void ShowSplash(const QString& programFolder);
    bool HasLogo() const { return FHasLogo; }
    QTimer* Timer() const { return tmrSplash; }
    // The main window is up: a splash without a display time goes now.
    void MainWindowShown();

public slots:
    // The display timer fired: stop it and close.
    void tmrSplashTimer();

private:
    QLabel* imLogo;
    QTimer* tmrSplash;
    bool FHasLogo = false;
    bool FClosesWithMainWindow = false;
};
