#pragma once

#include "TBalloonModel.h"
#include "TCompositeObject.h"
#include "TMemValue.h"
#include "TObjectState.h"
#include "composer/TPhotoObject.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <functional>

class QTimer;

// An object on a photo's inner panel: a control without a background of its own that paints
// over the photo, is pressed, dragged and released, and tells the selection frame when the
// mouse goes down on it. Talk, think, stress and text balloons (TTextBaloon) and picture
// objects derive from it.
//
// Its look lives in a TBalloonModel; the properties below change the model and keep the
// control's rectangle equal to the model's.
class TClientTextBalloon : public QWidget, public TPhotoObject, public TCompositeObject {
    Q_OBJECT

public:
    using THookProc = std::function<void(int code)>;
    using TMouseEvent = std::function<void(TClientTextBalloon* sender, Qt::MouseButton button,
                                           Qt::KeyboardModifiers modifiers, QPoint position)>;
    using TMoveEvent = std::function<void(TClientTextBalloon* sender,
                                          Qt::KeyboardModifiers modifiers, QPoint position)>;
    using TKeyEvent = std::function<void(TClientTextBalloon* sender, QChar key)>;
    using TNotifyEvent = std::function<void(TClientTextBalloon* sender)>;

    // Hook codes: the mouse went down on the object; the object moved.
    static constexpr int HookMouseDown = 519;
    static constexpr int HookMoved = 520;
    // Small text edits repaint after this pause.
    static constexpr int TextRepaintDelay = 1000;

    explicit TClientTextBalloon(QWidget* parent = nullptr);
    ~TClientTextBalloon() override;

    // A number that stays the object's own for its whole life (its Sequence does not).
    int Id() const { return FId; }
    // An object brought back by undo takes the number it had.
    void SetId(int id) { FId = id; }

    // What an edit can change, for undo; and back. The rectangle is set as given.
    virtual TObjectState State() const;
    virtual void ApplyState(const TObjectState& state);

    int LineWidth() const { return FModel.LineWidth(); }
    void SetLineWidth(int width);
    int CornerDegree() const { return FModel.CornerDegree(); }
    void SetCornerDegree(int degree);
    TBalloonFocus BalloonFocus() const { return FModel.BalloonFocus(); }
    void SetBalloonFocus(TBalloonFocus focus);
    bool BalloonFocusVisible() const { return FModel.BalloonFocusVisible(); }
    void SetBalloonFocusVisible(bool visible);
    double BalloonFocusSize() const { return FModel.BalloonFocusSize(); }
    void SetBalloonFocusSize(double size);
    bool MouseIsDown() const { return FModel.MouseIsDown(); }
    QString Text() const { return FModel.Text(); }
    void SetText(const QString& text);
    const TBalloonFont& Font() const { return FModel.Font(); }
    void SetFont(const TBalloonFont& font);
    TBalloonType BalloonType() const { return FModel.BalloonType(); }
    void SetBalloonType(TBalloonType type);
    QColor BalloonColor() const { return FModel.BalloonColor(); }
    void SetBalloonColor(const QColor& color);
    bool AllowDragging() const { return FAllowDragging; }
    void SetAllowDragging(bool allow) { FAllowDragging = allow; }
    bool BorderVisible() const { return FModel.BorderVisible(); }
    void SetBorderVisible(bool visible);
    bool Printing() const { return FModel.Printing(); }
    void SetPrinting(bool printing) override { FModel.SetPrinting(printing); }
    bool Modified() const override { return FModified; }
    // Ignored while PaintLock is set.
    void SetModified(bool modified) override;
    bool PaintLock() const { return FModel.PaintLock(); }
    // While set nothing is painted on screen and Modified cannot change.
    void SetPaintLock(bool lock);
    bool ColorSet() const { return FModel.ColorSet(); }
    double ScalePerc() const { return FModel.ScalePerc(); }
    void SetScalePerc(double scale) { FModel.SetScalePerc(scale); }
    bool TextFit() const { return true; }
    QColor LineColor() const { return FModel.LineColor(); }
    void SetLineColor(const QColor& color);
    bool LineColorSet() const { return FModel.LineColorSet(); }
    int Sequence() const override { return FSequence; }
    void SetSequence(int sequence) override { FSequence = sequence; }
    bool Transparent() const { return FModel.Transparent(); }
    virtual void SetTransparent(bool transparent);
    bool BlackWhite() const { return FBlackWhite; }
    virtual void SetBlackWhite(bool blackWhite);
    bool Resizing() const { return FResizing; }
    void SetResizing(bool resizing) { FResizing = resizing; }
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* menu) { FPopupMenu = menu; }

    void SetOnMouseDown(TMouseEvent handler) { FOnMouseDown = std::move(handler); }
    void SetOnMouseMove(TMoveEvent handler) { FOnMouseMove = std::move(handler); }
    void SetOnMouseUp(TMouseEvent handler) { FOnMouseUp = std::move(handler); }
    void SetOnKeypress(TKeyEvent handler) { FOnKeypress = std::move(handler); }
    void SetOnClick(TNotifyEvent handler) { FOnClick = std::move(handler); }
    void SetHookProc(THookProc hook) { FHookProc = std::move(hook); }
    bool HasHookProc() const { return static_cast<bool>(FHookProc); }

    // A typed character: passed to OnKeypress when set.
    void WMChar(QChar key);

    // The model with the control's rectangle of now; the composite save copies it.
    const TBalloonModel& Model() const;
    // True while a small text edit waits for its delayed repaint.
    bool TextRepaintPending() const;
    // Layouts of the text made so far (the cache keeps this low).
    int TextLayouts() const { return FTextCache.Layouts; }
    const TMemValue& TextCacheValue() const { return FTextCache; }

    QWidget* Control() override { return this; }

protected:
    // Draws the object with the pen and brush of the base step already set.
    virtual void PaintObject(QPainter& painter) = 0;

    // Applies a change to the model and moves the control to the model's rectangle.
    template <class Change> auto ChangeModel(Change&& change) {
        FModel.SetBounds(geometry());
        auto result = change(FModel);
        if (FModel.Bounds() != geometry())
            setGeometry(FModel.Bounds());
        return result;
    }
    void MarkLayoutDirty() { FTextCache.Dirty = true; }
    TMemValue& TextCache() { return FTextCache; }
    // Modified and a repaint: what most visible changes do.
    void Changed();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The right-button press opened the object's own menu: the photo's must not follow.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int FId;
    mutable TBalloonModel FModel;
    TMemValue FTextCache;
    bool FModified = true;
    bool FAllowDragging = true;
    bool FBlackWhite = false;
    bool FResizing = false;
    int FSequence = 0;
    QPoint FPressedAt;
    bool FLeftPressed = false;
    QPointer<QMenu> FPopupMenu;
    QTimer* FTextRepaintTimer = nullptr;
    TMouseEvent FOnMouseDown;
    TMoveEvent FOnMouseMove;
    TMouseEvent FOnMouseUp;
    TKeyEvent FOnKeypress;
    TNotifyEvent FOnClick;
    THookProc FHookProc;
};
