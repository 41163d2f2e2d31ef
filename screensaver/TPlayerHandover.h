#pragma once

#include <QWidget>

class QProcess;

// Plays the configured slideshow through the player inside a window another program gave us
// (xscreensaver): the player runs as our child, drawing into that window, and ends with us.
// The widget itself is never shown; closing it (a signal) ends the player first.
class TPlayerHandover : public QWidget {
    Q_OBJECT

public:
    // How long the player gets to end before it is killed.
    static constexpr int EndMs = 2000;

    TPlayerHandover(const QString& program, const QString& slideshow, quint64 window);
    ~TPlayerHandover() override;
    bool Start();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void EndPlayer();
    QProcess* FPlayer;
};
