#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture as large as it fits, keeping its proportions, centred; optionally with the
// pixels of its bottom-left colour see-through. Presses and moves over the picture are
// reported in the picture's own pixels.
class TFittedPicture : public QWidget {
    Q_OBJECT

public:
    explicit TFittedPicture(QWidget* parent = nullptr);

    const QImage& Picture() const { return FPicture; }
    void SetPicture(const QImage& picture);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    // Where the picture is drawn, in the widget's coordinates.
    QRect PictureRect() const;
    // A widget point as a point of the picture: picture size x point / drawn size, cut to
    // whole pixels and kept on the picture.
    QPoint PicturePoint(QPoint at) const;
    // Points are reported in pixels of a picture of this size instead (the full picture
    // whose reduced copy is shown); empty for the shown picture's own.
    void SetPointSize(QSize size) { FPointSize = size; }

signals:
    void Pressed(QPoint picturePoint);
    void Moved(QPoint picturePoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage FPicture;
    QImage FShown; // stretched to PictureRect, made when needed
    bool FTransparent = false;
    QSize FPointSize;
};
