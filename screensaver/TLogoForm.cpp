/*
 * Draws the logo stretched over a window that belongs to another program. Start() must come first:
 * it embeds this widget, takes over the host's size and starts the timer that follows the host
 * from then on.
 */
#include "TLogoForm.h"

#include "ScreensaverPictures.h"

#include "platform/TForeignWindow.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>
#include <QWindow>

TLogoForm::TLogoForm(quint64 previewWindow, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , FPreviewWindow(previewWindow)
    , FLogo(ScreensaverPictures::Logo())
    , FPoll(new QTimer(this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    FPoll->setInterval(PollMs);
    connect(FPoll, &QTimer::timeout, this, &TLogoForm::Poll);
}

bool TLogoForm::Start() {
    setAttribute(Qt::WA_NativeWindow);
    // Asking for the id creates the native window; before that windowHandle() may be null.
    winId();
    const auto size = TForeignWindow::Embed(*windowHandle(), FPreviewWindow);
    if (!size)
        return false;
    resize(*size);
    show();
    FPoll->start();
    return true;
}

void TLogoForm::Poll() {
    const auto size = TForeignWindow::Size(FPreviewWindow);
    // No size means the host is gone; close() then leads to closeEvent, which ends the program.
    if (!size) {
        close();
        return;
    }
    if (*size != this->size())
        resize(*size);
}

void TLogoForm::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(rect(), FLogo);
}

void TLogoForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    QCoreApplication::quit(); // embedded: no top-level window whose closing would end us
}
