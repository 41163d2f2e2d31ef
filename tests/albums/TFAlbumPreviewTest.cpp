/*
 * Drives the album preview window the way a user would, through its buttons, drop-down list,
 * thumbnails, keys and window size, and checks that they agree on which photo is shown. A fixture
 * builds a temporary album, writes generated JPEGs or plain text into it, and opens the window on
 * it. Thumbnails and the large picture load in the background, so a test waits for the window to
 * settle after an action before it compares state. The error message and the modal run block their
 * caller, so their answers are registered before the action that opens them.
 */
#include "albums/TFAlbumPreview.h"

#include "albums/TAlbumStore.h"
#include "albums/TPreviewArea.h"
#include "imagecard/TCardFolderLoader.h"
#include "imagecard/TImageCard.h"
#include "imagecard/TImageCardList.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class AlbumPreview : public testing::Test {
protected:
    // ListAlbums comes first because it sets up the album index that CreateAlbum then adds to. The
    // folder is looked up through the record, since the store decides how it is named. A
    // constructor cannot use ASSERT_TRUE, which returns from the function, so a failed lookup is
    // recorded and construction goes on.
    AlbumPreview() {
        const TAlbumStore store(FFolder.Path());
        store.ListAlbums();
        store.CreateAlbum("Holiday");
        TAlbumRecord record;
        EXPECT_TRUE(store.FindAlbum("Holiday", record));
        FAlbum = store.AlbumFolder(record.Folder);
        FAlbumRelative = QDir(FFolder.Path()).relativeFilePath(FAlbum);
    }
    // The bytes go through the temporary folder's Write, which takes a path relative to that
    // folder; hence FAlbumRelative here and not FAlbum.
    QString Photo(const QString& name, QSize size) {
        return FFolder.Write(
            FAlbumRelative + u'/' + name,
            TestPictures::JpegBytes(TestPictures::PhotoLike(size.width(), size.height())));
    }
    // Shown at a known size, not maximized, with its thumbnails and photo in place.
    void Open(TFAlbumPreview& preview) {
        // The fixed size keeps the layout checks independent of the screen. Resizing comes before
        // show and Open, so the first fit is already computed for 900 by 640.
        preview.resize(900, 640);
        preview.show();
        preview.Open(FAlbum);
        // A failed ASSERT leaves just this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(Settled(preview));
    }
    static bool Settled(TFAlbumPreview& preview) {
        // qWaitFor keeps the event loop running while it polls, which lets the loaders deliver
        // their results. It gives up after 30 seconds and returns false.
        return QTest::qWaitFor(
            [&preview] {
                // Idle loaders alone do not show that the column is complete, so the number of
                // thumbnails must also match the number of photos. With no photos that part is
                // simply 0 == 0.
                return !preview.ThumbnailLoader().Busy() && !preview.Area().Busy() &&
                       preview.Thumbnails().Count() == preview.Count();
            },
            30'000);
    }
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void ClickThumbnail(TFAlbumPreview& preview, int n) {
        TClientImageCard* card = preview.Thumbnail(n);
        // Thumbnail(n) can be null while a card has not been made, so stop here before its
        // rectangle is used.
        ASSERT_NE(card, nullptr);
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    }
    // Paging buttons <<, <, >, >> as enabled.
    static std::vector<bool> Paging(const TFAlbumPreview& preview) {
        return {preview.btnFirst->isEnabled(), preview.btnPrevious->isEnabled(),
                preview.btnNext->isEnabled(), preview.btnLast->isEnabled()};
    }
    // Returns every selected index instead of the first one, so a selection left behind on an
    // earlier photo makes the comparison fail.
    static std::vector<int> SelectedThumbnails(const TFAlbumPreview& preview) {
        std::vector<int> selected;
        for (int n = 0; n < preview.Count(); ++n)
            if (preview.Thumbnail(n) && preview.Thumbnail(n)->Selected())
                selected.push_back(n);
        return selected;
    }

    TTempFolder FFolder;
    // The same album twice: the absolute path is what the window opens, the relative one is what
    // FFolder.Write needs.
    QString FAlbum;
    QString FAlbumRelative;
};

