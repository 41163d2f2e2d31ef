#pragma once

#include "imagecard/TCardGrid.h"
#include "imagecard/TClientImageCard.h"
#include "imagecard/TImageCardList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRect>
#include <QScrollBar>

// What a user sees of a thumbnail grid, found from the cards' own places, for the tests of
// the windows that show one.
namespace TGridView {

inline QRect ViewRect(const TCardGrid& grid) {
    return {QPoint(0, grid.verticalScrollBar()->value()), grid.viewport()->size()};
}

// Shown and at least partly inside the view.
inline bool InView(const TCardGrid& grid, const TClientImageCard* card) {
    return card && card->isVisible() && ViewRect(grid).intersects(card->geometry());
}

// The card at the view's top-left: the first card in view; -1 when none is.
inline int TopLeftCard(const TCardGrid& grid) {
    for (int i = 0; i < grid.List().Count(); ++i)
        if (ViewRect(grid).intersects(grid.List().Get(i)->geometry()))
            return i;
    return -1;
}

// Cards in the first row.
inline int RowLength(const TCardGrid& grid) {
    const TImageCardList& list = grid.List();
    int count = 0;
    while (count < list.Count() && list.Get(count)->y() == list.Get(0)->y())
        ++count;
    return count;
}

// Lets the window's layouts and the grid's relayout run after a resize.
inline void Settle() {
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

// True once the card holds its picture again (at most 20 seconds).
inline bool PictureBack(TClientImageCard* card) {
    QElapsedTimer waited;
    waited.start();
    while (card->Refilling() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return !card->PictureReleased() && !card->DisplayedPicture().isNull();
}

} // namespace TGridView
