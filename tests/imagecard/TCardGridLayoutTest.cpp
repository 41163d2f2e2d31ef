#include "imagecard/TCardGridLayout.h"

#include <gtest/gtest.h>

namespace {

// 100-pixel cells at pitch 105, 10 from the edge: rows start at 10 + 105 * row.
constexpr TCardGridLayout Hundred{100, 105, 10, 100};

TEST(CardGridLayout, CardsNearTheViewAreItsRowsAndOneViewAboveAndBelow) {
    const struct {
        int ScrollTop, ViewHeight, Columns, Count, First, End;
    } cases[] = {
        {0, 300, 5, 5000, 0, 30},           // rows 0 to 5 reach into [0, 600)
        {1050, 300, 5, 5000, 35, 80},       // [750, 1650): rows 7 (745-845) to 15 (1585-1685)
        {1060, 300, 5, 5000, 35, 80},       // row 7 still reaches 760
        {1150, 300, 5, 5000, 40, 85},       // [850, 1750): row 7 ends at 845, row 16 starts 1690
        {0, 300, 5, 12, 0, 12},             // fewer cards than the view holds
        {0, 300, 5, 0, 0, 0},               // an empty folder
        {104900, 300, 5, 5000, 4980, 5000}, // the last rows: row 996 starts at 104590
    };
    for (const auto& c : cases) {
        const TCardGridLayout::TCardRange range =
            Hundred.CardsNearView(c.ScrollTop, c.ViewHeight, c.Columns, c.Count);
        EXPECT_EQ(range.First, c.First) << c.ScrollTop << " " << c.Count;
        EXPECT_EQ(range.End, c.End) << c.ScrollTop << " " << c.Count;
    }
}

TEST(CardGridLayout, FirstVisibleCardIsTheFirstOfTheTopRowInView) {
    const struct {
        int ScrollTop, Count, Card;
    } cases[] = {
        {0, 50, 0},     // the margin above the first row
        {109, 50, 0},   // row 0 (10-110) still shows its last pixel row
        {110, 50, 5},   // only the gap under row 0 is left: row 1 is the top
        {115, 50, 5},   // row 1 starts at 115
        {1050, 50, 45}, // row 9 (955-1055)
        {5000, 12, 11}, // past the end (a view taller than the rest): the last card
        {0, 0, -1},     // no cards
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hundred.FirstVisibleCard(c.ScrollTop, 5, c.Count), c.Card) << c.ScrollTop;
}

// After a change of columns or cell size the card that was at the view's top-left is in the
// view's top row again, showing the same share of itself.
TEST(CardGridLayout, ScrollTopKeepingLeavesTheSameCardAtTheTop) {
    const TCardGridLayout large{170, 175, 10, 175};
    const TCardGridLayout small{75, 80, 10, 80};
    const struct {
        TCardGridLayout Before, After;
        int BeforeColumns, AfterColumns;
    } cases[] = {
        {Hundred, Hundred, 5, 3}, // narrower window
        {Hundred, Hundred, 3, 8}, // wider window
        {large, small, 3, 7},     // smaller cells
        {small, large, 7, 3},     // larger cells
        {small, large, 7, 1},     // one column
    };
    const int count = 400;
    for (const auto& c : cases)
        for (int top = 0; top < 20 * c.Before.Pitch; top += 7) {
            const int card = c.Before.FirstVisibleCard(top, c.BeforeColumns, count);
            const int after =
                c.After.ScrollTopKeeping(card, c.AfterColumns, c.Before, top, c.BeforeColumns);
            const int row = card / c.AfterColumns;
            EXPECT_EQ(c.After.FirstVisibleCard(after, c.AfterColumns, count), row * c.AfterColumns)
                << "top " << top << " card " << card << " columns " << c.AfterColumns;
        }
    // A view scrolled 95 pixels into row 9 of five columns is 95 pixels into row 15 of three.
    EXPECT_EQ(Hundred.ScrollTopKeeping(45, 3, Hundred, 1050, 5), 10 + 15 * 105 + 95);
    // Smaller cells: the part above the view shrinks with them.
    EXPECT_EQ(small.ScrollTopKeeping(3, 7, large, 10 + 175 + 90, 3), 10 + 90 * 75 / 170);
}

} // namespace
