#pragma once

#include "balloons/THandleDrag.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <array>
#include <functional>
#include <optional>

class TBlock;
class QWidget;

// The selection frame of a photo window: eight sizing handles around the selected object and,
// while a handle is dragged, a grey rubber band showing the new bounds. The object changes
// only when the handle is released. Handles and band are children of the object's parent.
class THICSelectWindow : public QObject {
    Q_OBJECT

public:
    using TChangeEvent = std::function<void(THICSelectWindow* frame)>;

    explicit THICSelectWindow(QObject* parent = nullptr);
    ~THICSelectWindow() override;

    // Attaches to control (none detaches): its bounds become the starting bounds, the frame's
    // hook goes into a balloon, and the handles are made anew.
    void Attach(QWidget* control);
    QWidget* Target() const { return FTarget; }

    // Creates the handles unless they exist.
    void ShowHandles();
    void HideHandles();
    // Creates the handles if needed, shows them and brings them to the front.
    void RefreshHandles();

    // Called after a handle drag that changed the target's bounds.
    void SetOnChange(TChangeEvent handler) { FOnChange = std::move(handler); }
    bool Resizing() const { return FResizing; }

    // Handle 1 to 8, nullptr when it does not exist.
    TBlock* Handle(int number) const;
    bool HandlesVisible() const;
    // The band's four edges (top, right, bottom, left) while a handle is dragged.
    std::array<QWidget*, 4> BandEdges() const;
    // The hook a balloon calls: 519 the mouse went down on it, 520 it moved.
    void Hook(int code);

private:
    void FreeHandles();
    void CreateHandles();
    void FreeBand();
    void DrawBand();
    void HandleDown(TBlock* block, QPoint at);
    void HandleMove(TBlock* block, QPoint at);
    void HandleUp(TBlock* block, QPoint at);
    void SetTargetResizing(bool resizing);

    QPointer<QWidget> FTarget;
    QPoint FOrigin; // OrigLeft, OrigTop
    std::array<QPointer<TBlock>, 8> FHandles;
    std::array<QPointer<QWidget>, 4> FBand;
    std::optional<THandleDrag> FDrag;
    QPoint FPressedAt;
    bool FResizing = false;
    TChangeEvent FOnChange;
};
