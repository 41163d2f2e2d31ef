#include "TCloseOnSignal.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int SignalPipe[2] = {-1, -1};

void OnSignal(int /*signal*/) {
    const char byte = 1;
    // Only async-signal-safe calls here; a full pipe just drops the extra signal.
    [[maybe_unused]] const ssize_t written = ::write(SignalPipe[0], &byte, 1);
}
} // namespace

TCloseOnSignal::TCloseOnSignal(QWidget* window)
    : QObject(window)
    , FWindow(window) {
    // Non-blocking: a handler that blocked on a full pipe would wait for the GUI thread it
    // interrupted, and the program would hang for good.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, SignalPipe) != 0)
        return;
    FNotifier = new QSocketNotifier(SignalPipe[1], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TCloseOnSignal::SignalArrived);
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

TCloseOnSignal::~TCloseOnSignal() {
    if (!FNotifier)
        return;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::signal(signal, SIG_DFL);
    ::close(SignalPipe[0]);
    ::close(SignalPipe[1]);
    SignalPipe[0] = SignalPipe[1] = -1;
}

void TCloseOnSignal::SignalArrived() {
    // One close for a burst of signals: drain everything that is queued.
    char bytes[256];
    while (::read(SignalPipe[1], bytes, sizeof bytes) > 0) {
    }
    // A modal dialog runs its own loop: closing the window under it would leave that loop
    // (and the program) running with nothing on screen. Dismiss the dialogs, and close once
    // their loops have unwound.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal)
            break; // it refuses to go; the close below will not run its loop away
    }
    QTimer::singleShot(0, FWindow, [window = FWindow] { window->close(); });
}
