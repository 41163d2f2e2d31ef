/*
 * Checks how a slide's size is worked out and how a photo file is shrunk to it. The size tests
 * call SlideSize directly with tables of numbers. The file tests encode a real JPEG into a
 * temporary folder, pass its path to ShrinkPhotoForSlide and look at the result, at the path it
 * may have rewritten and at the file on disk.
 */
#include "mainwindow/SlideShowFormat.h"
#include "codecs/EImageError.h"
#include "codecs/TImageFile.h"
#include "codecs/TJpegEncoder.h"
#include "support/TTempFolder.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct TSlideCase {
    const char* Name;
    QSize Photo;
    int MaxWidth, MaxHeight;
    QSize Expected;
};

class TSlideSizeTest : public testing::TestWithParam<TSlideCase> {};

TEST_P(TSlideSizeTest, ShrinksByOnePercentSteps) {
    const TSlideCase c = GetParam();
    EXPECT_EQ(SlideSize(c.Photo, c.MaxWidth, c.MaxHeight), c.Expected);
}

// The expected sizes come from repeated factors of 0.99, cut to whole pixels at the end. For
// 1024x768, 24 steps still give a width of about 804, and 25 give about 796.5 by 597.4, so
// 796x597. Rounding at each step would give other numbers. A photo that already fits is not
// enlarged, and a side that would fall below one pixel stays at 1.
INSTANTIATE_TEST_SUITE_P(
    Slides, TSlideSizeTest,
    testing::Values(TSlideCase{"photo_1024x768", {1024, 768}, 800, 600, {796, 597}},
                    TSlideCase{"photo_3000x2000", {3000, 2000}, 800, 600, {796, 530}},
                    TSlideCase{"fits_already", {640, 480}, 800, 600, {640, 480}},
                    TSlideCase{"exactly_the_bound", {800, 600}, 800, 600, {800, 600}},
                    TSlideCase{"thin_photo_keeps_one_pixel", {3000, 1}, 800, 600, {796, 1}},
                    TSlideCase{"one_by_one_bound", {1000, 1000}, 1, 1, {1, 1}}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(SlideSize, BoundBelowOneIsRefusedInsteadOfLoopingForever) {
    // The first pair fixes the element type, which the braced ones after it take over.
    for (const auto& [w, h] : {std::pair{0, 600}, {800, 0}, {-1, 600}, {800, -5}})
        EXPECT_THROW(SlideSize({1024, 768}, w, h), std::invalid_argument) << w << "x" << h;
}

class TShrinkPhotoForSlideTest : public testing::Test {
protected:
    TTempFolder FTemp;

    QString Photo(const QString& name, QSize size) {
        QImage image(size, QImage::Format_BGR888);
        image.fill(QColor(20, 120, 220));
        TJpegEncoder::EncodeToFile(image, FTemp.File(name));
        return FTemp.File(name);
    }
};

TEST_F(TShrinkPhotoForSlideTest, LargePhotoBecomesTmpJpgOfTheSlideSize) {
    QString path = Photo("big.jpg", {1024, 768});
    // Writing a file into it makes the tmp folder exist before the call.
    FTemp.Write("tmp/keep", "");
    EXPECT_TRUE(ShrinkPhotoForSlide(path, 800, 600, FTemp.File("tmp")));
    EXPECT_EQ(path, FTemp.File("tmp/tmp.JPG"));
    EXPECT_EQ(TImageFile::ReadSize(path), QSize(796, 597));
}

TEST_F(TShrinkPhotoForSlideTest, PhotoThatFitsKeepsItsPath) {
    const QString original = Photo("small.jpg", {640, 480});
    QString path = original;
    // The target folder is the one checked for tmp.JPG below, so an unneeded copy would be
    // noticed.
    EXPECT_FALSE(ShrinkPhotoForSlide(path, 800, 600, FTemp.Path()));
    EXPECT_EQ(path, original);
    EXPECT_FALSE(QFile::exists(FTemp.File("tmp.JPG")));
}

TEST_F(TShrinkPhotoForSlideTest, UnreadablePhotoIsAnImageError) {
    QString path = FTemp.Write("broken.jpg", "not a jpeg");
    EXPECT_THROW(ShrinkPhotoForSlide(path, 800, 600, FTemp.Path()), EImageError);
}

} // namespace
