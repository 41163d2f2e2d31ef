#pragma once

#include <QObject>

// While it lives, the user's mouse and keyboard input and window close requests reach no
// window: a long operation that lets events run (a progress dialog does) cannot be disturbed
// half-way, for instance by closing the window being saved.
class TInputBlocker : public QObject {
    Q_OBJECT

public:
    TInputBlocker();
    ~TInputBlocker() override;
    TInputBlocker(const TInputBlocker&) = delete;
    TInputBlocker& operator=(const TInputBlocker&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
