/*
 * Paints a balloon as the outline and fill of its type, then the text on top. A caller first sets
 * pen and brush with PrepareScreen or PrepareComposite, because the talk, think and stress shapes
 * use what the painter holds, then calls Paint, which picks the routine by type. Geometry comes
 * from TBalloonShapes, and PaintText gets its wrapped lines from Layout. The TMemValue cache
 * carries the fitted text from one paint to the next, so an unchanged, unturned balloon is not
 * fitted again.
 */
#include "TBalloonPainter.h"

#include "TBalloonShapes.h"
#include "TCompositeScale.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <cmath>

namespace {

int Trunc(double value) {
    return static_cast<int>(std::trunc(value));
}

// The rectangle an outline between the corners of a box takes in an aliased painter: the
// pen runs along Left and Top and one pixel inside Right and Bottom.
QRectF Outline(const TBox& box) {
    return QRectF(box.Left, box.Top, box.Right - box.Left - 1, box.Bottom - box.Top - 1);
}

bool FillInEffect(const TBalloonModel& m) {
    return m.ColorSet() && !m.MouseIsDown();
}

void PaintTail(QPainter& painter, const TBalloonModel& m, const TTailTriangle& t) {
    const QPoint points[3] = {t.Base1, t.Base2, t.Tip};
    if (FillInEffect(m)) {
        // The pen in the fill colour paints over the body's outline between the base points.
        painter.save();
        painter.setPen(QPen(m.BalloonColor(), painter.pen().widthF()));
        painter.drawPolygon(points, 3);
        painter.restore();
    }
    // Drawn after the polygon, whose pen in the fill colour also runs along these two sides and
    // would cover them. The base gets no line, so tail and body read as one shape.
    painter.drawLine(t.Base1, t.Tip);
    painter.drawLine(t.Tip, t.Base2);
}

// Draws a line of text with its cell's top-left corner at at, turned counter-clockwise by
// degrees.
void DrawLine(QPainter& painter, QPoint at, int ascent, int degrees, const QString& line) {
    if (degrees == 0) {
        painter.drawText(QPoint(at.x(), at.y() + ascent), line);
        return;
    }
    painter.save();
    // Moving the origin first makes the cell's corner the pivot. QPainter turns clockwise for
    // positive angles, hence the minus: at 90 the text runs up, at 270 it runs down.
    painter.translate(at);
    painter.rotate(-degrees);
    painter.drawText(QPoint(0, ascent), line);
    painter.restore();
}

} // namespace

void TBalloonPainter::PrepareScreen(QPainter& painter, const TBalloonModel& m) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(QPen(m.LineColor(), m.LineWidth(), Qt::SolidLine));
    if (FillInEffect(m))
        painter.setBrush(m.BalloonColor());
    else
        painter.setBrush(Qt::NoBrush);
}

void TBalloonPainter::PrepareComposite(QPainter& painter, const TBalloonModel& m) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(QPen(m.LineColor(), TCompositeScale::PenWidth(m.LineWidth()), Qt::SolidLine));
    if (m.ColorSet())
        painter.setBrush(m.BalloonColor());
    else
        painter.setBrush(Qt::NoBrush);
}

void TBalloonPainter::Paint(QPainter& painter, const QRect& r, const TBalloonModel& m,
                            TMemValue& cache) {
    switch (m.BalloonType()) {
    case btTalk:
        PaintTalk(painter, r, m, cache);
        break;
    case btThink:
        PaintThink(painter, r, m, cache);
        break;
    case btScreem:
        PaintStress(painter, r, m, cache);
        break;
    case btText:
        PaintTextObject(painter, r, m, cache);
        break;
    }
}

