#include "common/PictureFitting.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureFitting, FitPictureInBox) {
    struct TCase {
        QSize Picture;
        int BoxWidth;
        int BoxHeight;
        QSize Expected;
    };
    const TCase cases[] = {
        {{400, 200}, 100, 100, {100, 50}},
        {{400, 200}, 300, 100, {200, 100}},
        {{200, 200}, 100, 100, {100, 100}}, // equal ratios: first branch
        {{100, 100}, 201, 100, {100, 100}},
        // ties go to the even neighbour: 5 x 0.5 = 2.5 -> 2, 7 x 0.5 = 3.5 -> 4
        {{5, 2}, 10, 1, {2, 1}},
        {{7, 2}, 10, 1, {4, 1}},
        {{2, 5}, 1, 10, {1, 2}},
        {{2, 7}, 1, 10, {1, 4}},
        {{3, 1}, 10, 2, {6, 2}},
        {{0, 100}, 100, 100, {0, 0}}, // no picture: no division by zero
        {{100, -1}, 100, 100, {0, 0}},
        {{100, 50}, 0, 0, {0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Picture.width() << "x" << c.Picture.height() << " in "
                                        << c.BoxWidth << "x" << c.BoxHeight);
        EXPECT_EQ(FitPictureInBox(c.Picture, c.BoxWidth, c.BoxHeight), c.Expected);
    }
}

TEST(PictureFitting, LimitPictureSize) {
    struct TCase {
        QSize Picture;
        int Width;
        int Height;
    };
    const TCase cases[] = {
        {{1600, 1200}, 1600, 1200}, // exactly 1,920,000: unchanged
        {{2000, 1000}, 1940, 970},  // 3 steps
        {{2048, 1536}, 1598, 1196}, // 24 steps
        {{1000, 1921}, 990, 1901},  // 1000 x 0.99 is 990 (a float 0.99 gives 989)
        {{4000, 3000}, 1590, 1185},
        {{1, 3'000'000}, 0, 2'970'000}, // a side truncated to 0 ends the loop
        {{0, 5'000'000}, 0, 0},
        {{-3000, -3000}, 0, 0}, // negative pair would multiply to a large positive count
        {{}, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Picture.width() << "x" << c.Picture.height());
        const TLimitedSize limited = LimitPictureSize(c.Picture);
        EXPECT_EQ(limited.Width, c.Width);
        EXPECT_EQ(limited.Height, c.Height);
        EXPECT_EQ(limited.Pixels, static_cast<long long>(c.Width) * c.Height);
        EXPECT_LE(limited.Pixels, 1'920'000);
    }
}

} // namespace
