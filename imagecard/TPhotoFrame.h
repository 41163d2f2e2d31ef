#pragma once

#include <QColor>
#include <QWidget>

// The dotted rectangle drawn one pixel outside the displayed photo. Mouse events pass
// through it to what lies below.
class TPhotoFrame : public QWidget {
    Q_OBJECT

public:
    explicit TPhotoFrame(QWidget* parent = nullptr);
    QColor PenColor() const { return FPenColor; }
    void SetPenColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FPenColor = Qt::black;
};
