#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// A panel that shows a picture stretched to its own size, or a centred caption, and reports
// the mouse as the card's events need it: presses, moves, releases, clicks (left press and
// release on it) and double clicks.
class TPictureControl : public QWidget {
    Q_OBJECT

public:
    explicit TPictureControl(QWidget* parent = nullptr);

    const QImage& Picture() const { return FPicture; }
    void SetPicture(QImage picture);
    void ClearPicture();
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    // A coloured control paints its whole area in the colour before the picture and caption,
    // also when it is marked opaque (Qt then fills nothing for it).
    void SetColor(const QColor& color);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseMove(Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void Clicked();
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage FPicture;
    QString FCaption;
    bool FTransparent = false;
    bool FColored = false;
    bool FPressed = false;
};
