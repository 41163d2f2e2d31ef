#pragma once

#include <QPoint>

// The album overview's grid: 110-pixel book cards at a 115-pixel pitch.
class TAlbumGrid {
public:
    static constexpr int CardSize = 110;
    static constexpr int Pitch = 115;
    static constexpr int Margin = 10;
    static constexpr int ScrollStep = 110;

    static int Columns(int gridWidth) { return gridWidth / Pitch > 1 ? gridWidth / Pitch : 1; }
    static int Rows(int cards, int gridWidth) {
        const int columns = Columns(gridWidth);
        return (cards + columns - 1) / columns;
    }
    // Card `index` less the grid's scroll offset.
    static QPoint CardPosition(int index, int gridWidth, QPoint scroll = {}) {
        const int columns = Columns(gridWidth);
        return QPoint(Margin + Pitch * (index % columns), Margin + Pitch * (index / columns)) -
               scroll;
    }
};
