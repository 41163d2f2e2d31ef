/*
 * Tests the composer's rules that need no window: stacking ranks, whether objects lie inside the
 * photo, and which controls the options dialog enables. They are plain functions on numbers,
 * rectangles and enum values, so no fixture or event handling is involved. Ranks are held as a
 * vector indexed by object, which must stay a permutation of 0 to n - 1 with 0 at the bottom.
 */
#include "composer/TObjectsInside.h"
#include "composer/TOptionsRules.h"
#include "composer/TStackingOrder.h"

#include <gtest/gtest.h>

namespace {

TEST(StackingOrder, DeleteTheMiddleThenBringTheBottomToFront) {
    // Removing the middle entry leaves 0 and 2, and ranks above the deleted one drop by one, which
    // gives 0 and 1.
    std::vector<int> ranks = TStackingOrder::AfterDelete({0, 1, 2}, 1);
    EXPECT_EQ(ranks, (std::vector<int>{0, 1}));
    TStackingOrder::ToFront(ranks, 0);
    EXPECT_EQ(ranks, (std::vector<int>{1, 0}));
}

TEST(StackingOrder, SendTheTopToBackRaisesTheOthers) {
    std::vector<int> ranks{2, 0, 1};
    // Index 0 holds the top rank 2 and gets 0; the ranks that were below it, 0 and 1, rise to 1
    // and 2.
    TStackingOrder::ToBack(ranks, 0);
    EXPECT_EQ(ranks, (std::vector<int>{0, 1, 2}));
}

TEST(StackingOrder, EveryOperationKeepsAPermutation) {
    std::vector<int> ranks{3, 1, 4, 0, 2};
    for (int round = 0; round < 20; ++round) {
        // With five ranks the index runs 0, 2, 4, 1, 3 and repeats. As five is odd, the second
        // pass meets each index with the other operation, so ten rounds cover both operations on
        // every object.
        const int index = (round * 7) % static_cast<int>(ranks.size());
        if (round % 2)
            TStackingOrder::ToFront(ranks, index);
        else
            TStackingOrder::ToBack(ranks, index);
        ASSERT_TRUE(TStackingOrder::IsPermutation(ranks)) << "round " << round;
    }
    ranks = TStackingOrder::AfterDelete(ranks, 2);
    EXPECT_TRUE(TStackingOrder::IsPermutation(ranks));
    EXPECT_FALSE(TStackingOrder::IsPermutation({0, 2}));
}

TEST(ObjectsInside, EdgesCountAsInside) {
    const QRect photo(100, 50, 400, 300);
    EXPECT_TRUE(TObjectsInside::Inside(QRect(100, 50, 400, 300), photo));
    EXPECT_FALSE(TObjectsInside::Inside(QRect(99, 50, 10, 10), photo));
    // The photo covers x from 100 to 499. This rectangle covers 491 to 500, one pixel too far; the
    // next one ends at y = 350, while the photo ends at 349.
    EXPECT_FALSE(TObjectsInside::Inside(QRect(491, 50, 10, 10), photo));
    EXPECT_FALSE(TObjectsInside::Inside(QRect(100, 341, 10, 10), photo));
    // An empty list has nothing outside, so a window without objects raises no warning.
    EXPECT_FALSE(TObjectsInside::AnyOutside({}, photo));
    EXPECT_TRUE(TObjectsInside::AnyOutside({QRect(150, 60, 10, 10), QRect(0, 0, 5, 5)}, photo));
}

struct TRulesCase {
    const char* Name;
    TBalloonType Type;
    const char* Directions; // by TBalloonFocus: '1' enabled
    bool Rotate;
};

class OptionsRules : public testing::TestWithParam<TRulesCase> {};

TEST_P(OptionsRules, BalloonControls) {
    const TRulesCase& c = GetParam();
    const TOptionsRules::TControls controls =
        TOptionsRules::Enabled(TOptionsRules::okBalloon, c.Type, true);
    // Turns the flags into text in the order of TBalloonFocus, so a mismatch shows the whole
    // pattern at once. For btThink, "110100101" means no tail or one of the four corners.
    QString directions;
    for (bool enabled : controls.Directions)
        directions += enabled ? QLatin1Char('1') : QLatin1Char('0');
    EXPECT_EQ(directions, QLatin1String(c.Directions));
    EXPECT_TRUE(controls.Memo && controls.Slider && controls.Font && controls.Color &&
                controls.Line);
    EXPECT_EQ(controls.Rotate, c.Rotate);
    // These four controls stay off for any balloon type; the picture test below expects Border,
    // Scale and Transp to be on.
    EXPECT_FALSE(controls.Border || controls.Scale || controls.Transp || controls.Transparent);
}

// Order: none, top-left, top, top-right, left, right, bottom-left, bottom, bottom-right.
INSTANTIATE_TEST_SUITE_P(Types, OptionsRules,
                         testing::Values(TRulesCase{"talk", btTalk, "111111111", false},
                                         TRulesCase{"think", btThink, "110100101", false},
                                         TRulesCase{"stress", btScreem, "000000000", false},
                                         TRulesCase{"text", btText, "000000000", true}),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST(OptionsRules, TalkWithoutBorderHasNoSideTails) {
    // The third argument is the border. With it on, btTalk allows all nine directions; without it
    // the four sides are disabled, while the corner checked here and "none" remain.
    const auto controls = TOptionsRules::Enabled(TOptionsRules::okBalloon, btTalk, false);
    EXPECT_FALSE(controls.Directions[bfTop] || controls.Directions[bfLeft] ||
                 controls.Directions[bfRight] || controls.Directions[bfBottom]);
    EXPECT_TRUE(controls.Directions[bfTopLeft] && controls.Directions[bfNone]);
}

TEST(OptionsRules, PicturesAndNothing) {
    const auto picture = TOptionsRules::Enabled(TOptionsRules::okPicture);
    EXPECT_TRUE(picture.Scale && picture.Rotate && picture.Line && picture.Border &&
                picture.Transp);
    EXPECT_FALSE(picture.Memo || picture.Slider || picture.Color || picture.Font);
    const auto none = TOptionsRules::Enabled(TOptionsRules::okNone);
    // With nothing selected even the "none" direction is disabled, though a bordered btTalk or
    // btThink balloon offers it.
    EXPECT_FALSE(none.Memo || none.Line || none.Rotate || none.Directions[bfNone]);
}

} // namespace
