/*
 * Puts eight handles around a target widget and resizes it by dragging them. Attach chooses the
 * target and hooks into a balloon's own mouse events, so the handles vanish on a press and return
 * at the new place after a move. A handle drag runs through HandleDown, HandleMove and HandleUp,
 * with FDrag holding the calculation; the target keeps its geometry until the release, and only
 * the band follows the mouse.
 */
#include "THICSelectWindow.h"

#include "TBlock.h"
#include "balloons/TClientTextBalloon.h"
#include "balloons/TSelectionHandles.h"

#include <QWidget>
#include <algorithm>

namespace {
// Handles and band edges may be freed from inside their own event handlers: hide them now,
// delete them once the event is done.
void Free(QWidget* widget) {
    if (!widget)
        return;
    widget->hide();
    widget->deleteLater();
}
} // namespace

THICSelectWindow::THICSelectWindow(QObject* parent)
    : QObject(parent) {}

THICSelectWindow::~THICSelectWindow() {
    // Handles and band edges are children of the target's parent, not of this object, so they
    // would otherwise stay behind.
    FreeHandles();
    FreeBand();
}

void THICSelectWindow::Attach(QWidget* control) {
    // Set first, because SetTargetResizing and CreateHandles work on FTarget.
    FTarget = control;
    if (control) {
        FOrigin = control->pos();
        FResizing = false;
        SetTargetResizing(false);
        if (auto* balloon = qobject_cast<TClientTextBalloon*>(control)) {
            // The balloon may outlive this frame, so its hook holds a guarded pointer and then
            // does nothing.
            QPointer<THICSelectWindow> frame(this);
            balloon->SetHookProc([frame](int code) {
                if (frame)
                    frame->Hook(code);
            });
        }
    }
    FreeHandles();
    FreeBand();
    FDrag.reset();
    if (control)
        ShowHandles();
}

TBlock* THICSelectWindow::Handle(int number) const {
    // Numbers run from 1 to 8, slots from 0 to 7. The result is also null while the handles are
    // freed.
    return number >= 1 && number <= 8 ? FHandles[number - 1].data() : nullptr;
}

bool THICSelectWindow::HandlesVisible() const {
    // isHidden tells only of an explicit hide, so the answer does not depend on the parent being
    // on screen. It is false during a drag, when the pressed handle is a ghost and the others are
    // hidden.
    return std::all_of(FHandles.begin(), FHandles.end(), [](const QPointer<TBlock>& block) {
        return block && !block->isHidden() && !block->Ghost();
    });
}

std::array<QWidget*, 4> THICSelectWindow::BandEdges() const {
    // Top, right, bottom, left; null until a drag has drawn the band.
    return {FBand[0].data(), FBand[1].data(), FBand[2].data(), FBand[3].data()};
}

void THICSelectWindow::CreateHandles() {
    if (!FTarget || !FTarget->parentWidget())
        return;
    for (int number = 1; number <= TSelectionHandles::Count; ++number) {
        // A sibling of the target, so the target's geometry can be used for its position directly.
        // The slots are overwritten, so callers free old handles first.
        auto* block = new TBlock(number, FTarget->parentWidget());
        block->move(TSelectionHandles::Position(number, FTarget->geometry()));
        block->SetOnMouseDown([this](TBlock* b, QPoint at) { HandleDown(b, at); });
        block->SetOnMouseMove([this](TBlock* b, QPoint at) { HandleMove(b, at); });
        block->SetOnMouseUp([this](TBlock* b, QPoint at) { HandleUp(b, at); });
        block->show();
        block->raise();
        FHandles[number - 1] = block;
    }
}

void THICSelectWindow::ShowHandles() {
    // The first slot stands for the whole set, as handles are made and freed together.
    if (FHandles[0])
        return;
    CreateHandles();
}

void THICSelectWindow::HideHandles() {
    for (const QPointer<TBlock>& block : FHandles)
        if (block)
            block->hide();
}

void THICSelectWindow::RefreshHandles() {
    // Existing handles are shown and raised again but not moved.
    if (!FHandles[0])
        CreateHandles();
    for (const QPointer<TBlock>& block : FHandles)
        if (block) {
            block->show();
            block->raise();
        }
}