TEST_F(AlbumPreview, PagingDropDownAndThumbnailsFollowTheShownPhoto) {
    // The three listed photos have different sizes, so the size of the loaded picture tells which
    // one is shown. The upper-case extension of b.JPG must be accepted as well.
    Photo(QStringLiteral("a.jpg"), {640, 480});
    Photo(QStringLiteral("b.JPG"), {480, 640});
    Photo(QStringLiteral("c.jpg"), {300, 200});
    Photo(QStringLiteral("d.jpeg"), {300, 200}); // not "*.jpg"
    FFolder.Write(FAlbumRelative + QStringLiteral("/notes.txt"), "not a photo");

    TFAlbumPreview preview(FFolder.Path());
    Open(preview);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("View album - Holiday"));
    ASSERT_EQ(preview.Count(), 3);
    ASSERT_EQ(preview.cbPhotos->count(), 3);
    EXPECT_EQ(preview.cbPhotos->itemText(1), QStringLiteral("b.JPG"));
    // One thumbnail per photo down the column, 99 pixels and 5 apart.
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(preview.Thumbnail(n)->geometry(), QRect(5, 5 + 104 * n, 99, 99)) << n;

    // The steps run in order on one window, and each starts from the photo the step before it
    // left. For example ">>" goes from 1 to 2, and "<" then goes back from 2 to 1.
    const struct {
        const char* Step;
        std::function<void()> Act;
        int Shown;
        std::vector<bool> Enabled;
    } steps[] = {
        {"opened", [] {}, 0, {false, false, true, true}},
        {">", [&] { Click(preview.btnNext); }, 1, {true, true, true, true}},
        {">>", [&] { Click(preview.btnLast); }, 2, {true, true, false, false}},
        {"<", [&] { Click(preview.btnPrevious); }, 1, {true, true, true, true}},
        {"<<", [&] { Click(preview.btnFirst); }, 0, {false, false, true, true}},
        {"thumbnail", [&] { ClickThumbnail(preview, 2); }, 2, {true, true, false, false}},
        {"drop-down",
         [&] { QTest::keyClick(preview.cbPhotos, Qt::Key_Up); },
         1,
         {true, true, true, true}},
    };
    for (const auto& step : steps) {
        step.Act();
        // Paging starts a new load, so the picture size below is compared after that load has
        // ended.
        ASSERT_TRUE(Settled(preview)) << step.Step;
        EXPECT_EQ(preview.CurrentIndex(), step.Shown) << step.Step;
        EXPECT_EQ(preview.cbPhotos->currentIndex(), step.Shown) << step.Step;
        // Exactly one thumbnail may be selected, so moving on must also deselect the previous one.
        EXPECT_EQ(SelectedThumbnails(preview), std::vector<int>{step.Shown}) << step.Step;
        EXPECT_EQ(Paging(preview), step.Enabled) << step.Step;
        EXPECT_EQ(preview.Area().PictureSize(),
                  (std::vector<QSize>{{640, 480}, {480, 640}, {300, 200}}[step.Shown]))
            << step.Step;
    }

    // The photo already shown is not loaded again.
    ClickThumbnail(preview, 1);
    // Checked at once, without Settled, because waiting would hide a needless reload. The
    // drop-down step left photo 1 showing, so the click hits the current photo.
    EXPECT_FALSE(preview.Area().Busy());
    EXPECT_EQ(SelectedThumbnails(preview), std::vector<int>{1});
}

TEST_F(AlbumPreview, AnEmptyAlbumShowsNoPictureAndNoPaging) {
    // The album folder is not empty on disk, which shows that the count comes from matching photos
    // and not from files.
    FFolder.Write(FAlbumRelative + QStringLiteral("/notes.txt"), "not a photo");
    TFAlbumPreview preview(FFolder.Path());
    Open(preview);
    EXPECT_EQ(preview.Count(), 0);
    EXPECT_EQ(preview.CurrentIndex(), -1);
    EXPECT_EQ(preview.cbPhotos->count(), 0);
    EXPECT_EQ(Paging(preview), std::vector<bool>({false, false, false, false}));
    EXPECT_TRUE(preview.Area().PictureSize().isEmpty());
    EXPECT_TRUE(preview.Area().DisplayedPicture().isNull());
    // Paging an empty album does nothing.
    preview.ShowPhoto(0);
    // Index 0 is already out of range when Count() is 0, so the request must leave the index at
    // -1.
    EXPECT_EQ(preview.CurrentIndex(), -1);
}

