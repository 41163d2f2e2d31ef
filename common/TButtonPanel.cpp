/*
 * Draws and drives a flat, coloured push button. Mouse, focus and setter calls change a few flags;
 * UpdateFace turns them into a face colour and SetPressed into a bevel, and paintEvent draws those
 * stored results. Focus moves within the form decide which panel is active, and an event filter on
 * the form lets that panel answer Enter. Enter and a left mouse click both end in Click, which
 * emits Clicked only while clicking is enabled.
 */
#include "TButtonPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QThread>

namespace {
// One wait function shared by all panels, created on first use; it sleeps unless SetPressWait has
// replaced it.
TButtonPanel::TPressWait& PressWait() {
    static TButtonPanel::TPressWait wait = [](int ms) { QThread::msleep(ms); };
    return wait;
}
} // namespace

// The normal and hot colours copy FDefaultColor and FFocusColor, which works only because those
// two are declared earlier in the class: members are initialised in declaration order.
TButtonPanel::TButtonPanel(QWidget* parent)
    : QFrame(parent)
    , FFocusColor(138, 180, 255)   // 16757898 = $FFB48A
    , FDefaultColor(179, 205, 255) // 16764339 = $FFCDB3
    , FEnabledNormal(FDefaultColor)
    , FEnabledHot(FFocusColor)
    , FDisabledNormal(192, 192, 192) // silver
    , FDisabledHot(128, 128, 128)    // grey
{
    setFocusPolicy(Qt::StrongFocus);
    SetClickEnabled(true);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSize(14);
    setFont(font);
    // The application object must exist before any panel is built.
    connect(qApp, &QApplication::focusChanged, this, &TButtonPanel::FormFocusChanged);
    UpdateFace();
}

TButtonPanel::TPressWait TButtonPanel::SetPressWait(TPressWait wait) {
    TPressWait previous = std::move(PressWait());
    // An empty function brings back the real sleep. The previous one is returned so that a caller
    // can restore it.
    PressWait() = wait ? std::move(wait) : [](int ms) { QThread::msleep(ms); };
    return previous;
}

void TButtonPanel::SetDefault(bool isDefault) {
    FDefault = isDefault;
    // Clearing the flag changes nothing on screen at once; it counts the next time the focus
    // moves.
    if (!isDefault || !CanFocus())
        return;
    setFocus(Qt::OtherFocusReason);
    // Tell every panel of the form, as a hidden form reports no focus change of its own.
    for (TButtonPanel* panel : window()->findChildren<TButtonPanel*>())
        panel->FocusChangedTo(this);
}

void TButtonPanel::SetFocusColor(const QColor& color) {
    FFocusColor = color;
    // Only the enabled pair follows the setters; the greys of a disabled panel are fixed.
    FEnabledHot = color;
    UpdateFace();
}

void TButtonPanel::SetDefaultColor(const QColor& color) {
    FDefaultColor = color;
    FEnabledNormal = color;
    UpdateFace();
}

void TButtonPanel::SetClickEnabled(bool enabled) {
    FClickEnabled = enabled;
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
    UpdateFace();
}

void TButtonPanel::SetActive(bool active) {
    FActive = active;
    Highlight(active);
}

void TButtonPanel::SetDown(bool down) {
    FDown = down;
    // Sets the same pressed state again so that the bevel is chosen anew with the changed FDown.
    SetPressed(FPressed);
    UpdateFace();
}

void TButtonPanel::SetTabStop(bool tabStop) {
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
    Highlight(FHighlighted);
}

void TButtonPanel::SetCaption(const QString& caption) {
    FCaption = caption;
    update();
}

void TButtonPanel::SetFontColor(const QColor& color) {
    FFontColor = color;
    update();
}

void TButtonPanel::Click() {
    if (FClickEnabled)
        emit Clicked();
}

void TButtonPanel::MouseEntered() {
    Highlight(true);
}

void TButtonPanel::MouseLeft() {
    Highlight(false);
}

// An active tab stop stays highlighted whatever is passed in, so the mouse leaving it does not
// remove the default button's hot colour.
void TButtonPanel::Highlight(bool highlighted) {
    FHighlighted = highlighted || (FActive && TabStop());
    UpdateFace();
}

void TButtonPanel::SetPressed(bool pressed) {
    FPressed = pressed;
    if (pressed || FDown) {
        FBevelInner = bvLowered;
        FBevelOuter = bvNone;
    } else {
        FBevelInner = bvNone;
        FBevelOuter = bvRaised;
    }
    update();
}

