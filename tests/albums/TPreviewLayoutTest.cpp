/*
 * Checks the arithmetic that places a picture in a preview area and decides whether the full
 * screen button is enabled. The placement cases form a table run through one parameterised test;
 * two more tests cover areas with no room and the button. Sizes go in and a box or a flag comes
 * out, so no window is needed. The rules share a margin: a picture may use 10 pixels less than the
 * area per side, 512 of 522.
 */
#include "albums/TPreviewLayout.h"

#include <gtest/gtest.h>

namespace {

using TKind = TPreviewLayout::TKind;

struct TPlaceCase {
    // Also becomes the test's name through the function at the end of the table, so it must be
    // unique and hold letters, digits and underscores only, as gtest demands.
    const char* Name;
    QSize Picture;
    QSize Area;
    // With this off the picture keeps its own size whatever the kind, even where it is larger than
    // the area.
    bool Fit;
    TKind Kind;
    // The expected corners follow area / 2 - 3 - side / 2 with whole-number halves, never below 0.
    // For 512 in 522 that is 261 - 3 - 256 = 2, for 511 it is 261 - 3 - 255 = 3, and for 2048 it
    // would be negative, so 0. A picture of 0 x 0 gives an empty box instead.
    QRect Box;
};

class PreviewLayoutPlace : public testing::TestWithParam<TPlaceCase> {};

TEST_P(PreviewLayoutPlace, GivesTheDisplayBox) {
    const TPlaceCase& c = GetParam();
    EXPECT_EQ(TPreviewLayout::Place(c.Picture, c.Area, c.Fit, c.Kind), c.Box) << c.Name;
}

// Fitting first scales to the room along the longer side and cuts fractions: 513 x 100 becomes 512
// x 99, as 100 * 512 / 513 is 99.8. If the other side is still too long, the shrinking steps
// follow. From 1000 x 500 the ninth step gives 627 x 311, still above 300, and the tenth 595 x
// 295.
INSTANTIATE_TEST_SUITE_P(
    Table, PreviewLayoutPlace,
    testing::Values(
        // 512 / 2048 * 1024 in real numbers: 256, not 0.
        TPlaceCase{
            "wide_2048x1024", {2048, 1024}, {522, 522}, true, TKind::Album, {2, 130, 512, 256}},
        TPlaceCase{
            "tall_1024x2048", {1024, 2048}, {522, 522}, true, TKind::Album, {130, 2, 256, 512}},
        TPlaceCase{"square_is_fitted_by_its_height",
                   {1000, 1000},
                   {522, 522},
                   true,
                   TKind::Album,
                   {2, 2, 512, 512}},
        // The album preview leaves a picture alone that does not reach the area's edges...
        TPlaceCase{"album_small_keeps_its_size",
                   {400, 300},
                   {522, 522},
                   true,
                   TKind::Album,
                   {58, 108, 400, 300}},
        TPlaceCase{"album_one_short_of_the_edge",
                   {511, 100},
                   {522, 522},
                   true,
                   TKind::Album,
                   {3, 208, 511, 100}},
        TPlaceCase{"album_reaching_the_edge_is_fitted",
                   {513, 100},
                   {522, 522},
                   true,
                   TKind::Album,
                   {2, 209, 512, 99}},
        // ...the picture preview fits every picture, small ones grow.
        TPlaceCase{
            "picture_small_grows", {400, 300}, {522, 522}, true, TKind::Picture, {2, 66, 512, 384}},
        TPlaceCase{"fit_off_keeps_its_size",
                   {400, 300},
                   {522, 522},
                   false,
                   TKind::Picture,
                   {58, 108, 400, 300}},
        TPlaceCase{"fit_off_larger_than_the_area_starts_at_0",
                   {2048, 1024},
                   {522, 522},
                   false,
                   TKind::Album,
                   {0, 0, 2048, 1024}},
        // 1000 x 500 is too high for 300: both sides shrink by 5 % per step, each cut, ten
        // steps to 595 x 295.
        TPlaceCase{"wide_photo_in_a_low_area",
                   {2000, 1000},
                   {1010, 310},
                   true,
                   TKind::Album,
                   {205, 5, 595, 295}},
        TPlaceCase{"tall_photo_in_a_narrow_area",
                   {1000, 2000},
                   {310, 1010},
                   true,
                   TKind::Picture,
                   {5, 205, 295, 595}},
        TPlaceCase{"no_picture", {0, 0}, {522, 522}, true, TKind::Picture, {}}),
    [](const testing::TestParamInfo<TPlaceCase>& test) { return std::string(test.param.Name); });

// An area of 10 leaves room for 0 and one of -20 for -30. A side that is cut to whole pixels
// reaches 0 and stays there, so a loop waiting for it to drop below -30 would never end. The box
// may be a single pixel or nothing, and its corner must not become negative.
TEST(PreviewLayout, AnAreaNoLargerThanTheMarginStillEndsTheShrinking) {
    for (const QSize area : {QSize(10, 10), QSize(0, 0), QSize(4, 300), QSize(-20, -20)}) {
        const QRect box = TPreviewLayout::Place({2048, 1536}, area, true, TKind::Picture);
        EXPECT_LE(box.width(), 1) << area.width() << "x" << area.height();
        EXPECT_LE(box.height(), 1);
        EXPECT_GE(box.left(), 0);
        EXPECT_GE(box.top(), 0);
    }
}

TEST(PreviewLayout, FullScreenButtonOnlyWhileFitIsOffAndThePictureIsLarger) {
    struct TCase {
        QSize Picture;
        bool Fit;
        bool Enabled;
    };
    // Less the margin this leaves 512, so the rows with 512 and 513 sit on both sides of the
    // limit. One side over it is enough to enable the button.
    const QSize area(522, 522);
    const TCase cases[] = {
        {{400, 300}, false, false},  // smaller than the area
        {{512, 512}, false, false},  // exactly the area less the margin
        {{513, 100}, false, true},   // wider
        {{100, 513}, false, true},   // higher
        {{2048, 1024}, true, false}, // already fitted
        {{0, 0}, false, false},      // nothing shown
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TPreviewLayout::FullScreenEnabled(c.Picture, area, c.Fit), c.Enabled)
            << c.Picture.width() << "x" << c.Picture.height() << " fit " << c.Fit;
}

} // namespace