void TBalloonPainter::PaintTalk(QPainter& painter, const QRect& r, const TBalloonModel& m,
                                TMemValue& cache) {
    if (!m.BorderVisible())
        return;
    // The text gets the same shift by LineWidth - 1 as the body, so both move by 2 for a line
    // width of 3.
    const QRect inner(r.x() + m.LineWidth() - 1, r.y() + m.LineWidth() - 1, r.width(), r.height());
    const TBox body = TBalloonShapes::TalkBody(m, r);
    const bool tail = m.BalloonFocus() != bfNone;
    const TTailTriangle triangle = TBalloonShapes::TalkTail(m, r);
    painter.save();
    if (tail && !FillInEffect(m)) {
        // Without a fill the outline stays open where the tail joins the body.
        const QRegion all(r.adjusted(-2 * m.LineWidth() - 2, -2 * m.LineWidth() - 2,
                                     2 * m.LineWidth() + 2, 2 * m.LineWidth() + 2));
        painter.setClipRegion(all.subtracted(TBalloonShapes::TailGap(m.BalloonFocus(), triangle)),
                              Qt::IntersectClip);
    }
    painter.drawRoundedRect(Outline(body), m.CornerDegree() / 2.0, m.CornerDegree() / 2.0);
    // The clip has to go before the tail is drawn, or its lines would be cut at the base points.
    painter.restore();
    if (tail)
        PaintTail(painter, m, triangle);
    PaintText(painter, inner, m, cache);
}

void TBalloonPainter::PaintThink(QPainter& painter, const QRect& r, const TBalloonModel& m,
                                 TMemValue& cache) {
    painter.drawEllipse(Outline(TBalloonShapes::ThinkBody(m, r)));
    if (TBalloonShapes::HasBubbles(m.BalloonFocus()))
        for (const TBox& bubble : TBalloonShapes::ThinkBubbles(m, r))
            painter.drawEllipse(Outline(bubble));
    PaintText(painter, r, m, cache);
}

void TBalloonPainter::PaintStress(QPainter& painter, const QRect& r, const TBalloonModel& m,
                                  TMemValue& cache) {
    painter.drawPolygon(TBalloonShapes::StressOutline(m, r));
    PaintText(painter, r, m, cache);
}

void TBalloonPainter::PaintTextObject(QPainter& painter, const QRect& r, const TBalloonModel& m,
                                      TMemValue& cache) {
    const bool marked = m.ColorSet() || m.LineColorSet();
    // An unmarked object loses its frame while paint-locked or printing; one with a chosen fill or
    // line colour passes in both cases.
    if ((!m.PaintLock() || marked) && (!m.Printing() || marked)) {
        painter.save();
        QPen pen(m.LineColor(), m.LineWidth());
        if (!m.ColorSet() || m.MouseIsDown()) {
            if (!m.LineColorSet()) {
                pen.setStyle(Qt::DotLine);
                pen.setWidth(1);
            }
            painter.setBrush(Qt::NoBrush);
        } else {
            // Filled, but no line colour chosen: the frame is dotted, and under PaintLock only the
            // fill remains.
            if (!m.LineColorSet())
                pen.setStyle(m.PaintLock() ? Qt::NoPen : Qt::DotLine);
            painter.setBrush(m.BalloonColor());
        }
        painter.setPen(pen);
        painter.drawRect(Outline(TBalloonShapes::TextObjectFrame(m, r)));
        painter.restore();
    }
    PaintText(painter, r, m, cache);
}

// The result refers into the cache, so the next refit changes it. Comparing the box also catches
// changes of type, focus size and tail margins that matter to the fit, as TextBox is computed from
// them.
const TTextFit& TBalloonPainter::Layout(const TBalloonModel& m, TMemValue& cache) {
    const QSize box = TBalloonShapes::TextBox(m);
    const QSize control = m.Bounds().size();
    if (cache.Dirty || m.RotateType() != rtNone || cache.ControlSize != control ||
        cache.TextBox != box || cache.Text != m.Text() || cache.Rotate != m.RotateType() ||
        cache.Font != m.Font()) {
        cache.Fit = TBalloonTextLayout::Fit(m.Text(), m.Font(), box.width(), box.height());
        cache.ControlSize = control;
        cache.TextBox = box;
        cache.Text = m.Text();
        cache.Rotate = m.RotateType();
        cache.Font = m.Font();
        ++cache.Layouts;
    }
    cache.Dirty = false;
    return cache.Fit;
}

