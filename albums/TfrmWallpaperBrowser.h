#pragma once

#include <QDialog>
#include <QString>

// The wallpaper service's delivery page. The page opens in the user's own browser; this
// window stays while the user finishes there, shows the address and can open it again.
class TfrmWallpaperBrowser : public QDialog {
    Q_OBJECT

public:
    explicit TfrmWallpaperBrowser(QString page, QWidget* parent = nullptr);

    // Opens the page, then runs the window modally.
    void Execute();
    const QString& Page() const { return FPage; }

private:
    QString FPage;
};
