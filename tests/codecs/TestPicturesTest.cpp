#include "support/TestPictures.h"
#include "codecs/TJpegEncoder.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(TestPictures, PhotoLikeIsDeterministicVariedAndCompressesLikeAPhoto) {
    const QImage a = TestPictures::PhotoLike(400, 300, 1);
    EXPECT_EQ(a, TestPictures::PhotoLike(400, 300, 1));
    EXPECT_NE(a, TestPictures::PhotoLike(400, 300, 2));
    std::set<QRgb> colours;
    for (int y = 0; y < a.height(); y += 3)
        for (int x = 0; x < a.width(); x += 3)
            colours.insert(a.pixel(x, y));
    EXPECT_GT(colours.size(), 2000u) << "not flat";
    // A camera photo at quality 90 takes roughly 1-5 bits a pixel; noise takes far more,
    // flat colour far less.
    const double bitsPerPixel = TJpegEncoder::Encode(a, 90).size() * 8.0 / (400 * 300);
    EXPECT_GT(bitsPerPixel, 0.8);
    EXPECT_LT(bitsPerPixel, 6.0);
}

} // namespace
