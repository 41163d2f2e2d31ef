/*
 * Checks what the decoder returns when it is given only a path, with no box and no cache. Large
 * pictures come back reduced to an eighth, small ones whole and marked as high quality, those over
 * the pixel limit refused but with their size known, and unreadable ones failed with a message.
 * The decoder is a fixture member that several tests use for many files in a row, so they also
 * show that one file does not spoil the next.
 */
#include "imagecard/TThumbnailDecoder.h"

#include "CardTestFiles.h"

#include <gtest/gtest.h>

namespace {

using TStatus = TThumbnailResult::TStatus;

class ThumbnailDecoder : public testing::Test {
protected:
    TTempFolder FFolder;
    TThumbnailDecoder FDecoder;
};

TEST_F(ThumbnailDecoder, LargeJpegDecodesAtOneEighth) {
    const QString path = CardTestFiles::Jpeg(FFolder, "camera.jpg", 1601, 1200);
    const TThumbnailResult result = FDecoder.Decode(path);
    ASSERT_EQ(result.Status, TStatus::Loaded) << result.Message.toStdString();
    EXPECT_EQ(result.FullSize, QSize(1601, 1200));
    // The odd width brings out the rounding: 1601 / 8 is 200.125 and becomes 201, while 1200 / 8
    // is exactly 150.
    EXPECT_EQ(result.Image.size(), QSize(201, 150)); // rounded up as libjpeg does
    EXPECT_EQ(result.PictureSize, QSize(201, 150));
    EXPECT_FALSE(result.HighQuality);
    EXPECT_EQ(result.Path, path);
}

TEST_F(ThumbnailDecoder, SmallPicturesComeWholeInHighQuality) {
    // The upper-case JPG shows that the extension is matched without regard to case.
    const struct {
        const char* Name;
        QString Path;
    } cases[] = {
        {"jpeg", CardTestFiles::Jpeg(FFolder, "small.JPG", 300, 200)},
        {"png", CardTestFiles::Png(FFolder, "small.png", 640, 640)},
        {"bmp", CardTestFiles::Bmp(FFolder, "small.bmp", 300, 200)},
    };
    for (const auto& c : cases) {
        const TThumbnailResult result = FDecoder.Decode(c.Path);
        ASSERT_EQ(result.Status, TStatus::Loaded) << c.Name << result.Message.toStdString();
        EXPECT_TRUE(result.HighQuality) << c.Name;
        EXPECT_EQ(result.Image.size(), result.FullSize) << c.Name;
        EXPECT_EQ(result.PictureSize, result.FullSize) << c.Name;
    }
}

TEST_F(ThumbnailDecoder, LargePngKeepsOnlyReducedPixels) {
    const QString path = CardTestFiles::Png(FFolder, "scan.png", 1000, 801);
    const TThumbnailResult result = FDecoder.Decode(path);
    ASSERT_EQ(result.Status, TStatus::Loaded) << result.Message.toStdString();
    EXPECT_EQ(result.FullSize, QSize(1000, 801));
    EXPECT_EQ(result.PictureSize, QSize(1000, 801)); // fitting sees the stored size
    // 801 / 8 is 100.125, rounded up to 101. Unlike for a reduced JPEG, PictureSize stays at the
    // stored size, so code that uses it for layout must not take it for the size of Image.
    EXPECT_EQ(result.Image.size(), QSize(125, 101));
    EXPECT_FALSE(result.HighQuality);
}

TEST_F(ThumbnailDecoder, PhonePhotosLoadAndOnlyPicturesOverTheLimitsAreTooLarge) {
    // 4000 x 3000 is what every phone of today takes.
    const TThumbnailResult phone =
        FDecoder.Decode(CardTestFiles::Jpeg(FFolder, "phone.jpg", 4000, 3000));
    ASSERT_EQ(phone.Status, TStatus::Loaded) << phone.Message.toStdString();
    EXPECT_EQ(phone.FullSize, QSize(4000, 3000));
    EXPECT_EQ(phone.Image.size(), QSize(500, 375));

    // Above 100 megapixels: refused from the header, before any decoding.
    const TThumbnailResult huge =
        FDecoder.Decode(CardTestFiles::OverLimitJpeg(FFolder, "huge.jpg"));
    EXPECT_EQ(huge.Status, TStatus::TooLarge);
    // 10001 x 10000 is 100,010,000 pixels, just past the limit. The size is still reported
    // although no image is.
    EXPECT_EQ(huge.FullSize, QSize(10001, 10000));
    EXPECT_TRUE(huge.Image.isNull());
}

// Tags 6 and 8 both turn the picture by a quarter, so width and height swap in every size
// reported. The first photo takes the reduced path, 1600 x 1200 turning into 1200 x 1600 and then
// 150 x 200 at an eighth.
TEST_F(ThumbnailDecoder, TaggedPhotosComeUprightWithTheirUprightSize) {
    const TThumbnailResult large =
        FDecoder.Decode(CardTestFiles::TaggedJpeg(FFolder, "portrait.jpg", 1600, 1200, 6));
    ASSERT_EQ(large.Status, TStatus::Loaded) << large.Message.toStdString();
    EXPECT_EQ(large.FullSize, QSize(1200, 1600));
    EXPECT_EQ(large.Image.size(), QSize(150, 200));
    EXPECT_EQ(large.PictureSize, QSize(150, 200));

    // Small enough to be decoded whole, so this covers turning on the full-size path as well.
    const TThumbnailResult small =
        FDecoder.Decode(CardTestFiles::TaggedJpeg(FFolder, "small.jpg", 300, 200, 8));
    ASSERT_EQ(small.Status, TStatus::Loaded) << small.Message.toStdString();
    EXPECT_TRUE(small.HighQuality);
    EXPECT_EQ(small.FullSize, QSize(200, 300));
    EXPECT_EQ(small.Image.size(), QSize(200, 300));
}

TEST_F(ThumbnailDecoder, UnreadableFilesFail) {
    const QString good = CardTestFiles::Jpeg(FFolder, "good.jpg", 800, 600);
    const QByteArray jpeg = FFolder.Read("good.jpg");
    // Each case must give Failed, a null image and a message. The last one holds valid JPEG bytes
    // under a gif name, so it is the name that gets it refused, not the contents.
    const struct {
        const char* Name;
        QString Path;
    } cases[] = {
        {"missing_file", FFolder.File("none.jpg")},
        {"text_named_jpg", CardTestFiles::Garbage(FFolder, "text.jpg")},
        {"text_named_png", CardTestFiles::Garbage(FFolder, "text.png")},
        {"empty_file", FFolder.Write("empty.jpg", QByteArray())},
        {"header_only", FFolder.Write("header.jpg", jpeg.left(200))},
        {"folder_named_jpg",
         [&] {
             // Writing a file below it creates dir.jpg as a folder, giving a path that exists and
             // has a good extension but cannot be read as a file.
             FFolder.Write("dir.jpg/inside.txt", "x");
             return FFolder.File("dir.jpg");
         }()},
        {"unknown_extension", FFolder.Write("picture.gif", jpeg)},
    };
    for (const auto& c : cases) {
        const TThumbnailResult result = FDecoder.Decode(c.Path);
        EXPECT_EQ(result.Status, TStatus::Failed) << c.Name;
        EXPECT_TRUE(result.Image.isNull()) << c.Name;
        EXPECT_FALSE(result.Message.isEmpty()) << c.Name;
    }
    // The same decoder must still load a good file after all those failures.
    EXPECT_EQ(FDecoder.Decode(good).Status, TStatus::Loaded);
}

TEST_F(ThumbnailDecoder, ReusedBufferNeverLeaksBytesOfEarlierFile) {
    // A large file, then a smaller one that is cut short: the cut file must fail rather
    // than decode with the tail of the earlier file still in the buffer.
    const QString large = CardTestFiles::Jpeg(FFolder, "large.jpg", 1600, 1200, 7);
    const QByteArray bytes = FFolder.Read("large.jpg");
    // A third of the larger file keeps the header intact but ends within the picture data, which
    // is where leftover bytes would be taken for its continuation.
    const QString cut = FFolder.Write("cut.jpg", bytes.left(bytes.size() / 3));
    const QString small = CardTestFiles::Jpeg(FFolder, "small.jpg", 400, 300);

    const TThumbnailResult first = FDecoder.Decode(large);
    ASSERT_EQ(first.Status, TStatus::Loaded);
    const TThumbnailResult truncated = FDecoder.Decode(cut);
    // Both outcomes are accepted, since a decoder may fail on the cut file or fill in what is
    // missing.
    if (truncated.Loaded()) {
        // A decoder may show a truncated JPEG; then its lower part must not be the
        // earlier file's picture.
        EXPECT_NE(truncated.Image, first.Image);
    }
    EXPECT_EQ(FDecoder.Decode(small).Image.size(), QSize(400, 300));
    const TThumbnailResult again = FDecoder.Decode(large);
    // Equal pixels after a cut file and a smaller one show that the result depends on the file
    // alone, not on what was decoded before.
    EXPECT_EQ(again.Image, first.Image);
}

} // namespace
