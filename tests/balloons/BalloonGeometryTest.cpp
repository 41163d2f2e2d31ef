/*
 * Checks the balloon's geometry on the model alone, with no widget or painting. The model keeps
 * one rectangle for body and tail together plus a margin for the tail on each side, and its
 * setters resize that rectangle around a body that stays put. From the model come the tail's
 * triangle, the outlines, the bubbles and the room for text. A new model is 220 x 100 with a right
 * tail of 20, so the order of the setter calls decides what size is left for the body. Most checks
 * are tables of cases run by one parameterized test.
 */
#include "balloons/TBalloonModel.h"
#include "balloons/TBalloonShapes.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// --- What the setters do to the control's rectangle ----------------------------------------

struct TSetterCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* Name;
    // Applied to a newly built model, so a case starts from the 220 x 100 with its right tail.
    std::function<void(TBalloonModel&)> Change;
    // The whole control; taking off the four tail margins below gives the body.
    QRect Bounds;
    double TailLeft, TailRight, TailTop, TailBottom;
};

class SetterGeometry : public testing::TestWithParam<TSetterCase> {};

TEST_P(SetterGeometry, BodyStaysControlFollows) {
    const TSetterCase& c = GetParam();
    TBalloonModel model;
    c.Change(model);
    // Exact comparison works for the margins too, although they are doubles, because the model
    // keeps whole numbers: 33.7 is stored as 33.
    EXPECT_EQ(model.Bounds(), c.Bounds);
    EXPECT_EQ(model.TailLeft(), c.TailLeft);
    EXPECT_EQ(model.TailRight(), c.TailRight);
    EXPECT_EQ(model.TailTop(), c.TailTop);
    EXPECT_EQ(model.TailBottom(), c.TailBottom);
}

const TSetterCase SetterCases[] = {
    {"new_balloon", [](TBalloonModel&) {}, QRect(0, 0, 220, 100), 0, 20, 0, 0},
    {"bottom_tail", [](TBalloonModel& m) { m.SetBalloonFocus(bfBottom); }, QRect(0, 0, 200, 120), 0,
     0, 0, 20},
    {"top_left_tail_grows_up_and_left", [](TBalloonModel& m) { m.SetBalloonFocus(bfTopLeft); },
     QRect(-20, -20, 220, 120), 20, 0, 20, 0},
    // The body stays at (0, 0) 200 x 100; the control moves 20 right and 20 down.
    {"top_left_to_bottom_right",
     [](TBalloonModel& m) {
         m.SetBalloonFocus(bfTopLeft);
         m.SetBalloonFocus(bfBottomRight);
     },
     QRect(0, 0, 220, 120), 0, 20, 0, 20},
    {"focus_size_truncated", [](TBalloonModel& m) { m.SetBalloonFocusSize(33.7); },
     QRect(0, 0, 233, 100), 0, 33, 0, 0},
    {"stress_loses_its_tail", [](TBalloonModel& m) { m.SetBalloonType(btScreem); },
     QRect(0, 0, 200, 100), 0, 0, 0, 0},
    // The tail stays on the right, but with size 0.
    {"text_object_focus_size_0", [](TBalloonModel& m) { m.SetBalloonType(btText); },
     QRect(0, 0, 200, 100), 0, 0, 0, 0},
    {"focus_visible_true_still_removes_tail",
     [](TBalloonModel& m) {
         // What remains is the bare body at (0, 0): the last call leaves no 20 at the top,
         // although bfTop was chosen just before it.
         m.SetBalloonFocusVisible(false);
         m.SetBalloonFocus(bfTop);
         m.SetBalloonFocusVisible(true);
     },
     QRect(0, 0, 200, 100), 0, 0, 0, 0},
    {"border_off", [](TBalloonModel& m) { m.SetBorderVisible(false); }, QRect(1, 1, 218, 98), 0, 20,
     0, 0},
    {"border_off_and_on",
     [](TBalloonModel& m) {
         // Without its border the control loses one pixel on each side: 220 x 100 at (0, 0)
         // becomes 218 x 98 at (1, 1). Switching it on again gives them back.
         m.SetBorderVisible(false);
         m.SetBorderVisible(true);
     },
     QRect(0, 0, 220, 100), 0, 20, 0, 0},
    // A tail larger than the body: the control grows by the whole tail all the same.
    {"tail_larger_than_body",
     [](TBalloonModel& m) {
         // With the tail gone first, the 30 x 20 set next is all body. The size of 50 has no
         // effect until a tail is chosen; then x goes from 10 to -40, the width to 30 + 50 = 80
         // and the height to 20 + 50 = 70, while y stays.
         m.SetBalloonFocus(bfNone);
         m.SetBounds(QRect(10, 10, 30, 20));
         m.SetBalloonFocusSize(50);
         m.SetBalloonFocus(bfBottomLeft);
     },
     QRect(-40, 10, 80, 70), 50, 0, 0, 50},
};

