#pragma once

#include <QWidget>
#include <functional>

class QPainter;

// A plain drawing surface without behaviour of its own; its owner decides what is drawn.
class TPaintControl : public QWidget {
    Q_OBJECT

public:
    using TPainter = std::function<void(QPainter&, const QRect&)>;
    explicit TPaintControl(QWidget* parent = nullptr);
    void SetPainter(TPainter painter) { FPainter = std::move(painter); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPainter FPainter;
};
