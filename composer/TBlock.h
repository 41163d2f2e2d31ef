#pragma once

#include <QWidget>
#include <functional>

// One sizing handle of the selection frame: a small white square with a black rectangle. It
// reports presses, moves and releases to the frame, in its own coordinates.
class TBlock : public QWidget {
    Q_OBJECT

public:
    using TMouseEvent = std::function<void(TBlock* block, QPoint position)>;

    TBlock(int number, QWidget* parent);
    int Number() const { return FNumber; }
    void SetOnMouseDown(TMouseEvent handler) { FOnMouseDown = std::move(handler); }
    void SetOnMouseMove(TMouseEvent handler) { FOnMouseMove = std::move(handler); }
    void SetOnMouseUp(TMouseEvent handler) { FOnMouseUp = std::move(handler); }
    // A hidden handle still follows the drag it started, so it is made invisible by drawing
    // nothing rather than by hiding it.
    void SetGhost(bool ghost);
    bool Ghost() const { return FGhost; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int FNumber;
    bool FGhost = false;
    bool FPressed = false;
    TMouseEvent FOnMouseDown;
    TMouseEvent FOnMouseMove;
    TMouseEvent FOnMouseUp;
};