void TBalloonPainter::PaintText(QPainter& painter, const QRect& r, const TBalloonModel& m,
                                TMemValue& cache) {
    if (m.MouseIsDown())
        return;
    const TTextFit& fit = Layout(m, cache);
    // An empty text ends here, which also keeps the division by LineCount below from dividing by
    // zero.
    if (fit.LineCount == 0)
        return;
    const QFont font = m.Font().At(fit.FontSize);
    const int ascent = QFontMetrics(font).ascent();
    painter.save();
    painter.setFont(font);
    painter.setPen(m.Font().Color);
    painter.setBrush(Qt::NoBrush);

    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();
    const double width = m.Width();
    const double height = m.Height();
    const double fs = m.BalloonFocusSize();
    const double tailLeft = m.TailLeft();
    const int tw = TBalloonShapes::TextBox(m).width();
    const int total = fit.Total;
    // This is the line height when the text fitted. When no size fitted, Total is the box height
    // and the lines are squeezed into it: 75 pixels for 30 lines give 2 each.
    const int advance = total / fit.LineCount;
    const int lines = static_cast<int>(fit.Lines.size());

    switch (m.RotateType()) {
    case rtNone: {
        // Half of height + TailTop - TailBottom is the body's middle. With height 120, TailBottom
        // 20 and a total of 40, the first line starts at 50 - 20 = 30.
        int y0 = Trunc(height + m.TailTop() - m.TailBottom()) / 2 - total / 2;
        // TextBox takes 20 more off the width of a think balloon, so 10 on the left keeps the text
        // centred.
        const int think = m.BalloonType() == btThink ? 10 : 0;
        for (int i = 0; i < lines; ++i) {
            // For a talk balloon 220 wide with TailRight and focus size 20, tw is 160 and a line
            // of 60 starts at 80 - 30 + 20 = 70, centred on the 200 wide body.
            const int xi = Trunc(x + (tw / 2 - fit.LineWidths[i] / 2) + fs + tailLeft) + think;
            DrawLine(painter, QPoint(xi, y0 + y), ascent, 0, fit.Lines[i]);
            y0 += advance;
        }
        break;
    }
    case rt90:
    case rt270: {
        const int step = advance - 1;
        // Turned lines stack across the width, one pixel closer than upright ones; rt90 counts
        // from the left edge, rt270 from the right. Width 100, no top or bottom margin and two
        // lines totalling 40 give 47 - 20 = 27, then 46.
        int a = Trunc(width + m.TailTop() - m.TailBottom() - 5) / 2 - total / 2;
        for (int i = 0; i < lines; ++i) {
            const int ci = tw / 2 - fit.LineWidths[i] / 2;
            if (m.RotateType() == rt90)
                DrawLine(painter, QPoint(x + a, y + Trunc(height - (ci + fs + tailLeft))), ascent,
                         90, fit.Lines[i]);
            else
                DrawLine(painter, QPoint(x + w - a, y + Trunc(ci + fs + tailLeft)), ascent, 270,
                         fit.Lines[i]);
            a += step;
        }
        break;
    }
    case rt180: {
        const int step = advance - 1;
        // Upside down, the first line is the lowest: b counts up from the bottom edge, and the
        // text runs leftwards.
        int b = Trunc(height + m.TailTop() - m.TailBottom() - 5) / 2 - total / 2;
        for (int i = 0; i < lines; ++i) {
            const int ci = tw / 2 - fit.LineWidths[i] / 2;
            DrawLine(painter, QPoint(Trunc(x + w - (ci + fs + tailLeft)), y + h - b), ascent, 180,
                     fit.Lines[i]);
            b += step;
        }
        break;
    }
    }
    painter.restore();
}
