/*
 * Drives the screensaver window by calling its timer handler directly, so every turn happens at
 * once and in a known order. Each tick moves on to the next path of the list, and the tests then
 * read the path, frame and visibility the window reports. The photos are flat JPEGs, as only their
 * size matters.
 */
#include "screensaver/TScrnFrm.h"

#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

namespace {

QByteArray Jpeg(QSize size) {
    QImage picture(size, QImage::Format_BGR888);
    picture.fill(Qt::darkCyan);
    return TestPictures::JpegBytes(picture);
}

TEST(TScrnFrm, PhotosAreFittedAndCentredAndAMissingOneShowsTheLogoInTheSameFrame) {
    TTempFolder folder;
    const QString large = folder.Write(QStringLiteral("large.jpg"), Jpeg({4000, 3000}));
    const QString small = folder.Write(QStringLiteral("small.jpg"), Jpeg({200, 100}));
    TScrnFrm show;
    show.SetEmbedded(true); // a window of its own size: no full screen, no input filter
    show.resize(1024, 768);
    show.SetFileList({large, folder.File(QStringLiteral("gone.jpg")), small,
                      folder.File(QStringLiteral("broken.jpg"))});
    // Written after the list was set, so the file must be found at its own turn. Otherwise the
    // logo would appear instead of a hidden frame.
    folder.Write(QStringLiteral("broken.jpg"), "not a picture");

    show.tmrTickTimer();
    EXPECT_EQ(show.ShownPath(), large);
    // Shrunk by hundredths to 1015 x 752 and centred on (512, 384), with the halves rounded down
    // to 507 and 376.
    EXPECT_EQ(show.FrameRect(), QRect(512 - 507, 384 - 376, 1015, 752));
    show.tmrTickTimer();
    EXPECT_TRUE(show.ShowingLogo());
    EXPECT_EQ(show.FrameRect(), QRect(5, 8, 1015, 752)); // the last photo's frame
    show.tmrTickTimer();
    EXPECT_EQ(show.FrameRect(), QRect(412, 334, 200, 100)); // never enlarged
    show.tmrTickTimer();
    EXPECT_FALSE(show.FrameVisible()); // cannot be loaded: hidden until the next turn
    show.tmrTickTimer();
    EXPECT_EQ(show.ShownPath(), large);
}

TEST(TScrnFrm, OnePhotoStaysWithoutBeingLoadedAgain) {
    TTempFolder folder;
    const QString only = folder.Write(QStringLiteral("only.jpg"), Jpeg({300, 200}));
    TScrnFrm show;
    show.SetEmbedded(true);
    show.resize(800, 600);
    show.SetFileList({only});
    show.tmrTickTimer();
    ASSERT_TRUE(show.FrameVisible());
    // Replaced by something unreadable with the same size and time: a reload would fail.
    const QFileInfo before(only);
    const QDateTime modified = before.lastModified();
    folder.Write(QStringLiteral("only.jpg"), QByteArray(before.size(), 'x'));
    QFile file(only);
    // ReadWrite keeps the contents. The old time is put back last because the write above changed
    // it.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    show.tmrTickTimer();
    // A reload would have hidden the frame, as broken.jpg does in the test above.
    EXPECT_TRUE(show.FrameVisible());
    EXPECT_EQ(show.ShownPath(), only);
}

} // namespace
