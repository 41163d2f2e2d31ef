/*
 * Maps card indexes to pixels and scroll offsets back to cards by integer arithmetic alone. The
 * methods keep no state, so the caller must pass the column count the cards were placed with.
 * Column counts and pitches below one never reach a division.
 */
#include "TCardGridLayout.h"

#include <QtGlobal>

int TCardGridLayout::Columns(int gridWidth) const {
    return Pitch > 0 ? qMax(1, gridWidth / Pitch) : 1;
}

QPoint TCardGridLayout::CardPosition(int index, int columns) const {
    columns = qMax(1, columns);
    return {Margin + Pitch * (index % columns), Margin + Pitch * (index / columns)};
}

int TCardGridLayout::PanelHeight(int cards, int columns) const {
    columns = qMax(1, columns);
    // Rounds up to whole rows: 7 cards in 3 columns at the default sizes give 10 + 3 * 105 = 325.
    return Margin + (cards + columns - 1) / columns * Pitch;
}

TCardGridLayout::TCardRange TCardGridLayout::CardsNearView(int scrollTop, int viewHeight,
                                                           int columns, int count) const {
    columns = qMax(1, columns);
    const int step = qMax(1, Pitch);
    const int margin = qMax(0, viewHeight);
    // Rows whose cells reach into [top, bottom).
    const int top = qMax(0, scrollTop - margin - Margin);
    const int bottom = qMax(0, scrollTop + viewHeight + margin - Margin);
    const int firstRow = top / step;
    // Scroll 1000, height 400, 3 columns, default sizes: rows 5 to 17, cards 15 to 53.
    const int endRow = bottom / step + 1;
    TCardRange range;
    range.First = qMin(count, firstRow * columns);
    range.End = qMin(count, endRow * columns);
    return range;
}

int TCardGridLayout::FirstVisibleCard(int scrollTop, int columns, int count) const {
    if (count <= 0)
        return -1;
    columns = qMax(1, columns);
    const int step = qMax(1, Pitch);
    const int below = qMax(0, scrollTop - Margin);
    int row = below / step;
    if (below % step >= Cell) // only the gap under this row is left in view
        ++row;
    return qMin(count - 1, row * columns);
}

int TCardGridLayout::ScrollTopKeeping(int index, int columns, const TCardGridLayout& before,
                                      int scrollTop, int beforeColumns) const {
    const int rowTopBefore = before.CardPosition(index, beforeColumns).y();
    // Above the first row (in the margin) the offset is negative and kept as it is.
    int offset = scrollTop - rowTopBefore;
    // When cells grow from 100 to 200, 30 pixels scrolled into a row become 60.
    if (offset > 0 && before.Cell > 0)
        offset = offset * Cell / before.Cell;
    return qMax(0, CardPosition(index, columns).y() + offset);
}
