/*
 * Checks a picture preview window against pictures made at known sizes: original size against
 * fitted size, a picture handed over in memory, and a modal run on a file that cannot be read. The
 * tests that open a file write it to the fixture's temporary folder and wait until the preview
 * area is no longer busy, since box and pixels are read from that area afterwards. The modal test
 * hands its checks to a TModalHandler beforehand, because they have to run while the dialog is
 * open.
 */
#include "albums/TFPicturePreview.h"

#include "albums/TPreviewArea.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class PicturePreview : public testing::Test {
protected:
    QString Picture(const QString& name, QSize size) {
        return FFolder.Write(
            name, TestPictures::JpegBytes(TestPictures::PhotoLike(size.width(), size.height())));
    }
    // Keeps the event loop running until the area is idle, for at most 30 seconds. False means the
    // time ran out, so callers assert on it instead of measuring a half-finished picture.
    static bool Settled(TFPicturePreview& preview) {
        return QTest::qWaitFor([&preview] { return !preview.Area().Busy(); }, 30'000);
    }
    // Sizes the window before opening the picture, so that fitting starts from a known window.
    // ASSERT_TRUE leaves this helper alone: after a timeout the calling test carries on with the
    // failure recorded.
    static void Show(TFPicturePreview& preview, const QString& path) {
        preview.resize(900, 640);
        preview.show();
        preview.Open(path);
        ASSERT_TRUE(Settled(preview));
    }

    TTempFolder FFolder;
};

TEST_F(PicturePreview, OriginalSizeFirstThenFullScreenFitsWithNoWayBack) {
    TFPicturePreview preview;
    Show(preview, Picture(QStringLiteral("wide.jpg"), {2048, 1024}));
    TPreviewArea& area = preview.Area();
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Preview in original size"));
    EXPECT_FALSE(preview.Fit());
    EXPECT_EQ(area.DisplayBox(), QRect(0, 0, 2048, 1024));
    EXPECT_EQ(area.DecodedSize(), QSize(2048, 1024));
    EXPECT_TRUE(preview.btnFullScreen->isEnabled());

    QTest::mouseClick(preview.btnFullScreen, Qt::LeftButton);
    ASSERT_TRUE(Settled(preview));
    EXPECT_TRUE(preview.Fit());
    EXPECT_FALSE(preview.btnFullScreen->isEnabled());
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Preview in original size"));
    const QRect fitted = area.DisplayBox();
    // Fitting leaves 10 pixels of the area's width free, and the 2:1 picture then sets the height:
    // an area 900 wide would give a box of 890 by 445.
    EXPECT_EQ(fitted.width(), area.width() - 10);
    EXPECT_EQ(fitted.height(), fitted.width() / 2);
    EXPECT_EQ(area.DisplayedPicture().size(), fitted.size());

    // The box follows the window.
    preview.resize(500, 400);
    ASSERT_TRUE(Settled(preview));
    EXPECT_EQ(area.DisplayBox().width(), area.width() - 10);
    EXPECT_LT(area.DisplayBox().width(), fitted.width());
    EXPECT_EQ(area.DisplayedPicture().size(), area.DisplayBox().size());
}

TEST_F(PicturePreview, SmallPictureKeepsTheButtonOffAndGrowsWhenFitIsOnFromTheStart) {
    const QString small = Picture(QStringLiteral("small.jpg"), {400, 300});
    {
        TFPicturePreview preview;
        Show(preview, small);
        EXPECT_EQ(preview.Area().DisplayBox().size(), QSize(400, 300));
        EXPECT_FALSE(preview.btnFullScreen->isEnabled());
    }
    TFPicturePreview preview;
    preview.SetFit(true);
    Show(preview, small);
    const QRect box = preview.Area().DisplayBox();
    EXPECT_GT(box.width(), 400);
    // 300 / 400 is 0.75; the 2 pixels of slack absorb rounding when the box is scaled up.
    EXPECT_NEAR(box.height(), box.width() * 0.75, 2);
    EXPECT_FALSE(preview.btnFullScreen->isEnabled());
}

TEST_F(PicturePreview, PictureInMemoryIsShownAsItIs) {
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(20, 40, 220));
    TFPicturePreview preview;
    preview.resize(900, 640);
    preview.show();
    preview.OpenPicture(picture);
    // Read without waiting for the area, so the picture has to be in place when OpenPicture
    // returns.
    EXPECT_EQ(preview.Area().DisplayBox().size(), QSize(300, 200));
    EXPECT_EQ(preview.Area().DisplayedPicture().pixelColor(150, 100), QColor(20, 40, 220));
}

TEST_F(PicturePreview, ExecuteRunsMaximizedAndAnUnreadableFileIsReported) {
    const QString broken = FFolder.Write(QStringLiteral("broken.jpg"), "xxxx");
    TFPicturePreview preview;
    QString reported;
    bool maximized = false;
    // The second step runs inside the first: the error box opens while Settled keeps the event
    // loop going, is closed with OK, and then the first step goes on to close the preview with
    // Escape.
    TModalHandler modal({
        [&](QDialog& dialog) {
            maximized = dialog.windowState().testFlag(Qt::WindowMaximized);
            ASSERT_TRUE(Settled(preview)); // the error box comes meanwhile
            EXPECT_TRUE(preview.Area().DisplayedPicture().isNull());
            QTest::keyClick(&dialog, Qt::Key_Escape);
            EXPECT_FALSE(dialog.isVisible());
        },
        [&](QDialog& error) {
            for (QLabel* label : error.findChildren<QLabel*>())
                reported += label->text();
            TModalHandler::Click(error, QStringLiteral("OK"));
        },
    });
    preview.Execute(broken);
    EXPECT_TRUE(maximized);
    EXPECT_TRUE(reported.contains(QStringLiteral("broken.jpg"))) << reported.toStdString();
}

} // namespace
