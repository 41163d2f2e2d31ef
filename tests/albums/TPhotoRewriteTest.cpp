/*
 * Checks turning and resizing of photo files on disk. A test picture is encoded, written to a
 * temporary folder and handed to TPhotoRewrite by its path; the result is then judged from the
 * folder alone: decoded size and colours, raw bytes and the list of file names. The first two
 * tests cover rewrites that succeed, the last two cover refusals, where the stored bytes must come
 * back unchanged. A rewrite that fails reports it by throwing EImageError.
 */
#include "albums/TPhotoRewrite.h"

#include "codecs/EImageError.h"
#include "codecs/TBmpFile.h"
#include "codecs/TImageFile.h"
#include "support/TFileSizeLimit.h"
#include "support/TNoRootOverride.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// 64 x 32 in four flat quarters, so every turn puts another colour top left.
const QColor Red(220, 30, 30), Green(30, 200, 40), Blue(30, 40, 220), Yellow(230, 220, 30);

// Red and green lie above blue and yellow. A quarter turn clockwise brings the bottom-left blue to
// the top left and makes the picture 32 x 64; a mirror brings green there, a half turn yellow.
QImage Quarters() {
    QImage image(64, 32, QImage::Format_BGR888);
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 16, Red);
    painter.fillRect(32, 0, 32, 16, Green);
    painter.fillRect(0, 16, 32, 16, Blue);
    painter.fillRect(32, 16, 32, 16, Yellow);
    return image;
}

// The colour in the middle of the top-left quarter, within JPEG's loss.
bool TopLeftIs(const QImage& image, const QColor& expected) {
    // A quarter of the way in is far from the colour borders, where JPEG smears: (16, 8) for 64 x
    // 32, (7, 25) for 30 x 100. The four colours differ by well over 30 in at least one channel,
    // so the tolerance cannot mix them up.
    const QColor found = image.pixelColor(image.width() / 4, image.height() / 4);
    return std::abs(found.red() - expected.red()) < 30 &&
           std::abs(found.green() - expected.green()) < 30 &&
           std::abs(found.blue() - expected.blue()) < 30;
}

// Hidden files are listed too, so a temporary file with a leading dot would show up as an extra
// entry.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The sideways row shows why the tag must be applied before the turn: with tag 6 the user sees
// blue, red over yellow, green at 32 x 64, and a half turn of that puts green top left. Turning
// the stored pixels alone would give yellow at 64 x 32.
TEST(PhotoRewrite, RotateTurnsThePixelsOfTheFileUnderItsOwnName) {
    const struct {
        const char* Name;
        int Code;
        int Orientation; // EXIF tag of the stored JPEG; 0: none
        QSize Size;
        QColor TopLeft;
    } cases[] = {
        {"p.jpg", TPhotoRewrite::Mirror, 0, {64, 32}, Green},
        {"p.JPG", TPhotoRewrite::Flip, 0, {64, 32}, Blue},
        {"p.jpg", TPhotoRewrite::Turn90, 0, {32, 64}, Blue},
        {"p.jpeg", TPhotoRewrite::Turn180, 0, {64, 32}, Yellow},
        {"p.jpg", TPhotoRewrite::Turn270, 0, {32, 64}, Green},
        {"p.bmp", TPhotoRewrite::Turn90, 0, {32, 64}, Blue},
        // Stored sideways (to be turned a quarter clockwise): turned from what the user sees.
        {"p.jpg", TPhotoRewrite::Turn180, 6, {32, 64}, Green},
    };
    for (const auto& c : cases) {
        const TTempFolder folder;
        const QImage stored = Quarters();
        QByteArray bytes = QString(c.Name).endsWith("bmp") ? TestPictures::BmpBytes(stored)
                                                           : TestPictures::JpegBytes(stored);
        // Rows with 0 keep the plain JPEG or bitmap bytes, so the tag is the one difference the
        // last row adds.
        if (c.Orientation)
            bytes = TestPictures::WithApp1(bytes, TestPictures::ExifBlock(c.Orientation));
        const QString photo = folder.Write(c.Name, bytes);

        TPhotoRewrite::Rotate(photo, c.Code);

        const QImage turned = TImageFile::Load(photo);
        EXPECT_EQ(turned.size(), c.Size) << c.Name << " " << c.Code;
        EXPECT_TRUE(TopLeftIs(turned, c.TopLeft)) << c.Name << " " << c.Code;
        // The rewritten photo must be the single entry, under exactly the old name: the spellings
        // .JPG and .jpeg stay as they were.
        EXPECT_EQ(Entries(folder.Path()), QStringList({c.Name})) << c.Name << " " << c.Code;
        const QByteArray written = folder.Read(c.Name);
        // A tag kept from the stored file would make a viewer turn the already upright pixels a
        // second time.
        EXPECT_FALSE(TestPictures::HasExif(written)) << c.Name; // upright now, no tag
        // A bitmap stays a bitmap, a JPEG a JPEG.
        EXPECT_TRUE(written.startsWith(QString(c.Name).endsWith("bmp") ? "BM" : "\xFF\xD8"))
            << c.Name;
    }
}

