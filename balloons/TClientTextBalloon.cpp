/*
 * Keeps an on-photo control and its balloon model in step, and turns mouse, key and paint events
 * into model changes and handler calls. Setters that can alter the rectangle go through
 * ChangeModel, and Changed is the common ending of those that must both mark the object modified
 * and repaint it. A press, its moves and its release form one drag, joined by the model's mouse
 * flag and the stored press point. Drawing itself is left to PaintObject in the derived class.
 */
#include "TClientTextBalloon.h"

#include "TBalloonPainter.h"
#include "TObjectPlacement.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <atomic>

namespace {
// The first number is 1, and the atomic counter keeps numbers distinct across threads. SetId does
// not move the counter.
int NextId() {
    static std::atomic<int> id{0};
    return ++id;
}
} // namespace

TClientTextBalloon::TClientTextBalloon(QWidget* parent)
    : QWidget(parent)
    , FId(NextId()) {
    // Starts the control on the model's own default rectangle, so that the two agree before the
    // first change.
    setGeometry(FModel.Bounds());
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::SizeAllCursor);
    setAttribute(Qt::WA_NoSystemBackground);
}

TClientTextBalloon::~TClientTextBalloon() {
    if (FTextRepaintTimer)
        FTextRepaintTimer->stop();
}

const TBalloonModel& TClientTextBalloon::Model() const {
    // A plain move or resize of the control does not reach the model, so its rectangle is
    // refreshed on each read. The reference returned is to the live model, so later changes show
    // through it.
    FModel.SetBounds(geometry());
    return FModel;
}

TObjectState TClientTextBalloon::State() const {
    TObjectState state;
    state.Model = Model();
    // Passing flags are no part of an edit.
    state.Model.SetMouseIsDown(false);
    state.Model.SetPrinting(false);
    state.Model.SetPaintLock(false);
    state.BlackWhite = FBlackWhite;
    return state;
}

void TClientTextBalloon::ApplyState(const TObjectState& state) {
    TBalloonModel model = state.Model;
    // The flags of this moment are carried over, because the whole model is replaced below and a
    // press, a print or a paint lock in progress must survive it.
    model.SetMouseIsDown(FModel.MouseIsDown());
    model.SetPrinting(FModel.Printing());
    model.SetPaintLock(FModel.PaintLock());
    FModel = model;
    FBlackWhite = state.BlackWhite;
    // Compared with the control and not with the old model, whose rectangle can lag behind after a
    // drag.
    if (geometry() != model.Bounds())
        setGeometry(model.Bounds());
    MarkLayoutDirty();
    update();
}

void TClientTextBalloon::Changed() {
    SetModified(true);
    update();
}

void TClientTextBalloon::SetLineWidth(int width) {
    if (FModel.SetLineWidth(width))
        Changed();
}

void TClientTextBalloon::SetCornerDegree(int degree) {
    if (FModel.SetCornerDegree(degree))
        Changed();
}

void TClientTextBalloon::SetBalloonFocus(TBalloonFocus focus) {
    // ChangeModel stores what the lambda returns, so it has to return something. The result is
    // dropped here, and the steps below run even when the same focus is chosen again.
    ChangeModel([focus](TBalloonModel& m) {
        m.SetBalloonFocus(focus);
        return true;
    });
    MarkLayoutDirty();
    Changed();
}

void TClientTextBalloon::SetBalloonFocusVisible(bool visible) {
    if (ChangeModel([visible](TBalloonModel& m) { return m.SetBalloonFocusVisible(visible); })) {
        MarkLayoutDirty();
        Changed();
    }
}

void TClientTextBalloon::SetBalloonFocusSize(double size) {
    if (ChangeModel([size](TBalloonModel& m) { return m.SetBalloonFocusSize(size); })) {
        MarkLayoutDirty();
        Changed();
    }
}

