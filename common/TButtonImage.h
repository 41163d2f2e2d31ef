#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

// A picture that tells its owner when the mouse enters and leaves it. Mouse buttons are not
// taken: presses, moves and releases climb to the parent unchanged (same coordinates, as the
// picture fills it), which is how a picture on a button panel forwards them.
class TButtonImage : public QWidget {
    Q_OBJECT

public:
    using TMouseEvent = std::function<void()>;

    explicit TButtonImage(QWidget* parent = nullptr);

    QPixmap Picture() const { return FPicture; }
    void SetPicture(const QPixmap& picture);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch);
    void SetOnMouseEntered(TMouseEvent handler) { FOnMouseEntered = std::move(handler); }
    void SetOnMouseLeft(TMouseEvent handler) { FOnMouseLeft = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap FPicture;
    bool FStretch = false;
    TMouseEvent FOnMouseEntered;
    TMouseEvent FOnMouseLeft;
};
