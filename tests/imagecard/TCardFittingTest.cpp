/*
 * Pins down the arithmetic that decides how large a picture is shown and where. Tables of sizes go
 * through the screen fit and the panel fit, and single tests cover pictures without pixels, the
 * album icon and the thumbnail limits. The functions are static and take plain sizes, so no window
 * or image is needed. Many expected values depend on fractions being cut at each step, so a change
 * in rounding shows up here as a difference of a pixel or two.
 */
#include "imagecard/TCardFitting.h"

#include <gtest/gtest.h>

namespace {

struct TScreenCase {
    const char* Name;
    QSize Picture;
    // An empty size stands for an unknown screen. Then only the pixel limit applies, and the steps
    // start from the picture's own size.
    QSize Screen;
    QSize Expected;
};

class ScreenDisplaySize : public testing::TestWithParam<TScreenCase> {};

TEST_P(ScreenDisplaySize, FitsScreenLimitsPixelsNeverEnlarges) {
    const TScreenCase& c = GetParam();
    // The cut after each 0.98 step matters: the width runs 1280, 1254, 1228 and so on to 1040,
    // then 1019. At 1040 x 780 there are still 811,200 pixels, so one more step is taken. The
    // limit itself is allowed: the portrait row stops at 768 x 1024, exactly 786,432 pixels.
    EXPECT_EQ(TCardFitting::ScreenDisplaySize(c.Picture, c.Screen), c.Expected);
}

// 4000 x 3000 on 1280 x 1024: the screen fit gives 1280 x 960 (1,228,800 pixels), eleven
// 0.98 steps bring it to 1019 x 764 (778,516 <= 786,432).
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenDisplaySize,
    testing::Values(
        TScreenCase{"photo_4000x3000_on_1280x1024", {4000, 3000}, {1280, 1024}, {1019, 764}},
        TScreenCase{"small_photo_kept", {300, 200}, {1280, 1024}, {300, 200}},
        TScreenCase{"exactly_limit_sized_is_shrunk", {1024, 768}, {1280, 1024}, {1019, 764}},
        TScreenCase{"portrait_on_landscape_screen", {3000, 4000}, {1280, 1024}, {768, 1024}},
        TScreenCase{"no_screen_known_limits_only", {4000, 3000}, {0, 0}, {1015, 757}},
        TScreenCase{"empty_picture", {0, 0}, {1280, 1024}, {0, 0}}),
    [](const testing::TestParamInfo<TScreenCase>& param) { return std::string(param.param.Name); });

struct TPanelCase {
    const char* Name;
    QSize Picture;
    QSize Panel;
    // True is the editing mode, which never enlarges. False fills the panel, unless ShrinkOnly is
    // set.
    bool HighQuality;
    bool ShrinkOnly;
    QRect Expected;
};

class FitInPanel : public testing::TestWithParam<TPanelCase> {};

