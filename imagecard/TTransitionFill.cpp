/*
 * Paints the transition fills without keeping any state. A caller asks StepCount how many steps an
 * area needs and then calls PaintStep with 0, 1, 2 and so on. Both have to agree on the geometry
 * of a kind, since the last step must reach the farthest corner.
 */
#include "TTransitionFill.h"

#include <QPainter>
#include <QPolygon>
#include <array>

namespace {

// $BBGGRR values of the table, as the player's colour choice knows them.
constexpr std::array<quint32, TTransitionFill::ColorCount> ColorTable = {
    0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x000080,
    0x008000, 0x800000, 0x008080, 0x800080, 0x808000, 0x808080, 0xFFFFFF,
};

} // namespace

int TTransitionFill::StepCount(int kind, QSize area) {
    if (area.width() <= 0 || area.height() <= 0)
        return 0;
    const int halfW = (area.width() + 1) / 2;
    const int halfH = (area.height() + 1) / 2;
    switch (kind) {
    case 1:
        // Step 0 already paints the centre pixel, hence the extra one: in a square of 4 pixels the
        // centre is column 2, and the third step is the first to reach column 0.
        return qMax(halfW, halfH) + 1;
    case 2:
        // A diamond of radius r covers the points whose distances across and down add up to r at
        // most, so a corner needs the sum of both halves.
        return halfW + halfH + 1;
    case 3:
    case 4:
        return LineSpacing;
    default:
        return 1;
    }
}

void TTransitionFill::PaintStep(QPainter& painter, int kind, QSize area, int step,
                                const QColor& color) {
    if (step < 0 || step >= StepCount(kind, area))
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const int cx = area.width() / 2;
    const int cy = area.height() / 2;
    switch (kind) {
    case 1:
        painter.drawRect(cx - step, cy - step, 2 * step + 1, 2 * step + 1);
        break;
    case 2:
        painter.drawPolygon(QPolygon({QPoint(cx, cy - step), QPoint(cx + step, cy),
                                      QPoint(cx, cy + step), QPoint(cx - step, cy)}));
        // The outline closes the one-pixel gaps a polygon fill leaves on its edges.
        painter.setPen(color);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(QPolygon({QPoint(cx, cy - step), QPoint(cx + step, cy),
                                      QPoint(cx, cy + step), QPoint(cx - step, cy)}));
        break;
    case 3:
        // Step 7 in an area 25 high paints rows 7 and 17.
        for (int y = step; y < area.height(); y += LineSpacing)
            painter.fillRect(0, y, area.width(), 1, color);
        break;
    case 4:
        for (int x = step; x < area.width(); x += LineSpacing)
            painter.fillRect(x, 0, 1, area.height(), color);
        break;
    default:
        painter.fillRect(0, 0, area.width(), area.height(), color);
        break;
    }
    painter.restore();
}

bool TTransitionFill::PausesAfter(int kind) {
    return kind == 3 || kind == 4;
}

QColor TTransitionFill::Color(int index) {
    // An index outside the table is moved to its nearest end. The lowest byte is red, so 0xFF0000
    // becomes pure blue.
    const quint32 bgr = ColorTable[static_cast<size_t>(qBound(0, index, ColorCount - 1))];
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QColor TTransitionFill::RandomColor(const std::function<int(int)>& random) {
    return Color(random(ColorCount));
}