INSTANTIATE_TEST_SUITE_P(Cases, SetterGeometry, testing::ValuesIn(SetterCases),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST(BalloonModel, FocusSizeIsStoredTruncated) {
    TBalloonModel model;
    // The result tells that the stored value changed.
    EXPECT_TRUE(model.SetBalloonFocusSize(33.7));
    EXPECT_EQ(model.BalloonFocusSize(), 33.0);
}

// The photo window sizes a new balloon 200 x 100 while it still carries the constructor's
// right tail, so switching the focus first takes 20 off its width.
struct TAddCase {
    TBalloonType Type;
    TBalloonFocus Focus;
    // The whole control with its new tail, not the body.
    QSize Size;
};

class AddedBalloonSize : public testing::TestWithParam<TAddCase> {};

TEST_P(AddedBalloonSize, BodyIs180By100) {
    const TAddCase& c = GetParam();
    TBalloonModel model;
    // Set while the right tail is still there, so the body gets 200 - 20 = 180. A bottom tail then
    // adds 20 to the height (180 x 120), a bottom right one 20 to both (200 x 120). None of the
    // cases has a tail on the left or on top, so the corner stays at (200, 150).
    model.SetBounds(QRect(200, 150, 200, 100));
    model.SetBalloonType(c.Type);
    model.SetBalloonFocus(c.Focus);
    EXPECT_EQ(model.Bounds(), QRect(QPoint(200, 150), c.Size));
}

INSTANTIATE_TEST_SUITE_P(Types, AddedBalloonSize,
                         testing::Values(TAddCase{btTalk, bfBottom, QSize(180, 120)},
                                         TAddCase{btThink, bfBottomRight, QSize(200, 120)},
                                         TAddCase{btScreem, bfNone, QSize(180, 100)},
                                         TAddCase{btText, bfNone, QSize(180, 100)}));

TEST(BalloonModel, QuarterTurnsExchangeWidthAndHeight) {
    TBalloonModel model;
    // Without a tail the rectangle is all body, so the turns alone account for the changes.
    model.SetBalloonType(btText);
    model.SetBalloonFocus(bfNone);
    model.SetBounds(QRect(5, 5, 200, 100));
    model.SetRotateType(rt90);
    EXPECT_EQ(model.Bounds(), QRect(5, 5, 100, 200));
    // From one quarter turn to the other the sides are not exchanged again; only a step between
    // upright and sideways swaps them. The top left corner stays where it is.
    model.SetRotateType(rt270);
    EXPECT_EQ(model.Bounds(), QRect(5, 5, 100, 200));
    model.SetRotateType(rt180);
    EXPECT_EQ(model.Bounds(), QRect(5, 5, 200, 100));
    model.SetRotateType(rt90);
    model.SetRotateType(rtNone);
    EXPECT_EQ(model.Bounds(), QRect(5, 5, 200, 100));
}

TEST(BalloonModel, FillFollowsColourAndTransparency) {
    TBalloonModel model;
    EXPECT_TRUE(model.Transparent());
    EXPECT_FALSE(model.ColorSet());
    // White is the colour already: no change, no fill.
    EXPECT_FALSE(model.SetBalloonColor(Qt::white));
    EXPECT_FALSE(model.ColorSet());
    EXPECT_TRUE(model.SetBalloonColor(Qt::yellow));
    EXPECT_TRUE(model.ColorSet());
    // Transparency takes the fill away, and switching it off brings a fill back without the colour
    // being set again.
    model.SetTransparent(true);
    EXPECT_FALSE(model.ColorSet());
    model.SetTransparent(false);
    EXPECT_TRUE(model.ColorSet());
    // The line colour counts as chosen even when it is the same.
    EXPECT_FALSE(model.SetLineColor(Qt::black));
    EXPECT_TRUE(model.LineColorSet());
}

// --- Tail triangle ------------------------------------------------------------------------

struct TTailCase {
    const char* Name;
    TBalloonFocus Focus;
    int LineWidth;
    // 1.0 is the size on screen; 2.0 stands for drawing at twice that.
    double ScalePerc;
    // The two ends of the base, then the tip, in the control's coordinates.
    TTailTriangle Expected;
};

class TailTriangle : public testing::TestWithParam<TTailCase> {};

TEST_P(TailTriangle, PointsForTheFocus) {
    const TTailCase& c = GetParam();
    TBalloonModel model; // 200 x 100 body, focus size 20, corner degree 60
    model.SetBalloonFocus(c.Focus);
    model.SetLineWidth(c.LineWidth);
    model.SetScalePerc(c.ScalePerc);
    // The height passed is that of the whole control, so 120 with a tail above or below and 100
    // otherwise.
    EXPECT_EQ(model.TailTriangle(model.Height()), c.Expected);
}

// The tip lies on the control's edge or corner, the base near the body's edge. For the bottom tail
// the body ends at 100, the base is at y = 98 and the tip at 120. Bases at the top and left are
// one pixel shorter at either end than their opposites: 91 to 109 against 90 to 110. The scaled
// case runs from 148 to 169, 21 wide instead of 20.
const TTailCase TailCases[] = {
    {"top_left", bfTopLeft, 1, 1.0, {{49, 20}, {68, 20}, {0, 0}}},
    {"top", bfTop, 1, 1.0, {{91, 20}, {109, 20}, {100, 0}}},
    {"top_right", bfTopRight, 1, 1.0, {{171, 20}, {152, 20}, {220, 0}}},
    {"left", bfLeft, 1, 1.0, {{20, 41}, {20, 59}, {0, 50}}},
    {"right", bfRight, 1, 1.0, {{198, 40}, {198, 60}, {220, 50}}},
    {"bottom_left", bfBottomLeft, 1, 1.0, {{51, 98}, {71, 98}, {0, 120}}},
    {"bottom", bfBottom, 1, 1.0, {{90, 98}, {110, 98}, {100, 120}}},
    {"bottom_right", bfBottomRight, 1, 1.0, {{170, 98}, {150, 98}, {220, 120}}},
    // Drawn enlarged, the base is one pixel wider than at the same line width on screen.
    {"bottom_right_scaled", bfBottomRight, 2, 2.0, {{169, 98}, {148, 98}, {220, 120}}},
    {"bottom_right_width_2", bfBottomRight, 2, 1.0, {{170, 98}, {150, 98}, {220, 120}}},
    {"none", bfNone, 1, 1.0, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TailTriangle, testing::ValuesIn(TailCases),
                         [](const auto& c) { return std::string(c.param.Name); });

// --- Shapes -------------------------------------------------------------------------------

TBalloonModel Think(TBalloonFocus focus) {
    // The constructor's right tail is dropped before the wanted one goes on, leaving a 200 x 100
    // body plus that tail's margins.
    TBalloonModel model;
    model.SetBalloonType(btThink);
    model.SetBalloonFocus(bfNone);
    model.SetBalloonFocus(focus);
    return model;
}

TEST(BalloonShapes, ThinkBubblesOfTheBottomRightExample) {
    const TBalloonModel model = Think(bfBottomRight); // 220 x 120
    ASSERT_EQ(model.Bounds().size(), QSize(220, 120));
    const QRect r(0, 0, 220, 120);
    EXPECT_EQ(TBalloonShapes::ThinkBody(model, r), (TBox{0, 0, 200, 100}));
    const auto bubbles = TBalloonShapes::ThinkBubbles(model, r);
    // The outer bubble ends in the control's corner. The inner one, 30 x 33, touches it at (205,
    // 98) and reaches into the body's box, which ends at (200, 100).
    EXPECT_EQ(bubbles[0], (TBox{205, 98, 220, 120}));
    EXPECT_EQ(bubbles[1], (TBox{175, 65, 205, 98}));
    EXPECT_TRUE(TBalloonShapes::HasBubbles(bfBottomRight));
    EXPECT_FALSE(TBalloonShapes::HasBubbles(bfBottom));
    EXPECT_FALSE(TBalloonShapes::HasBubbles(bfNone));
}

TEST(BalloonShapes, DrawingRectangleShiftsEveryPart) {
    const TBalloonModel model = Think(bfBottomRight);
    const auto bubbles = TBalloonShapes::ThinkBubbles(model, QRect(30, 40, 220, 120));
    // The earlier bubble moved by (30, 40): 205 + 30 = 235, 98 + 40 = 138, 220 + 30 = 250, 120 +
    // 40 = 160.
    EXPECT_EQ(bubbles[0], (TBox{235, 138, 250, 160}));
    TBalloonModel talk;
    talk.SetBalloonFocus(bfBottom);
    // The talk body's box ends on its last pixel, 10 + 200 - 1 = 209, whereas the think body's box
    // ends one past it, at 200 for a width of 200.
    EXPECT_EQ(TBalloonShapes::TalkBody(talk, QRect(10, 20, 200, 120)), (TBox{10, 20, 209, 119}));
    EXPECT_EQ(TBalloonShapes::TalkTail(talk, QRect(10, 20, 200, 120)).Tip, QPoint(110, 140));
}

TEST(BalloonShapes, StressOutlineHas25PointsClosed) {
    TBalloonModel model;
    model.SetBalloonType(btScreem); // 200 x 100, notches 20 deep
    const QPolygon p = TBalloonShapes::StressOutline(model, QRect(0, 0, 200, 100));
    // Stops here on a wrong count, since the points below are read by index.
    ASSERT_EQ(p.size(), 25);
    EXPECT_EQ(p.first(), p.last());
    // Points on the edges lie at thirds, cut to whole numbers: 33 and 66 of the height, 133 of the
    // width. The notches lie 20 inside the edge at quarters of the height: (20, 25) on the left,
    // (180, 75) on the right.
    EXPECT_EQ(p[0], QPoint(0, 33));
    EXPECT_EQ(p[1], QPoint(20, 25));
    EXPECT_EQ(p[6], QPoint(133, 0));
    EXPECT_EQ(p[13], QPoint(180, 75));
    EXPECT_EQ(p[14], QPoint(200, 100));
    EXPECT_EQ(p[22], QPoint(0, 66));
    // A polygon's bounding rectangle counts both end points, so 0 to 200 is 201 wide.
    EXPECT_TRUE(p.boundingRect() == QRect(0, 0, 201, 101));
}

TEST(BalloonShapes, TailGapSpansTheBaseOnTheOutline) {
    TBalloonModel model;
    model.SetBalloonFocus(bfBottom);
    const TTailTriangle tail = model.TailTriangle(120);
    // The base runs from x = 90 to 110, which is 21 pixels counting both ends. The gap is two rows
    // deep, 97 and 98, to take in the outline at the base.
    EXPECT_EQ(TBalloonShapes::TailGap(bfBottom, tail), QRect(90, 97, 21, 2));
    model.SetBalloonFocus(bfRight);
    // The same gap turned on its side: columns 197 and 198, rows 40 to 60. The height passed is
    // 100 now, as the bottom tail is gone.
    EXPECT_EQ(TBalloonShapes::TailGap(bfRight, model.TailTriangle(100)), QRect(197, 40, 2, 21));
}

struct TTextBoxCase {
    const char* Name;
    TBalloonType Type;
    TBalloonFocus Focus;
    TRotateType Rotate;
    QSize Expected;
};

class TextBox : public testing::TestWithParam<TTextBoxCase> {};

TEST_P(TextBox, PerType) {
    const TTextBoxCase& c = GetParam();
    TBalloonModel model;
    // As for a newly added balloon, the right tail is still included here, so the body ends up 180
    // x 100.
    model.SetBounds(QRect(0, 0, 200, 100));
    model.SetBalloonType(c.Type);
    model.SetBalloonFocus(c.Focus);
    model.SetRotateType(c.Rotate);
    EXPECT_EQ(TBalloonShapes::TextBox(model), c.Expected);
}

// Measured from the 180 x 100 body, a talk balloon gives up 40 of the width and 5 of the height, a
// think balloon 60 and 20, a stress balloon 40 on both, and a text object nothing. A top tail
// costs a talk balloon another 20 in height, 75 instead of 95. For a quarter turn the box is given
// along the text, so 100 x 180 comes out as 180 x 100.
const TTextBoxCase TextBoxCases[] = {
    {"talk", btTalk, bfBottom, rtNone, QSize(140, 95)},        // 180 x 120
    {"think", btThink, bfBottomRight, rtNone, QSize(120, 80)}, // 200 x 120
    {"stress", btScreem, bfNone, rtNone, QSize(140, 60)},      // 180 x 100
    {"text", btText, bfNone, rtNone, QSize(180, 100)},         // 180 x 100
    {"text_turned", btText, bfNone, rt90, QSize(180, 100)},    // 100 x 180, exchanged
    {"talk_top_tail", btTalk, bfTop, rtNone, QSize(140, 75)},  // 180 x 120
};

INSTANTIATE_TEST_SUITE_P(Cases, TextBox, testing::ValuesIn(TextBoxCases),
                         [](const auto& c) { return std::string(c.param.Name); });

} // namespace
