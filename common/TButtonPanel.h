#pragma once

#include <QColor>
#include <QFrame>
#include <functional>

// A panel that acts as a flat, coloured push button: light-blue face, the darker focus
// colour under the mouse or while it is the form's active default button, a lowered bevel
// while pressed or Down. Enter on the active panel shows a short press before the click.
class TButtonPanel : public QFrame {
    Q_OBJECT

public:
    enum TBevel { bvNone, bvLowered, bvRaised };
    // Blocks for the press that Enter shows before the click; tests install a recorder.
    using TPressWait = std::function<void(int milliseconds)>;
    static constexpr int PressMilliseconds = 50;

    explicit TButtonPanel(QWidget* parent = nullptr);

    bool Default() const { return FDefault; }
    void SetDefault(bool isDefault);
    QColor FocusColor() const { return FFocusColor; }
    void SetFocusColor(const QColor& color);
    QColor DefaultColor() const { return FDefaultColor; }
    void SetDefaultColor(const QColor& color);
    bool ClickEnabled() const { return FClickEnabled; }
    void SetClickEnabled(bool enabled);
    bool Active() const { return FActive; }
    void SetActive(bool active);
    bool Down() const { return FDown; }
    void SetDown(bool down);
    // Tab stops take the focus with Tab and answer Enter while active.
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool tabStop);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    QColor FontColor() const { return FFontColor; }
    void SetFontColor(const QColor& color);

    // What the panel shows now.
    QColor FaceColor() const { return FFaceColor; }
    TBevel BevelInner() const { return FBevelInner; }
    TBevel BevelOuter() const { return FBevelOuter; }
    bool Highlighted() const { return FHighlighted; }

    // Raises Clicked, but only while ClickEnabled.
    virtual void Click();

    static TPressWait SetPressWait(TPressWait wait);

signals:
    void Clicked();
    void MouseEnter();
    void MouseLeave();

protected:
    virtual void MouseEntered();
    virtual void MouseLeft();
    void Highlight(bool highlighted);
    void SetPressed(bool pressed);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void FormFocusChanged(QWidget* old, QWidget* now);

private:
    void UpdateFace();
    void WatchForm();
    bool CanFocus() const;
    bool AnswerEnter();
    void FocusChangedTo(QWidget* now);

    bool FDefault = false;
    QColor FFocusColor;
    QColor FDefaultColor;
    bool FClickEnabled = true;
    bool FActive = false;
    bool FDown = false;
    QString FCaption;
    QColor FFontColor = Qt::black;
    bool FHighlighted = false;
    bool FPressed = false;
    bool FFirstPaint = true;
    QColor FEnabledNormal, FEnabledHot, FDisabledNormal, FDisabledHot;
    QColor FFaceColor;
    TBevel FBevelInner = bvNone;
    TBevel FBevelOuter = bvRaised;
    QWidget* FWatchedForm = nullptr;
};
