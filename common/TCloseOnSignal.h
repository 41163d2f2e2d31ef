#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

// SIGTERM, SIGINT and SIGHUP become a normal close of the window, with its save questions
// and settings, instead of killing the program mid-write. The handler only writes a byte to
// a pipe; the window is closed on the GUI thread.
class TCloseOnSignal : public QObject {
    Q_OBJECT

public:
    explicit TCloseOnSignal(QWidget* window);
    ~TCloseOnSignal() override;

private slots:
    void SignalArrived();

private:
    QWidget* FWindow;
    QSocketNotifier* FNotifier = nullptr;
};