void THICSelectWindow::FreeHandles() {
    for (QPointer<TBlock>& block : FHandles) {
        Free(block);
        block = nullptr;
    }
}

void THICSelectWindow::FreeBand() {
    for (QPointer<QWidget>& edge : FBand) {
        Free(edge);
        edge = nullptr;
    }
}

void THICSelectWindow::Hook(int code) {
    if (code == TClientTextBalloon::HookMouseDown) {
        FreeHandles();
        FreeBand();
    } else if (code == TClientTextBalloon::HookMoved && FTarget) {
        // The next handle drag starts its rectangle from FOrigin, so it has to follow the move.
        FOrigin = FTarget->pos();
        ShowHandles();
    }
}

void THICSelectWindow::SetTargetResizing(bool resizing) {
    if (auto* balloon = qobject_cast<TClientTextBalloon*>(FTarget.data()))
        balloon->SetResizing(resizing);
}

void THICSelectWindow::HandleDown(TBlock* block, QPoint at) {
    if (!FTarget || !FHandles[0] || !FHandles[2] || !FHandles[4])
        return;
    // Distances between handles 1 and 3 across and 3 and 5 down, taken from where they stand now.
    const QSize span(FHandles[2]->x() - FHandles[0]->x(), FHandles[4]->y() - FHandles[2]->y());
    FResizing = true;
    SetTargetResizing(true);
    for (const QPointer<TBlock>& handle : FHandles)
        if (handle && handle != block)
            handle->hide();
    // The pressed handle is not hidden like the others, since it must go on receiving the moves
    // and the release.
    block->SetGhost(true);
    FPressedAt = at;
    FDrag.emplace(block->Number(), QRect(FOrigin, FTarget->size()), span);
    DrawBand();
}

void THICSelectWindow::HandleMove(TBlock* /*block*/, QPoint at) {
    if (!FResizing || !FDrag || !FTarget)
        return;
    // The offset is counted from the press point, not from the previous move, so steps do not add
    // up errors.
    if (FDrag->Move(at - FPressedAt)) {
        DrawBand();
        FTarget->update();
    }
}

void THICSelectWindow::HandleUp(TBlock* /*block*/, QPoint /*at*/) {
    if (!FResizing || !FDrag || !FTarget)
        return;
    const QRect before = FTarget->geometry();
    FTarget->setGeometry(FDrag->Released());
    FDrag.reset();
    // Runs inside the pressed handle's own event, which works because Free defers the deletion. It
    // must precede CreateHandles, which fills the same slots.
    FreeHandles();
    FreeBand();
    FOrigin = FTarget->pos();
    CreateHandles();
    FResizing = false;
    SetTargetResizing(false);
    // Told last, when handles and flags are settled, and not for a drag that ends at the old
    // geometry.
    if (FTarget->geometry() != before && FOnChange)
        FOnChange(this);
}

void THICSelectWindow::DrawBand() {
    if (!FTarget || !FTarget->parentWidget() || !FDrag)
        return;
    // Edges are made once per drag and only moved afterwards.
    if (!FBand[0])
        for (QPointer<QWidget>& edge : FBand) {
            edge = new QWidget(FTarget->parentWidget());
            edge->setObjectName(QStringLiteral("BandEdge"));
            // The edges lie near the mouse and must not take its events.
            edge->setAttribute(Qt::WA_TransparentForMouseEvents);
            edge->setAutoFillBackground(true);
            QPalette colours = edge->palette();
            colours.setColor(QPalette::Window, Qt::gray);
            edge->setPalette(colours);
        }
    const THandleDrag::TBand& b = FDrag->Band();
    // An inside-out band has no extent to show on that side.
    const int width = std::max(b.Width, 0);
    const int height = std::max(b.Height, 0);
    FBand[0]->setGeometry(b.Left - 2, b.Top - 2, width, 2);
    FBand[1]->setGeometry(b.Left + b.Width - 2, b.Top - 2, 2, height);
    FBand[2]->setGeometry(b.Left - 2, b.Top + b.Height - 2, width, 2);
    FBand[3]->setGeometry(b.Left - 2, b.Top - 2, 2, height);
    for (const QPointer<QWidget>& edge : FBand) {
        edge->show();
        edge->raise();
    }
}
