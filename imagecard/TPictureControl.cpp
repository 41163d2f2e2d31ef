/*
 * Paints a colour, a picture and a caption in that order, and turns Qt's mouse events into
 * signals. The setters store a value and request a repaint. FPressed carries a left press over to
 * the release, where it decides whether Clicked follows MouseUp; a double click clears it, so the
 * release after it emits MouseUp alone.
 */
#include "TPictureControl.h"

#include <QMouseEvent>
#include <QPainter>

TPictureControl::TPictureControl(QWidget* parent)
    : QWidget(parent) {}

void TPictureControl::SetPicture(QImage picture) {
    FPicture = std::move(picture);
    update();
}

void TPictureControl::ClearPicture() {
    FPicture = QImage();
    update();
}

void TPictureControl::SetCaption(const QString& caption) {
    FCaption = caption;
    update();
}

void TPictureControl::SetTransparent(bool transparent) {
    FTransparent = transparent;
    update();
}

void TPictureControl::SetColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    setAutoFillBackground(true);
    FColored = true;
    update();
}

void TPictureControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Before the first SetColor no background is painted here.
    if (FColored)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!FPicture.isNull())
        painter.drawImage(rect(), FPicture);
    if (!FCaption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, FCaption);
    }
}

void TPictureControl::mousePressEvent(QMouseEvent* event) {
    // A press of another button resets this: left press, right press, left release gives no click.
    FPressed = event->button() == Qt::LeftButton;
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TPictureControl::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(event->modifiers(), event->position().toPoint());
}

void TPictureControl::mouseReleaseEvent(QMouseEvent* event) {
    // A receiver of the click may delete this control: take what is needed first.
    const bool click = FPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    FPressed = false;
    emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
    if (click)
        emit Clicked();
}

void TPictureControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is no new click.
    FPressed = false;
    // Qt sends this event in place of the second press, so MouseDown is emitted here to pair with
    // the coming MouseUp. A left double click gives MouseDown, MouseUp, Clicked, MouseDown,
    // DoubleClicked, MouseUp.
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
}
