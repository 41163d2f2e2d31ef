/*
 * Plays transitions synchronously: each call returns only when its last step is painted. Steps
 * accumulate in FPicture, which the surface's painter callback draws over the photo. That callback
 * captures this object, so it must outlive the surface's use of it.
 */
#include "TCardTransitions.h"

#include "TPaintControl.h"
#include "TTransitionFill.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QThread>

TCardTransitions::TCardTransitions()
    : FPause([] { QThread::msleep(1); })
    , FRandom([](int n) { return static_cast<int>(QRandomGenerator::global()->bounded(n)); }) {}

QColor TCardTransitions::PickColor(bool coloured, const QColor& cardColor) const {
    return coloured ? TTransitionFill::RandomColor(FRandom) : cardColor;
}

void TCardTransitions::ShowSurface(QWidget* panel, TPaintControl* surface) {
    const QSize area = panel->size().expandedTo(QSize(0, 0));
    // A visible surface of unchanged size keeps its picture, so the next fill paints over the last
    // one.
    if (FPicture.size() != area || surface->isHidden()) {
        // Transparent where nothing is drawn yet, so the photo shows through.
        FPicture = QImage(area, QImage::Format_ARGB32_Premultiplied);
        FPicture.fill(Qt::transparent);
    }
    surface->SetPainter(
        [this](QPainter& painter, const QRect&) { painter.drawImage(0, 0, FPicture); });
    surface->setGeometry(panel->rect());
    surface->show();
    surface->raise();
}

void TCardTransitions::Fill(QWidget* panel, TPaintControl* surface, int kind, const QColor& color) {
    ShowSurface(panel, surface);
    const QSize area = FPicture.size();
    const int steps = TTransitionFill::StepCount(kind, area);
    for (int step = 0; step < steps; ++step) {
        {
            // The inner scope ends this painter before the repaint reads FPicture.
            QPainter painter(&FPicture);
            TTransitionFill::PaintStep(painter, kind, area, step, color);
        }
        // Growing shapes show every few steps; line passes show each pass, then pause.
        if (TTransitionFill::PausesAfter(kind)) {
            surface->repaint();
            if (FPause)
                FPause();
        } else if (step % 8 == 7 || step == steps - 1) {
            // With 20 steps the surface repaints after steps 7, 15 and 19.
            surface->repaint();
        }
    }
}

void TCardTransitions::SlideOut(QWidget* panel, TPaintControl* surface, bool toRight,
                                const QColor& cardColor) {
    ShowSurface(panel, surface);
    const int width = panel->width();
    // The last move may pass the edge: width 25 gives 10, 20, 30, then stops.
    for (int x = 0; width > 0 && x > -width && x < width;) {
        x += toRight ? 10 : -10;
        surface->move(x, 0);
        panel->repaint();
    }
    surface->move(0, 0);
    Fill(panel, surface, 0, cardColor);
}
