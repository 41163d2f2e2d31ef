/*
 * Builds bitmaps in several layouts from one photo and checks that decoding returns its exact
 * pixels, then writes bitmaps from several pixel formats and reads them back. BMP stores pixels
 * without loss, so the comparisons allow no difference at all. The last test makes writes fail and
 * checks the error and the file left on disk.
 */
#include "codecs/TBmpFile.h"
#include "PixelCompare.h"
#include "codecs/EImageError.h"
#include "support/TFileSizeLimit.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QDir>
#include <gtest/gtest.h>

using PixelCompare::Compare;

namespace {

const QImage& Photo() {
    static const QImage photo = TestPictures::PhotoLike(45, 31, 9); // 45 x 3 bytes: padded rows
    return photo;
}

struct TKindCase {
    const char* Name;
    int BitCount;
    bool TopDown;
};

const TKindCase KindCases[] = {
    {"bits_24_bottom_up", 24, false},
    {"bits_24_top_down", 24, true},
    {"bits_32", 32, false},
    {"bits_8_grey_palette", 8, false},
};

class BmpKinds : public testing::TestWithParam<TKindCase> {};

TEST_P(BmpKinds, DecodeGivesTheExactPixels) {
    const TKindCase& c = GetParam();
    const QByteArray bmp = TestPictures::BmpBytes(Photo(), c.BitCount, c.TopDown);
    const QImage image = TBmpFile::Decode(bmp, QStringLiteral("k.bmp"));
    EXPECT_EQ(image.format(), QImage::Format_BGR888);
    // An 8-bit file with a grey palette has lost its colours, so it is compared with the photo's
    // grey version.
    const QImage expected = c.BitCount == 8 ? PixelCompare::Grey(Photo()) : Photo();
    EXPECT_EQ(Compare(image, expected).Max, 0);
    EXPECT_EQ(TBmpFile::ReadSize(bmp, QStringLiteral("k.bmp")), QSize(45, 31));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BmpKinds, testing::ValuesIn(KindCases),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(BmpFile, WritesA24BitBitmapFromAnyFormat) {
    TTempFolder folder;
    for (auto format : {QImage::Format_BGR888, QImage::Format_RGB32, QImage::Format_ARGB32,
                        QImage::Format_Indexed8, QImage::Format_Mono}) {
        // Indexed and mono formats lose colours here, so the file is compared with this converted
        // picture, not with the photo.
        const QImage source = Photo().convertToFormat(format);
        const QString path = folder.File(QStringLiteral("w.bmp"));
        TBmpFile::Write(source, path);
        const QByteArray bytes = folder.Read(QStringLiteral("w.bmp"));
        // 54 bytes are the 14-byte file header and the 40-byte info header; bit count starts at
        // offset 28, compression at 30.
        ASSERT_GT(bytes.size(), 54);
        EXPECT_EQ(bytes[28], 24) << "bit count, format " << format;
        EXPECT_EQ(bytes[30], 0) << "uncompressed";
        EXPECT_EQ(Compare(TBmpFile::Read(path), source).Max, 0) << "format " << format;
    }
}

TEST(BmpFile, FailedWritesNameThePathAndKeepThePreviousFile) {
    TTempFolder folder;
    folder.Write(QStringLiteral("plain"), "x");
    // The parent of this path is a plain file, so opening it fails even for root.
    const QString inFile = folder.File(QStringLiteral("plain/w.bmp"));
    try {
        TBmpFile::Write(Photo(), inFile);
        FAIL();
    } catch (const EImageError& e) {
        EXPECT_TRUE(e.Message().contains(inFile));
    }
    const QString path = folder.Write(QStringLiteral("old.bmp"), "previous");
    {
        // The file needs 54 + 31 x 136 = 4270 bytes. The scope ends before the old file is read
        // back, which restores the limit.
        TFileSizeLimit limit(500); // the bitmap is 4 KB
        EXPECT_THROW(TBmpFile::Write(Photo(), path), EImageError);
    }
    EXPECT_EQ(folder.Read(QStringLiteral("old.bmp")), QByteArray("previous"));
    EXPECT_THROW(TBmpFile::Write(QImage(), folder.File(QStringLiteral("n.bmp"))), EImageError);
}

} // namespace