TEST_P(FitInPanel, PlacesPictureCentredInsidePanel) {
    const TPanelCase& c = GetParam();
    // A 30 x 20 thumbnail in a 100 x 100 panel grows to 100 x 66, and the 0.99 step makes it 99 x
    // 65. That leaves 1 column and 35 rows free, and the odd pixel goes to the left and the top,
    // hence (1, 18).
    EXPECT_EQ(TCardFitting::FitInPanel(c.Picture, c.Panel, c.HighQuality, c.ShrinkOnly),
              c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitInPanel,
    testing::Values(
        // Editing mode never enlarges: shown at its own size, centred.
        TPanelCase{"editing_300x200_in_600x400",
                   {300, 200},
                   {600, 400},
                   true,
                   false,
                   {150, 100, 300, 200}},
        // Thumbnail mode fills the panel, then one 0.99 step puts it strictly inside.
        TPanelCase{
            "thumbnail_landscape_eighth", {500, 375}, {100, 100}, false, false, {1, 13, 99, 74}},
        TPanelCase{
            "thumbnail_portrait_eighth", {375, 500}, {100, 100}, false, false, {13, 1, 74, 99}},
        TPanelCase{"thumbnail_small_picture_enlarged",
                   {30, 20},
                   {100, 100},
                   false,
                   false,
                   {1, 18, 99, 65}},
        TPanelCase{"editing_panel_sized_picture_shrinks_inside",
                   {600, 400},
                   {600, 400},
                   true,
                   false,
                   {3, 2, 594, 396}},
        TPanelCase{"shrink_only_small_keeps_size",
                   {300, 200},
                   {600, 400},
                   false,
                   true,
                   {150, 100, 300, 200}},
        TPanelCase{
            "shrink_only_large_is_fitted", {1200, 800}, {600, 400}, false, true, {3, 2, 594, 396}},
        // Zero or negative panels would never leave the 0.99 loop.
        TPanelCase{"zero_panel", {500, 375}, {0, 0}, false, false, {0, 0, 0, 0}},
        TPanelCase{"negative_panel", {500, 375}, {-4, 50}, true, false, {0, 25, 0, 0}},
        TPanelCase{"one_pixel_panel", {500, 375}, {1, 1}, false, false, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<TPanelCase>& param) { return std::string(param.param.Name); });

TEST(FitInPanelGuards, PictureWithoutPixelsIsNotFitted) {
    // QRect::isNull needs both width and height to be 0, so one missing side must clear the other
    // as well.
    EXPECT_TRUE(TCardFitting::FitInPanel({0, 375}, {100, 100}, false).isNull());
    EXPECT_TRUE(TCardFitting::FitInPanel({500, 0}, {100, 100}, true).isNull());
}

TEST(AlbumIconRect, KeepsAspectInsideFiftyBySeventy) {
    // Portrait keeps the height 70; landscape and square keep the width 50.
    EXPECT_EQ(TCardFitting::AlbumIconRect({300, 600}), QRect((71 - 35) / 2 + 26, 18, 35, 70));
    // The 50 x 25 icon is centred in height: (75 - 25) / 2 + 16 = 41. For the square, (75 - 50) /
    // 2 is cut to 12, which gives 28.
    EXPECT_EQ(TCardFitting::AlbumIconRect({600, 300}), QRect(36, (75 - 25) / 2 + 16, 50, 25));
    EXPECT_EQ(TCardFitting::AlbumIconRect({80, 80}), QRect(36, 28, 50, 50));
    // A picture without a size gets the full 50 x 70 slot, with no division by its sides.
    EXPECT_EQ(TCardFitting::AlbumIconRect({0, 0}), QRect(36, 18, 50, 70));
}

TEST(ThumbnailLimits, SmallAndTooLargeBoundaries) {
    EXPECT_TRUE(TCardFitting::IsSmallPicture({640, 640}));
    // The longer side decides, not the area: 641 x 200 has far fewer pixels than 640 x 640 and is
    // still not small.
    EXPECT_FALSE(TCardFitting::IsSmallPicture({641, 200}));
    // Thumbnail mode takes what the suite can decode at all: a side of at most 32,767 pixels
    // and at most 100 megapixels.
    const struct {
        QSize Picture;
        // Both limits are inclusive and apply separately. 10000 x 10000 is exactly 100 megapixels
        // and passes, while 32768 x 10 fails on its side alone. An empty picture counts as too
        // large as well.
        bool TooLarge;
    } cases[] =
        {
            {{4000, 3000}, false}, // a phone photo of today
            {{5000, 3000}, false},  {{10000, 10000}, false},
            {{32767, 3051}, false}, // 99,972,117 pixels
            {{32767, 3052}, true},  // 100,004,884 pixels
            {{10001, 10000}, true}, {{32768, 10}, true},
            {{10, 32768}, true},    {{0, 100}, true},
        };
    for (const auto& c : cases)
        EXPECT_EQ(TCardFitting::IsTooLargeForThumbnail(c.Picture), c.TooLarge)
            << c.Picture.width() << " x " << c.Picture.height();
}

} // namespace