void TClientTextBalloon::SetText(const QString& text) {
    // Taken before the model is overwritten, because the size of the edit decides when to repaint.
    // Going from 5 characters to 6 waits for the timer, from 5 to 7 repaints at once. Replacing
    // text by other text of the same length also counts as a small edit.
    const int oldLength = static_cast<int>(FModel.Text().size());
    if (!FModel.SetText(text)) {
        if (FTextRepaintTimer)
            FTextRepaintTimer->stop();
        return;
    }
    // A typed or deleted character waits for a pause in the typing; a paste shows at once.
    if (std::abs(static_cast<int>(text.size()) - oldLength) < 2) {
        if (!FTextRepaintTimer) {
            FTextRepaintTimer = new QTimer(this);
            FTextRepaintTimer->setSingleShot(true);
            FTextRepaintTimer->setInterval(TextRepaintDelay);
            connect(FTextRepaintTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        }
        // Starting a running timer restarts it, so every further small edit puts the repaint off
        // by the full delay.
        FTextRepaintTimer->start();
    } else {
        if (FTextRepaintTimer)
            FTextRepaintTimer->stop();
        update();
    }
    // Set at once, even when the repaint is still waiting, so a save question does not depend on
    // the timer.
    SetModified(true);
}

void TClientTextBalloon::SetFont(const TBalloonFont& font) {
    // Another face wraps differently: the layout cache knows the font it was made with.
    if (FModel.SetFont(font))
        SetModified(true);
}

void TClientTextBalloon::SetBalloonType(TBalloonType type) {
    if (ChangeModel([type](TBalloonModel& m) { return m.SetBalloonType(type); })) {
        MarkLayoutDirty();
        Changed();
    }
}

void TClientTextBalloon::SetBalloonColor(const QColor& color) {
    if (FModel.SetBalloonColor(color))
        Changed();
}

void TClientTextBalloon::SetBorderVisible(bool visible) {
    if (ChangeModel([visible](TBalloonModel& m) { return m.SetBorderVisible(visible); }))
        update();
}

void TClientTextBalloon::SetModified(bool modified) {
    if (!FModel.PaintLock())
        FModified = modified;
}

void TClientTextBalloon::SetPaintLock(bool lock) {
    FModel.SetPaintLock(lock);
    MarkLayoutDirty();
}

void TClientTextBalloon::SetLineColor(const QColor& color) {
    // Read before the colour is set, since that call may turn the flag on itself.
    const bool wasSet = FModel.LineColorSet();
    // A first choice changes a text object's guide box into a frame, even in the same colour.
    if (FModel.SetLineColor(color) || !wasSet)
        Changed();
}

void TClientTextBalloon::SetTransparent(bool transparent) {
    // The second test catches a fill that was never chosen. With Transparent and ColorSet both
    // false, asking for false leaves Transparent as it was but still counts as a change.
    const bool changed = transparent != FModel.Transparent() || FModel.ColorSet() == transparent;
    FModel.SetTransparent(transparent);
    // The fill goes into the saved photo: a change must not be lost without a question.
    if (changed)
        SetModified(true);
    update();
}

void TClientTextBalloon::SetBlackWhite(bool blackWhite) {
    FBlackWhite = blackWhite;
    update();
}

void TClientTextBalloon::WMChar(QChar key) {
    if (FOnKeypress)
        FOnKeypress(this, key);
}

bool TClientTextBalloon::TextRepaintPending() const {
    return FTextRepaintTimer && FTextRepaintTimer->isActive();
}

void TClientTextBalloon::paintEvent(QPaintEvent* /*event*/) {
    if (FModel.PaintLock())
        return;
    // The drag moves only the control, so the model takes the present rectangle before anything is
    // drawn from it.
    FModel.SetBounds(geometry());
    QPainter painter(this);
    TBalloonPainter::PrepareScreen(painter, FModel);
    PaintObject(painter);
}

void TClientTextBalloon::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    event->accept();
    // Any button starts a press and can drag the object, but only the left one can end in a click.
    FLeftPressed = event->button() == Qt::LeftButton;
    if (FOnMouseDown)
        FOnMouseDown(this, event->button(), event->modifiers(), at);
    if (FHookProc)
        FHookProc(HookMouseDown);
    FModel.SetMouseIsDown(true);
    FPressedAt = at;
    update();
    if (event->button() == Qt::RightButton && FPopupMenu) {
        // Selected first, so that the menu acts on this object.
        if (FOnMouseUp)
            FOnMouseUp(this, event->button(), event->modifiers(), at);
        // The release is reported above, before the menu opens. With the flag cleared, the real
        // release event returns early and does not report it twice, and moves do not drag the
        // object.
        FModel.SetMouseIsDown(false);
        FLeftPressed = false;
        update();
        // Tested again because the handler may have deleted the menu, which empties the QPointer.
        if (FPopupMenu)
            FPopupMenu->popup(mapToGlobal(at));
    }
}

void TClientTextBalloon::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (FOnMouseMove)
        FOnMouseMove(this, event->modifiers(), at);
    if (!FModel.MouseIsDown() || !FAllowDragging || !parentWidget())
        return;
    SetModified(true);
    // Positions are relative to the control, which moves along, so the press point stays valid for
    // the whole drag. An object at (10, 10) pressed at (5, 5) with the pointer now at (8, 5) goes
    // to (13, 10), and the pointer is then over (5, 5) of it again.
    move(TObjectPlacement::Dragged(pos(), size(), FPressedAt, at, parentWidget()->size()));
}

void TClientTextBalloon::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A click needs the left button both down and up, with the release inside the object. A drag
    // that ends with the pointer still over the object passes this test too.
    const bool click = FLeftPressed && event->button() == Qt::LeftButton && rect().contains(at);
    FLeftPressed = false;
    const bool wasDown = FModel.MouseIsDown();
    FModel.SetMouseIsDown(false);
    if (!wasDown)
        return; // the press opened the popup menu
    update();
    // The handler may select, re-attach or even free this object: nothing of it after this.
    QPointer<TClientTextBalloon> self(this);
    if (FOnMouseUp)
        FOnMouseUp(this, event->button(), event->modifiers(), at);
    if (self && click && FOnClick)
        FOnClick(this);
}

void TClientTextBalloon::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

void TClientTextBalloon::keyPressEvent(QKeyEvent* event) {
    // Only the first character is passed on, and only a printable one. Shift alone gives no text
    // and Backspace gives a control character, so neither reaches the handler.
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint())
        WMChar(text.at(0));
    // Keys go on to the photo window.
    event->ignore();
}
