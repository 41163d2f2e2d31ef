/*
 * Checks the arithmetic of resizing and moving objects on plain rectangles and points. For
 * resizing, a THandleDrag gets a handle number, the rectangle and the distances between its corner
 * handles; Move takes the pointer's offset from the start of the drag and tells whether the band
 * changed, and Released gives the rectangle to apply. For moving, TObjectPlacement::Dragged works
 * out the new position in one call and keeps it inside the panel.
 */
#include "balloons/THandleDrag.h"
#include "balloons/TObjectPlacement.h"
#include "balloons/TSelectionHandles.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectionHandles, PositionsAroundA200By100ObjectAt50_40) {
    const QRect target(50, 40, 200, 100);
    // Handles run clockwise from the top left. Near edges lose 7 and far edges 2: 50 - 7 = 43, 50
    // + 200 - 2 = 248. The middles lie 1 before the centre across (150 - 1) and 2 before it down
    // (90 - 2).
    const QPoint expected[8] = {{43, 33},   {149, 33},  {248, 33}, {248, 88},
                                {248, 138}, {149, 138}, {43, 138}, {43, 88}};
    for (int handle = 1; handle <= 8; ++handle)
        EXPECT_EQ(TSelectionHandles::Position(handle, target), expected[handle - 1])
            << "handle " << handle;
    EXPECT_EQ(TSelectionHandles::Cursor(1), Qt::SizeFDiagCursor);
    EXPECT_EQ(TSelectionHandles::Cursor(3), Qt::SizeBDiagCursor);
    EXPECT_EQ(TSelectionHandles::Cursor(6), Qt::SizeVerCursor);
    EXPECT_EQ(TSelectionHandles::Cursor(8), Qt::SizeHorCursor);
}

// The spans a frame measures from its handles when a drag begins.
QSize SpansOf(const QRect& target) {
    // Both spans come out 5 larger than the object: 248 - 43 = 205 and 138 - 33 = 105 for 200 x
    // 100.
    return QSize(
        TSelectionHandles::Position(3, target).x() - TSelectionHandles::Position(1, target).x(),
        TSelectionHandles::Position(5, target).y() - TSelectionHandles::Position(3, target).y());
}

struct TDragCase {
    const char* Name;
    int Handle;
    QPoint Delta;
    QRect Released;
};

class HandleDrag : public testing::TestWithParam<TDragCase> {};

TEST_P(HandleDrag, BandOnRelease) {
    const TDragCase& c = GetParam();
    const QRect target(50, 40, 200, 100);
    THandleDrag drag(c.Handle, target, SpansOf(target));
    EXPECT_TRUE(drag.Move(c.Delta));
    EXPECT_EQ(drag.Released(), c.Released);
}

// On a corner the height follows the width, not the pointer: 240 * 105 / 205 = 122.9, cut to 122.
// A left handle moves the left edge with the pointer even when the minimum width of 10 applies, so
// 50 + 260 = 310 stays.
const TDragCase DragCases[] = {
    {"right_wider", 4, {30, 7}, QRect(50, 40, 230, 100)},
    {"left_narrower_moves", 8, {20, 0}, QRect(70, 40, 180, 100)},
    {"bottom_taller", 6, {5, 25}, QRect(50, 40, 200, 125)},
    {"top_higher_moves", 2, {0, -15}, QRect(50, 25, 200, 115)},
    // Up past the top edge: the band turns inside out, the object gets the minimum.
    {"bottom_past_top", 6, {0, -150}, QRect(50, 40, 200, 10)},
    {"left_past_right", 8, {260, 0}, QRect(310, 40, 10, 100)},
    // Corners keep the proportion of the spans, 105 : 205.
    {"bottom_right_corner", 5, {40, 0}, QRect(50, 40, 240, 122)},
    {"top_left_corner", 1, {-20, -20}, QRect(30, 20, 220, 112)},
    {"corner_shrunk_to_minimum", 5, {-198, 0}, QRect(50, 40, 10, 10)},
};

INSTANTIATE_TEST_SUITE_P(Cases, HandleDrag, testing::ValuesIn(DragCases),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST(HandleDragging, NoMoveNoChange) {
    const QRect target(50, 40, 200, 100);
    THandleDrag drag(4, target, SpansOf(target));
    EXPECT_FALSE(drag.Move(QPoint(0, 0)));
    EXPECT_EQ(drag.Released(), target);
    // Along the other axis a side handle changes nothing either.
    EXPECT_FALSE(drag.Move(QPoint(0, 40)));
    EXPECT_TRUE(drag.Move(QPoint(1, 40)));
    // The x offset equals that of the move before, so the answer is false: Move compares with the
    // previous band, not with the rectangle at the start.
    EXPECT_FALSE(drag.Move(QPoint(1, 0)));
}

TEST(HandleDragging, CornerProportionFollowsTheLatestWidth) {
    const QRect target(0, 0, 95, 45); // spans 100 x 50
    THandleDrag drag(5, target, SpansOf(target));
    drag.Move(QPoint(105, 0)); // width 200
    EXPECT_EQ(drag.Band().Height, 100);
    drag.Move(QPoint(5, 0)); // width 100, not the width of the move before
    EXPECT_EQ(drag.Band().Height, 50);
}

struct TPlaceCase {
    const char* Name;
    QPoint From;
    QSize Size;
    QPoint Pressed, Pointer;
    QPoint Expected;
};

class DragPlacement : public testing::TestWithParam<TPlaceCase> {};

TEST_P(DragPlacement, InsideThePanel) {
    const TPlaceCase& c = GetParam();
    // The start moves by pointer minus press, 100 + 40 - 10 = 130, and is then held between 0 and
    // panel minus object, 600 - 200 = 400. For the 700 wide object that upper limit is -100, so
    // the 0 has to win.
    EXPECT_EQ(TObjectPlacement::Dragged(c.From, c.Size, c.Pressed, c.Pointer, QSize(600, 400)),
              c.Expected);
}

const TPlaceCase PlaceCases[] = {
    {"moves_with_pointer", {100, 100}, {200, 100}, {10, 10}, {40, 25}, {130, 115}},
    {"left_edge", {100, 100}, {200, 100}, {10, 10}, {-500, 10}, {0, 100}},
    {"right_edge", {100, 100}, {200, 100}, {10, 10}, {900, 10}, {400, 100}},
    {"bottom_edge", {100, 100}, {200, 100}, {10, 10}, {10, 900}, {100, 300}},
    {"top_edge", {100, 100}, {200, 100}, {10, 10}, {10, -900}, {100, 0}},
    // Wider than the panel: the left edge stays reachable.
    {"wider_than_panel", {0, 0}, {700, 100}, {10, 10}, {60, 10}, {0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DragPlacement, testing::ValuesIn(PlaceCases),
                         [](const auto& c) { return std::string(c.param.Name); });

} // namespace