TEST_F(AlbumPreview, FitSwitchAndResizeChangeThePicturesBox) {
    // Much larger than the 900 by 640 window, so fitting has to shrink it and a reduced decode is
    // worthwhile.
    Photo(QStringLiteral("camera.jpg"), {2400, 1600});
    TFAlbumPreview preview(FFolder.Path());
    Open(preview);
    TPreviewArea& area = preview.Area();
    ASSERT_EQ(area.PictureSize(), QSize(2400, 1600));

    // Fitted into the area less 10 pixels, proportions kept, centred.
    EXPECT_TRUE(preview.Fit());
    EXPECT_EQ(preview.btnFit->text(), QStringLiteral("Original size"));
    const QRect fitted = area.DisplayBox();
    EXPECT_LE(fitted.width(), area.width() - 10);
    EXPECT_LE(fitted.height(), area.height() - 10);
    // 2400 by 1600 is 3 to 2, so a box 600 wide should be 400 high. One pixel of slack allows for
    // rounding to whole pixels.
    EXPECT_NEAR(fitted.width() * 1600.0 / 2400.0, fitted.height(), 1.0);
    EXPECT_NEAR(fitted.center().x(), area.width() / 2, 4);
    // The picture held for display already has the size of the box, so it needs no further scaling
    // when drawn.
    EXPECT_EQ(area.DisplayedPicture().size(), fitted.size());
    // Decoded reduced, but never smaller than what is shown.
    EXPECT_LT(area.DecodedSize().width(), 2400);
    EXPECT_GE(area.DecodedSize().width(), fitted.width());
    EXPECT_GE(area.DecodedSize().height(), fitted.height());

    Click(preview.btnFit);
    ASSERT_TRUE(Settled(preview));
    EXPECT_FALSE(preview.Fit());
    EXPECT_EQ(preview.btnFit->text(), QStringLiteral("Fit to screen"));
    // At original size the box starts at the top left corner instead of being centred, and it may
    // extend past the area.
    EXPECT_EQ(area.DisplayBox(), QRect(0, 0, 2400, 1600));
    EXPECT_EQ(area.DecodedSize(), QSize(2400, 1600));
    EXPECT_EQ(area.DisplayedPicture().size(), QSize(2400, 1600));

    Click(preview.btnFit);
    ASSERT_TRUE(Settled(preview));
    EXPECT_EQ(preview.btnFit->text(), QStringLiteral("Original size"));
    // The window has kept its size, so switching back must give the very same box as before.
    EXPECT_EQ(area.DisplayBox(), fitted);

    // A smaller window gives a smaller box, a larger one a larger box again.
    preview.resize(600, 420);
    // A resize may start another decode, so the box and picture are read after the window has
    // settled.
    ASSERT_TRUE(Settled(preview));
    const QRect smaller = area.DisplayBox();
    EXPECT_LT(smaller.width(), fitted.width());
    EXPECT_LE(smaller.width(), area.width() - 10);
    EXPECT_LE(smaller.height(), area.height() - 10);
    EXPECT_EQ(area.DisplayedPicture().size(), smaller.size());

    preview.resize(1400, 1000);
    ASSERT_TRUE(Settled(preview));
    const QRect larger = area.DisplayBox();
    EXPECT_GT(larger.width(), fitted.width());
    EXPECT_EQ(area.DisplayedPicture().size(), larger.size());
    // Decoded again as large as the larger box needs.
    EXPECT_GE(area.DecodedSize().width(), larger.width());
    EXPECT_GE(area.DecodedSize().height(), larger.height());
}

TEST_F(AlbumPreview, BrokenPhotoShowsAnErrorCardAndIsReported) {
    Photo(QStringLiteral("a.jpg"), {640, 480});
    // Sorts after a.jpg, so it gets index 1 and the window opens on the good photo without a
    // message.
    FFolder.Write(FAlbumRelative + QStringLiteral("/b.jpg"), "xxxx not a jpeg");
    TFAlbumPreview preview(FFolder.Path());
    Open(preview);
    ASSERT_EQ(preview.Count(), 2);
    ASSERT_NE(preview.Thumbnail(1), nullptr);
    EXPECT_TRUE(preview.Thumbnail(1)->ErrorState());
    // The error card takes the second place in the column, at 5 + 104 = 109, just as a good
    // thumbnail would.
    EXPECT_EQ(preview.Thumbnail(1)->geometry().top(), 5 + 104);

    QString reported;
    {
        // The handler must exist before the click, and it lives until the load has settled,
        // because the message may come up during either.
        TModalHandler modal({[&reported](QDialog& dialog) {
            for (QLabel* label : dialog.findChildren<QLabel*>())
                reported += label->text();
            TModalHandler::Click(dialog, QStringLiteral("OK"));
        }});
        Click(preview.btnNext);
        ASSERT_TRUE(Settled(preview));
    }
    EXPECT_TRUE(reported.contains(QStringLiteral("b.jpg"))) << reported.toStdString();
    // The window does move on to the broken photo, but with no picture, so the previous one is not
    // left on view under the wrong name.
    EXPECT_EQ(preview.CurrentIndex(), 1);
    EXPECT_TRUE(preview.Area().DisplayedPicture().isNull());
}

TEST_F(AlbumPreview, ExecuteRunsMaximizedAndEscAndBackClose) {
    Photo(QStringLiteral("a.jpg"), {640, 480});
    for (const char* how : {"Esc", "<< Back"}) {
        // A fresh window for each way of closing, so the second round does not depend on how the
        // first one ended.
        TFAlbumPreview preview(FFolder.Path());
        bool maximized = false;
        TModalHandler modal({[&](QDialog& dialog) {
            // Read while the dialog is running. The flag starts as false, so the check after
            // Execute also fails if this step did not run.
            maximized = dialog.windowState().testFlag(Qt::WindowMaximized);
            if (QLatin1String(how) == QLatin1String("Esc"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                TModalHandler::Click(dialog, QStringLiteral("<< Back"));
            EXPECT_FALSE(dialog.isVisible()) << how;
        }});
        // Blocks until the step above has closed the window.
        preview.Execute(FAlbum);
        EXPECT_TRUE(maximized) << how;
    }
}

} // namespace
