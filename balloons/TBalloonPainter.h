#pragma once

#include "TBalloonModel.h"
#include "TMemValue.h"

#include <QRect>

class QPainter;

// Draws balloons. Every routine takes a painter, the drawing rectangle and the balloon's
// state, has no effect beyond the painter and the text cache, and draws the outline with the
// painter's current pen and brush, as the caller set them up.
//
// On screen the rectangle is the control's own (0, 0, W, H) and PrepareScreen sets pen and
// brush. The composite save draws a scaled copy of the model into the photo at its place with
// its own pen and brush, and a fresh cache, so the text is fitted anew for the scaled size.
// The selection frame is no part of a balloon and is never drawn here.
class TBalloonPainter {
public:
    // Pen solid in LineColor, LineWidth wide; brush solid in BalloonColor while a fill is in
    // effect and the mouse is up, clear otherwise. Shapes are drawn without anti-aliasing so
    // that outlines are the exact pixels of the geometry; text is smoothed.
    static void PrepareScreen(QPainter& painter, const TBalloonModel& model);
    // As the composite save sets them: pen at most 2 pixels wide, brush solid in BalloonColor
    // when a fill is in effect.
    static void PrepareComposite(QPainter& painter, const TBalloonModel& model);

    // The routine of the model's type.
    static void Paint(QPainter& painter, const QRect& r, const TBalloonModel& model,
                      TMemValue& cache);

    static void PaintTalk(QPainter& painter, const QRect& r, const TBalloonModel& model,
                          TMemValue& cache);
    static void PaintThink(QPainter& painter, const QRect& r, const TBalloonModel& model,
                           TMemValue& cache);
    static void PaintStress(QPainter& painter, const QRect& r, const TBalloonModel& model,
                            TMemValue& cache);
    static void PaintTextObject(QPainter& painter, const QRect& r, const TBalloonModel& model,
                                TMemValue& cache);
    // The text, fitted into the type's text box and centred on the body; nothing while the
    // mouse is down on the balloon.
    static void PaintText(QPainter& painter, const QRect& r, const TBalloonModel& model,
                          TMemValue& cache);

    // Refreshes the cache when the model's text, size, box, font or turn changed, or when it is
    // marked dirty; a turned text is always laid out again.
    static const TTextFit& Layout(const TBalloonModel& model, TMemValue& cache);
};
