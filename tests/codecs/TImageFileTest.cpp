/*
 * Checks the layer that picks a codec by file extension and hands loading, size reading and saving
 * to it. One table covers the choice of kind; the fixture tests then write real files to a
 * temporary folder and load them back. The rules pinned here are that the extension picks the
 * decoder, that the content must agree with it, and that pixels come out as 24-bit BGR unless
 * alpha is both asked for and present.
 */
#include "codecs/TImageFile.h"
#include "PixelCompare.h"
#include "codecs/EImageError.h"
#include "codecs/TJpegDecoder.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

using PixelCompare::Compare;
using TKind = TImageFile::TKind;

namespace {

struct TKindCase {
    const char* Path;
    TKind Kind;
};

// The last rows are near misses: a second extension after .jpg, a name that is just "jpg" without
// a dot, and a dot that belongs to the folder rather than the file. The empty path must give
// Unknown too.
const TKindCase KindCases[] = {
    {"/a/photo.jpg", TKind::Jpeg},
    {"/a/PHOTO.JPG", TKind::Jpeg},
    {"/a/b.JPeg", TKind::Jpeg},
    {"/a/b.png", TKind::Png},
    {"/a/b.PNG", TKind::Png},
    {"/a/b.bmp", TKind::Bmp},
    {"/a/Desktop.BMP", TKind::Bmp},
    {"/a/holiday.jpg.txt", TKind::Unknown},
    {"/a/b.gif", TKind::Unknown},
    {"/a/jpg", TKind::Unknown},
    {"/a/folder.jpg/b", TKind::Unknown},
    {"", TKind::Unknown},
};

TEST(ImageFile, KindOfGoesByTheLastExtensionWithoutCase) {
    for (const TKindCase& c : KindCases)
        EXPECT_EQ(TImageFile::KindOf(QString::fromUtf8(c.Path)), c.Kind) << c.Path;
}

// GoogleTest builds a new fixture for each test, so the tests share no folder and can reuse file
// names.
class ImageFileLoading : public testing::Test {
protected:
    TTempFolder FFolder;
    QImage FPhoto = TestPictures::PhotoLike(50, 40, 3);
};

TEST_F(ImageFileLoading, LoadsEachKindAs24BitWithItsSize) {
    const QString jpg = FFolder.Write(QStringLiteral("a.JPG"), TestPictures::JpegBytes(FPhoto));
    const QString png = FFolder.Write(QStringLiteral("b.png"), TestPictures::PngBytes(50, 40, {}));
    const QString bmp = FFolder.Write(QStringLiteral("c.bmp"), TestPictures::BmpBytes(FPhoto));
    for (const QString& path : {jpg, png, bmp}) {
        const QImage image = TImageFile::Load(path);
        EXPECT_EQ(image.format(), QImage::Format_BGR888) << path.toStdString();
        EXPECT_EQ(image.size(), QSize(50, 40));
        EXPECT_EQ(TImageFile::ReadSize(path), QSize(50, 40));
    }
    EXPECT_EQ(Compare(TImageFile::Load(bmp), FPhoto).Max, 0);
    // JPEG is lossy, so only the mean difference is bounded, while the bitmap above must match
    // exactly.
    EXPECT_LT(Compare(TImageFile::Load(jpg), FPhoto).Mean, 6.0);
}

TEST_F(ImageFileLoading, TaggedJpegsLoadUpright) {
    // What pictures put on a photo and slides are read with.
    const QString jpg = FFolder.Write(
        QStringLiteral("portrait.jpg"),
        TestPictures::WithApp1(TestPictures::JpegBytes(FPhoto), TestPictures::ExifBlock(6)));
    // Orientation 6 is a quarter turn, so the stored 50 x 40 becomes 40 x 50. Size and pixels must
    // agree on this, or a caller that lays out by ReadSize would get a picture of another shape.
    EXPECT_EQ(TImageFile::ReadSize(jpg), QSize(40, 50));
    EXPECT_EQ(TImageFile::Load(jpg).size(), QSize(40, 50));
    EXPECT_EQ(TImageFile::LoadWithAlpha(jpg).size(), QSize(40, 50));
}

TEST_F(ImageFileLoading, AlphaOnlyWhenAskedAndPresent) {
    const QString rgba =
        FFolder.Write(QStringLiteral("t.png"), TestPictures::PngBytes(9, 9, {6, 8, false, false}));
    EXPECT_EQ(TImageFile::Load(rgba).format(), QImage::Format_BGR888);
    EXPECT_EQ(TImageFile::LoadWithAlpha(rgba).format(), QImage::Format_ARGB32);
    const QString jpg = FFolder.Write(QStringLiteral("t.jpg"), TestPictures::JpegBytes(FPhoto));
    // A JPEG has no alpha, so even the alpha loader returns the plain 24-bit format.
    EXPECT_EQ(TImageFile::LoadWithAlpha(jpg).format(), QImage::Format_BGR888);
}

TEST_F(ImageFileLoading, ContentMustMatchTheExtension) {
    const QString path =
        FFolder.Write(QStringLiteral("really-a-png.jpg"), TestPictures::PngBytes(8, 8, {}));
    try {
        TImageFile::Load(path);
        FAIL();
    } catch (const EImageError& e) {
        // 0x89 0x50 are the first two bytes of the PNG signature. The whole message is compared,
        // so its wording and the leading path are part of the contract.
        EXPECT_EQ(e.Message(), path + QStringLiteral(": Not a JPEG file: starts with 0x89 0x50"));
    }
    const QString gif = FFolder.Write(QStringLiteral("a.gif"), "GIF89a");
    EXPECT_THROW(TImageFile::Load(gif), EImageError);
    EXPECT_THROW(TImageFile::ReadSize(gif), EImageError);
    EXPECT_THROW(TImageFile::Load(FFolder.File(QStringLiteral("missing.bmp"))), EImageError);
}

TEST_F(ImageFileLoading, SavesJpegAtTheQualityAndBmpAndRefusesTheRest) {
    const QString jpg = FFolder.File(QStringLiteral("s.jpeg"));
    TImageFile::Save(FPhoto, jpg, 60);
    TJpegDecoder decoder;
    // Comparing bytes instead of pixels proves that the quality of 60 reached the encoder.
    EXPECT_EQ(
        FFolder.Read(QStringLiteral("s.jpeg")),
        TestPictures::JpegBytes(FPhoto, {60, false, TestPictures::TJpegColour::YCbCr, true, 0}));
    const QString bmp = FFolder.File(QStringLiteral("s.BMP"));
    TImageFile::Save(FPhoto, bmp);
    EXPECT_EQ(Compare(TImageFile::Load(bmp), FPhoto).Max, 0);
    // PNG can be loaded but not saved, so it is refused just like an unknown extension.
    EXPECT_THROW(TImageFile::Save(FPhoto, FFolder.File(QStringLiteral("s.png"))), EImageError);
    EXPECT_THROW(TImageFile::Save(FPhoto, FFolder.File(QStringLiteral("s.txt"))), EImageError);
}

} // namespace
