#pragma once

#include "imagecard/TCardGrid.h"
#include "imagecard/TClientImageCard.h"
#include "imagecard/TImageCardList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRect>
#include <QScrollBar>
#include <QStringList>
#include <gtest/gtest.h>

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

// Checks a grid far larger than its view, shown at its top: every card has its place in
// `layout`, the first card is shown with its picture and the last waits hidden without one;
// scrolled to the end, the other way round. Gives the cards as photo list entries in grid
// order.
inline QStringList ExpectShownNearTheViewOnly(TCardGrid& grid, const TCardGridLayout& layout) {
    const TImageCardList& list = grid.List();
    const int columns = layout.Columns(grid.viewport()->width());
    QStringList inGridOrder;
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list.Get(i)->geometry(),
                  QRect(layout.CardPosition(i, columns), QSize(layout.Cell, layout.Cell)))
            << i;
        inGridOrder << QStringLiteral("\"%1\"").arg(list.Get(i)->Filename());
    }
    TClientImageCard* first = list.Get(0);
    TClientImageCard* last = list.Get(list.Count() - 1);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(PictureBack(first));
    EXPECT_FALSE(last->isVisible());
    EXPECT_TRUE(last->PictureReleased());

    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    EXPECT_TRUE(last->isVisible());
    EXPECT_TRUE(PictureBack(last));
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(first->PictureReleased());
    return inGridOrder;
}

} // namespace TGridView