// A bitmap is resized into a JPEG beside it and then disappears, unless a file with that JPEG's
// name exists. In that case the bitmap keeps its own name and both files stay.
TEST(PhotoRewrite, ResizeStretchesToTheSizeAndNeverReplacesAnotherPhoto) {
    const struct {
        const char* Name;
        bool OtherJpg; // another photo named like the bitmap's JPEG is there already
        // The name Resize must return as a full path, which is where the caller finds the photo
        // afterwards.
        const char* Written;
        QStringList Left;
    } cases[] = {
        {"p.jpg", false, "p.jpg", {"p.jpg"}},
        {"p.jpeg", false, "p.jpeg", {"p.jpeg"}},
        {"p.bmp", false, "p.jpg", {"p.jpg"}},
        {"p.BMP", true, "p.BMP", {"p.BMP", "p.jpg"}},
    };
    for (const auto& c : cases) {
        const TTempFolder folder;
        const QImage stored = Quarters();
        const QString photo =
            folder.Write(c.Name, QString(c.Name).endsWith("bmp", Qt::CaseInsensitive)
                                     ? TestPictures::BmpBytes(stored)
                                     : TestPictures::JpegBytes(stored));
        const QByteArray other = TestPictures::JpegBytes(TestPictures::PhotoLike(20, 20));
        if (c.OtherJpg)
            folder.Write("p.jpg", other);

        // 64 x 32 becomes 30 x 100: the sides are scaled independently, without keeping the 2:1
        // shape.
        EXPECT_EQ(TPhotoRewrite::Resize(photo, {30, 100}), folder.File(c.Written)) << c.Name;

        const QImage resized = TImageFile::Load(folder.File(c.Written));
        EXPECT_EQ(resized.size(), QSize(30, 100)) << c.Name;
        EXPECT_TRUE(TopLeftIs(resized, Red)) << c.Name;
        EXPECT_EQ(Entries(folder.Path()), c.Left) << c.Name;
        if (c.OtherJpg) {
            // Compared byte for byte, because a decoded picture could look alike even after being
            // written again.
            EXPECT_EQ(folder.Read("p.jpg"), other);
        }
    }
}

TEST(PhotoRewrite, AFailedWriteLeavesThePhotoByteForByte) {
    const struct {
        const char* Why;
        bool ReadOnlyFolder;
        bool Resize;
        const char* Name;
    } cases[] = {
        {"read-only folder, rotate", true, false, "p.jpg"},
        {"read-only folder, resize", true, true, "p.jpg"},
        {"read-only folder, bitmap resized to JPEG", true, true, "p.bmp"},
        {"full disk, rotate", false, false, "p.jpg"},
        {"full disk, bitmap resized to JPEG", false, true, "p.bmp"},
    };
    for (const auto& c : cases) {
        const TTempFolder folder;
        // The photo gets a subfolder of its own, so that taking away write permission does not
        // touch the temporary folder around it.
        const QString album = QDir(folder.Path()).filePath("album");
        QDir().mkpath(album);
        const QImage stored = TestPictures::PhotoLike(320, 240);
        const QByteArray bytes = QString(c.Name).endsWith("bmp") ? TestPictures::BmpBytes(stored)
                                                                 : TestPictures::JpegBytes(stored);
        const QString photo = folder.Write(QStringLiteral("album/") + c.Name, bytes);
        const QStringList before = Entries(album);
        bool refused = false;
        {
            // Both guards live in this inner block, so their effect ends before the folder is made
            // writable again and the results are read. The pointers allow a row to set up one
            // condition and leave the other alone.
            std::unique_ptr<TNoRootOverride> noRoot;
            std::unique_ptr<TFileSizeLimit> full;
            if (c.ReadOnlyFolder) {
                // Mode 0555 still lets the photo be found and read, but no file can be created,
                // renamed or removed in the folder. Root ignores these bits, hence the override
                // that follows.
                ASSERT_EQ(chmod(QFile::encodeName(album).constData(), 0555), 0);
                noRoot = std::make_unique<TNoRootOverride>();
            } else {
                // The new picture has to exceed this limit for the write to break off part way,
                // which is why this test uses a 320 x 240 photo-like picture and not the flat
                // quarters.
                full = std::make_unique<TFileSizeLimit>(1000);
            }
            try {
                if (c.Resize)
                    TPhotoRewrite::Resize(photo, {200, 150});
                else
                    TPhotoRewrite::Rotate(photo, TPhotoRewrite::Turn90);
            } catch (const EImageError& error) {
                refused = true;
                // The message has to name the place, so the user can tell which album could not be
                // written.
                EXPECT_TRUE(error.Message().contains(album)) << error.Message().toStdString();
            }
        }
        // Without write permission the photo inside could not be deleted when the temporary folder
        // is cleaned up.
        chmod(QFile::encodeName(album).constData(), 0755);
        EXPECT_TRUE(refused) << c.Why;
        EXPECT_EQ(folder.Read(QStringLiteral("album/") + c.Name), bytes) << c.Why;
        EXPECT_EQ(Entries(album), before) << c.Why; // no temporary file left behind
    }
}

TEST(PhotoRewrite, OtherKindsAreRefusedUntouched) {
    const TTempFolder folder;
    const QByteArray png = TestPictures::PngBytes(20, 10, {});
    // The name holds .JPG in the middle but ends in .png, so a search for the letters anywhere in
    // the name would wrongly accept it.
    const QString photo = folder.Write("holiday.JPG.png", png);
    EXPECT_THROW(TPhotoRewrite::Rotate(photo, TPhotoRewrite::Turn90), EImageError);
    EXPECT_THROW(TPhotoRewrite::Resize(photo, {40, 40}), EImageError);
    EXPECT_EQ(folder.Read("holiday.JPG.png"), png);
}

} // namespace