// With the starting colours an enabled panel goes from (179, 205, 255) to (138, 180, 255) when
// highlighted, active as a tab stop or Down, and a disabled one from 192 grey to 128 grey. A
// repaint is requested only if the colour really changes.
void TButtonPanel::UpdateFace() {
    const QColor& normal = FClickEnabled ? FEnabledNormal : FDisabledNormal;
    const QColor& hot = FClickEnabled ? FEnabledHot : FDisabledHot;
    const bool useNormal = !FHighlighted && !(FActive && TabStop()) && !FDown;
    const QColor face = useNormal ? normal : hot;
    if (face != FFaceColor) {
        FFaceColor = face;
        update();
    }
}

bool TButtonPanel::CanFocus() const {
    // A panel that is its own window belongs to no form and is refused here.
    return window() != this && isEnabled() && TabStop();
}

void TButtonPanel::FormFocusChanged(QWidget* /*old*/, QWidget* now) {
    // A null widget means the focus left the application. That case and focus moves in other
    // windows leave the active panel as it was.
    if (now && now->window() == window())
        FocusChangedTo(now);
}

// A focused button panel is the only active one. When the focus is on something else, such as an
// edit field, the active role falls back to the panel marked Default.
void TButtonPanel::FocusChangedTo(QWidget* now) {
    if (qobject_cast<TButtonPanel*>(now))
        SetActive(now == this);
    else
        SetActive(FDefault);
}

// Enter goes to the focused control first and climbs to the form when nobody takes it, so
// the form is where an active panel that does not hold the focus hears it.
void TButtonPanel::WatchForm() {
    QWidget* form = window();
    if (form == FWatchedForm)
        return;
    if (FWatchedForm)
        FWatchedForm->removeEventFilter(this);
    // A panel without a parent is its own window and watches nothing.
    FWatchedForm = form != this ? form : nullptr;
    if (FWatchedForm)
        FWatchedForm->installEventFilter(this);
}

bool TButtonPanel::event(QEvent* event) {
    // Show is needed as well: when an ancestor is moved to another form, the panel itself gets no
    // ParentChange.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        WatchForm();
    return QFrame::event(event);
}

bool TButtonPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FWatchedForm && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true ends the key press here, so the form does not act on the same Enter
        // again.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && AnswerEnter())
            return true;
    }
    return QFrame::eventFilter(watched, event);
}

bool TButtonPanel::AnswerEnter() {
    if (!FActive || !CanFocus() || !isVisible())
        return false;
    SetPressed(true);
    // Paints at once, because the wait blocks the event loop and a queued update would show the
    // press too late.
    repaint();
    PressWait()(PressMilliseconds);
    // The click may close and free the form, and this panel with it.
    const QPointer<TButtonPanel> self(this);
    Click();
    if (self)
        SetPressed(false);
    return true;
}

void TButtonPanel::paintEvent(QPaintEvent* /*event*/) {
    if (FFirstPaint) {
        FFirstPaint = false;
        Highlight(FHighlighted);
    }
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, FFaceColor);
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    QRect bevel = area;
    // Raised means white on the top and left and grey on the bottom and right; lowered swaps them.
    // Each bevel drawn shrinks the rectangle by one pixel per side, so a second one would lie
    // inside the first.
    auto drawBevel = [&](TBevel kind) {
        if (kind == bvNone)
            return;
        const QColor& topLeft = kind == bvRaised ? light : dark;
        const QColor& bottomRight = kind == bvRaised ? dark : light;
        painter.setPen(topLeft);
        painter.drawLine(bevel.topLeft(), bevel.topRight());
        painter.drawLine(bevel.topLeft(), bevel.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(bevel.bottomLeft(), bevel.bottomRight());
        painter.drawLine(bevel.topRight(), bevel.bottomRight());
        bevel.adjust(1, 1, -1, -1);
    };
    drawBevel(FBevelOuter);
    drawBevel(FBevelInner);
    if (!FCaption.isEmpty()) {
        painter.setPen(FFontColor);
        painter.setFont(font());
        painter.drawText(area, Qt::AlignCenter, FCaption);
    }
}

void TButtonPanel::mousePressEvent(QMouseEvent* event) {
    QFrame::mousePressEvent(event);
    SetPressed(true);
}

void TButtonPanel::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // Read before SetPressed clears it. Any mouse button lowers the bevel, but only the left one
    // clicks, and Click stays last because its handlers may free the panel.
    const bool wasPressed = FPressed;
    SetPressed(false);
    // The click a covering flat button would give: released over the panel.
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        Click();
}

void TButtonPanel::enterEvent(QEnterEvent* event) {
    QFrame::enterEvent(event);
    MouseEntered();
    emit MouseEnter();
}

void TButtonPanel::leaveEvent(QEvent* event) {
    QFrame::leaveEvent(event);
    MouseLeft();
    emit MouseLeave();
}
