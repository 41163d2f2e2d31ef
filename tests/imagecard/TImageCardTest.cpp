/*
 * Checks a single card widget from loading to painting, with picture files generated for each
 * test. MakeCard builds a shown window with one card; SetFilename then decodes at once in editing
 * mode (high quality) or queues a thumbnail, which FinishThumbnails waits for and hands over.
 * Results are read from the displayed copy, the rectangle it is laid out in and the full picture
 * kept for editing, and in two suites from the pixels the card paints. Later tests use the same
 * fixture for colours, clicks, titles, player transitions and the album icon.
 */
#include "imagecard/TImageCard.h"

#include "CardTestFiles.h"
#include "imagecard/TPaintControl.h"
#include "imagecard/TThumbnailQueue.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A shown window holding one card, with a queue of its own for thumbnail-mode loads.
class ImageCard : public testing::Test {
protected:
    TImageCard* MakeCard(QSize size, TImageCard::TVariant variant = TImageCard::TVariant::Composer,
                         bool highQuality = true) {
        // Replacing the window deletes the previous one together with its card, so a pointer from
        // an earlier call is dead after this line. Tests that loop over cases fetch a new card
        // each time.
        FWindow = std::make_unique<QWidget>();
        FWindow->resize(size + QSize(40, 40));
        auto* card = new TImageCard(FWindow.get(), variant);
        card->setGeometry(QRect(QPoint(20, 20), size));
        card->SetScreenSize({1280, 1024});
        card->SetThumbnailQueue(&FQueue);
        card->SetHighQuality(highQuality);
        // Shown before the caller sets a file name, because a card in a hidden window puts its
        // load off.
        FWindow->show();
        return card;
    }

    // Thumbnail-mode loads arrive through the queue: wait for decoding, then hand out.
    void FinishThumbnails() {
        // Decoding has to be complete first, since DeliverReady only hands out what is ready. The
        // large budget is meant to let one call deliver everything. With nothing queued, as in
        // editing mode, the calls have no effect on the card.
        FQueue.WaitDecoded();
        FQueue.SetDeliveryBudget(1'000'000);
        FQueue.DeliverReady();
    }

    // The window is declared last and so destroyed first: the card goes while its queue still
    // exists, and the queue goes before the folder with the files.
    TTempFolder FFolder;
    TThumbnailQueue FQueue{2};
    std::unique_ptr<QWidget> FWindow;
};

// What the card paints, over a background no card uses: pixels it leaves unpainted keep it.
const QRgb Unpainted = qRgb(255, 0, 255);
QImage Painted(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Unpainted);
    widget->render(&image);
    return image;
}

TEST_F(ImageCard, EditingModeKeepsFullPictureAndShowsScreenFittedCopy) {
    const QString path = CardTestFiles::Jpeg(FFolder, "photo.jpg", 4000, 3000);
    TImageCard* card = MakeCard({1104, 904});
    card->SetFilename(path);
    ASSERT_FALSE(card->ErrorState()) << card->InnerHint().toStdString();
    EXPECT_EQ(card->FullPictureWidth(), 4000);
    EXPECT_EQ(card->FullPictureHeight(), 3000);
    // Screen fit 1280 x 960, reduced by 0.98 steps to 1019 x 764, not enlarged in the
    // 1100 x 900 panel. The fit's real arithmetic (1019 / 100 x 100 in extended precision
    // is just below 1019) takes one pixel off the width.
    EXPECT_EQ(card->DisplayedPicture().size(), QSize(1019, 764));
    // The border of 2 leaves a panel with its centre at (550, 450). The picture is placed by
    // subtracting half its size, 509 and 382.
    EXPECT_EQ(card->DisplayRect(), QRect(550 - 509, 450 - 382, 1018, 764));
    EXPECT_TRUE(card->IsJpegSource());
    // The hint is the file name without its folder, in capitals.
    EXPECT_EQ(card->InnerHint(), "PHOTO.JPG");
}

TEST_F(ImageCard, EditingModeSmallPhotoCentredAtOwnSize) {
    const QString path = CardTestFiles::Png(FFolder, "small.png", 300, 200);
    TImageCard* card = MakeCard({604, 404});
    card->SetFilename(path);
    // The panel is 600 x 400, so the margins are (600 - 300) / 2 = 150 and (400 - 200) / 2 = 100.
    // A picture smaller than the panel is not enlarged.
    EXPECT_EQ(card->DisplayRect(), QRect(150, 100, 300, 200));
    EXPECT_FALSE(card->IsJpegSource());
}

TEST_F(ImageCard, ThumbnailOfSmallPhotoSwitchesToEditingMode) {
    const QString path = CardTestFiles::Jpeg(FFolder, "small.jpg", 300, 200);
    TImageCard* card = MakeCard({604, 404}, TImageCard::TVariant::Composer, false);
    card->SetFilename(path);
    EXPECT_TRUE(card->Loading()); // decoded elsewhere, not on this thread
    FinishThumbnails();
    EXPECT_FALSE(card->Loading());
    // The load was asked for as a thumbnail. The card switches mode itself once the decoded photo
    // turns out to be small enough to show whole.
    EXPECT_TRUE(card->HighQuality());
    EXPECT_EQ(card->DisplayRect(), QRect(150, 100, 300, 200));
    EXPECT_EQ(card->FullPictureWidth(), 0); // thumbnail mode keeps no full picture
}

TEST_F(ImageCard, ThumbnailOfPhonePhotoFillsCardAtOneEighth) {
    const QString path = CardTestFiles::Jpeg(FFolder, "large.jpg", 4000, 3000);
    TImageCard* card = MakeCard({104, 104}, TImageCard::TVariant::Composer, false);
    card->SetFilename(path);
    FinishThumbnails();
    ASSERT_FALSE(card->ErrorState()) << card->ErrorCaption().toStdString();
    EXPECT_FALSE(card->HighQuality());
    // One eighth of 4000 x 3000, larger than the card needs but far smaller than the photo.
    EXPECT_EQ(card->DisplayedPicture().size(), QSize(500, 375));
    // The 500 x 375 copy is fitted strictly inside the 100 x 100 panel: 99 wide and 99 * 375 / 500
    // = 74 high. The offsets are 50 - 49 = 1 and 50 - 37 = 13, with halves rounded down.
    EXPECT_EQ(card->DisplayRect(), QRect(1, 13, 99, 74));
}

TEST_F(ImageCard, PortraitPhotosFromPhonesShowUpright) {
    // EXIF orientations 6 and 8 are quarter turns and swap width and height, while 3 is a half
    // turn and keeps them. In the "thumbnail" case 1600 x 1200 is decoded at one eighth, 200 x
    // 150, and then turned to 150 x 200. The 400 x 300 photo fits the 600 x 600 panel and is shown
    // whole.
    const struct {
        const char* Name;
        bool HighQuality;
        QSize Stored;
        int Orientation;
        QSize Displayed;
        int FullWidth; // 0: thumbnail mode keeps no full picture
    } cases[] = {
        {"editing", true, {400, 300}, 6, {300, 400}, 300},
        {"editing_turned_back", true, {400, 300}, 8, {300, 400}, 300},
        {"editing_half_turn", true, {400, 300}, 3, {400, 300}, 400},
        {"thumbnail", false, {1600, 1200}, 6, {150, 200}, 0},
        {"small_thumbnail_shown_whole", false, {400, 300}, 6, {300, 400}, 0},
    };
    for (const auto& c : cases) {
        const QString path =
            CardTestFiles::TaggedJpeg(FFolder, QStringLiteral("%1.jpg").arg(c.Name),
                                      c.Stored.width(), c.Stored.height(), c.Orientation);
        TImageCard* card = MakeCard({604, 604}, TImageCard::TVariant::Composer, c.HighQuality);
        card->SetFilename(path);
        FinishThumbnails();
        ASSERT_FALSE(card->ErrorState()) << c.Name;
        EXPECT_EQ(card->DisplayedPicture().size(), c.Displayed) << c.Name;
        EXPECT_EQ(card->FullPictureWidth(), c.FullWidth) << c.Name;
        // The card is laid out for the upright picture too.
        const QRect place = card->DisplayRect();
        // Compares only the shape, upright or wide, because the exact size of the fitted picture
        // differs between the modes.
        EXPECT_EQ(place.height() > place.width(), c.Displayed.height() > c.Displayed.width())
            << c.Name;
    }
}

struct TErrorCase {
    const char* Name;
    TImageCard::TVariant Variant;
    bool HighQuality;
    bool TooLarge;
    const char* Caption;
    const char* Hint;
};

class ImageCardErrors : public ImageCard, public testing::WithParamInterface<TErrorCase> {};

TEST_P(ImageCardErrors, ShowCaptionAndHintAndDropPicture) {
    const TErrorCase& c = GetParam();
    // The names have mixed case so that the capitals in the expected hint are seen to come from
    // the card.
    const QString path = c.TooLarge ? CardTestFiles::OverLimitJpeg(FFolder, "Big.jpg")
                                    : CardTestFiles::Garbage(FFolder, "Broken.jpg");
    TImageCard* card = MakeCard({104, 104}, c.Variant, c.HighQuality);
    int clicks = 0;
    QObject::connect(card, &TClientImageCard::Clicked, [&clicks] { ++clicks; });
    card->SetFilename(path);
    FinishThumbnails();
    EXPECT_TRUE(card->ErrorState());
    EXPECT_EQ(card->ErrorCaption(), c.Caption);
    EXPECT_EQ(card->InnerHint(), c.Hint);
    EXPECT_EQ(card->DisplayImageControl(), nullptr);
    // The whole card is its colour, with the caption readable on it.
    card->SetDoubleBuffer(true);
    // Painted onto the marker colour, so a pixel the card fails to cover is found by the loop
    // below.
    const QImage shown = Painted(card);
    const QRgb colour = card->Color().rgb();
    int text = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            ASSERT_NE(pixel, Unpainted) << x << "," << y;
            // Smoothed letter edges blend into the background, so only pixels more than 96 grey
            // levels away from the card colour count as text. This works for dark text on a light
            // card and the reverse.
            if (qAbs(qGray(pixel) - qGray(colour)) > 96)
                ++text;
        }
    // Both points lie just inside the border of 2, near opposite corners of the 104-pixel card,
    // where the caption does not reach.
    EXPECT_EQ(shown.pixel(3, 3), colour);
    EXPECT_EQ(shown.pixel(100, 100), colour);
    EXPECT_GT(text, 20) << "no caption to read";
    // The card now only forwards clicks, from anywhere on its panel.
    QTest::mouseClick(card->InnerPanel(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(clicks, 1);
}

struct TAroundCase {
    const char* Name;
    bool HighQuality;
    int Width, Height;
    QSize Card;
};

class ImageCardPaint : public ImageCard, public testing::WithParamInterface<TAroundCase> {};

// The photo windows switch double buffering on and thumbnail cards are opaque: Qt then
// erases nothing, so every pixel around the photo is the card's own to paint.
TEST_P(ImageCardPaint, AroundThePhotoIsTheCardColour) {
    const TAroundCase& c = GetParam();
    const QString path = CardTestFiles::Jpeg(FFolder, "photo.jpg", c.Width, c.Height);
    TImageCard* card = MakeCard(c.Card, TImageCard::TVariant::Composer, c.HighQuality);
    card->SetDoubleBuffer(true);
    card->SetFilename(path);
    FinishThumbnails();
    ASSERT_FALSE(card->ErrorState());
    // DisplayRect is relative to the inner panel, but the painted image covers the whole card, so
    // the rectangle is moved by the border before pixels are compared.
    const QRect photo = card->DisplayRect().translated(card->BorderSize(), card->BorderSize());
    ASSERT_FALSE(photo.isEmpty());
    const QImage shown = Painted(card);
    const QRgb colour = card->Color().rgb();
    int around = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (photo.contains(x, y)) {
                // Inside the photo any colour will do as long as something was painted; JPEG
                // colours are not exact enough to compare.
                ASSERT_NE(shown.pixel(x, y), Unpainted) << x << "," << y;
            } else {
                ASSERT_EQ(shown.pixel(x, y), colour) << x << "," << y;
                ++around;
            }
        }
    // Makes sure the loop compared a real margin. In the editing case it is 404 * 304 - 300 * 200
    // = 62,816 pixels.
    EXPECT_GT(around, 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ImageCardPaint,
    testing::Values(TAroundCase{"editing_small_photo", true, 300, 200, {404, 304}},
                    TAroundCase{"thumbnail_landscape", false, 1600, 1200, {204, 204}}),
    [](const testing::TestParamInfo<TAroundCase>& param) { return std::string(param.param.Name); });

// The text for a picture that is too large depends on the variant: Spanish for Composer, English
// for Installer and Player. A broken file gives the same texts in thumbnail and editing mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageCardErrors,
    testing::Values(TErrorCase{"thumbnail_too_large", TImageCard::TVariant::Composer, false, true,
                               "Demasiado grande", "BIG.JPG demasiado grande"},
                    TErrorCase{"installer_too_large", TImageCard::TVariant::Installer, false, true,
                               "Too large", "BIG.JPG too large to edit"},
                    TErrorCase{"player_too_large", TImageCard::TVariant::Player, false, true,
                               "Too large", "BIG.JPG too large to edit"},
                    TErrorCase{"thumbnail_broken", TImageCard::TVariant::Composer, false, false,
                               "ERROR", "BROKEN.JPG can not be opened"},
                    TErrorCase{"editing_broken", TImageCard::TVariant::Composer, true, false,
                               "ERROR", "BROKEN.JPG can not be opened"}),
    [](const testing::TestParamInfo<TErrorCase>& param) { return std::string(param.param.Name); });

TEST_F(ImageCard, QuotedFileNameLoadsUnquotedFile) {
    const QString path = CardTestFiles::Jpeg(FFolder, "quoted.jpg", 320, 240);
    TImageCard* card = MakeCard({404, 304});
    // The quotes are removed before the name is stored or opened, so Filename returns the bare
    // path.
    card->SetFilename(QLatin1Char('"') + path + QLatin1Char('"'));
    EXPECT_EQ(card->Filename(), path);
    EXPECT_EQ(card->FullPictureWidth(), 320);
}

TEST_F(ImageCard, MissingFileLeavesCardAsItIs) {
    const QString path = CardTestFiles::Jpeg(FFolder, "first.jpg", 320, 240);
    TImageCard* card = MakeCard({404, 304});
    card->SetFilename(path);
    // A missing file differs from a broken one: it sets no error state and the picture loaded
    // before stays, whereas a broken file drops it.
    card->SetFilename(FFolder.File("gone.jpg"));
    EXPECT_FALSE(card->ErrorState());
    EXPECT_EQ(card->FullPictureWidth(), 320);
}

TEST_F(ImageCard, HiddenOrDisabledCardLoadsOnlyOnceItCan) {
    const QString path = CardTestFiles::Jpeg(FFolder, "later.jpg", 320, 240);
    const struct {
        const char* Name;
        bool Hide; // hide the form, else disable it
    } cases[] = {{"hidden_form", true}, {"disabled_form", false}};
    for (const auto& c : cases) {
        TImageCard* card = MakeCard({404, 304});
        // MakeCard returns a card that is visible and enabled, so the obstacle has to be set up
        // afterwards and before the file name is given.
        if (c.Hide)
            FWindow->hide();
        else
            FWindow->setEnabled(false);
        card->SetFilename(path);
        // A width of 0 means that nothing has been decoded yet. Showing or enabling the window
        // must then start the load by itself, as SetFilename is not called again.
        EXPECT_EQ(card->FullPictureWidth(), 0) << c.Name;
        if (c.Hide)
            FWindow->show();
        else
            FWindow->setEnabled(true);
        EXPECT_EQ(card->FullPictureWidth(), 320) << c.Name;
    }
}

TEST_F(ImageCard, LongTitleIsCutToTheCard) {
    TImageCard* card = MakeCard({110, 110});
    card->SetTitle(QStringLiteral("a very long file name of a holiday photo.jpg"));
    const QString shown = card->ShownTitle();
    EXPECT_TRUE(shown.endsWith(QLatin1String("..."))) << shown.toStdString();
    // The full title has 44 characters, so fewer than 40, dots included, proves that it was cut.
    EXPECT_LT(shown.size(), 40);
    EXPECT_LE(card->TitleStrip()->width(), 110 - 2 * card->BorderSize());
    // The strip starts 22 pixels above the card's lower edge.
    EXPECT_EQ(card->TitleStrip()->y(), 110 - 22);

    card->SetTitle(QStringLiteral("a.jpg"));
    EXPECT_EQ(card->ShownTitle(), "a.jpg");
    EXPECT_EQ(card->TitleStrip()->width(), 106); // widened to the card less its border

    // Switching the title off empties what is shown, although a title is still set.
    card->SetShowTitle(false);
    EXPECT_EQ(card->ShownTitle(), QString());
}

TEST_F(ImageCard, SelectionAndMouseOverColours) {
    TImageCard* card = MakeCard({110, 110});
    const QColor normal = card->Color();
    const QColor selected = QColor::fromRgba(TClientImageCard::SelectedColorValue);
    // The value in the note has blue in its high byte and red in its low byte, so it reads
    // backwards here.
    const QColor over = QColor(0x8A, 0xB4, 0xFF); // $FFB48A
    // The events are sent straight to the card, so the position of the real pointer plays no part.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(25, 25));
    QEvent leave(QEvent::Leave);

    QApplication::sendEvent(card, &enter);
    EXPECT_EQ(card->Color(), over);
    QApplication::sendEvent(card, &leave);
    EXPECT_EQ(card->Color(), normal);

    // The number is set before selecting, so the later unselect has something to clear: it must
    // bring both the normal colour and number 0 back.
    card->SetSelectionNumber(3);
    card->SetSelected(true);
    EXPECT_EQ(card->Color(), selected);
    QApplication::sendEvent(card, &enter); // selected cards keep their colour
    EXPECT_EQ(card->Color(), selected);
    QApplication::sendEvent(card, &leave);
    EXPECT_EQ(card->Color(), selected);

    card->SetSelected(false);
    EXPECT_EQ(card->Color(), normal);
    EXPECT_EQ(card->SelectionNumber(), 0);

    // The mouse-over colour depends on there being a border, so with size 0 the same enter event
    // changes nothing.
    card->SetBorderSize(0); // no border, no mouse-over colour
    QApplication::sendEvent(card, &enter);
    EXPECT_EQ(card->Color(), normal);
}

TEST_F(ImageCard, NewCanvasIsWhiteAndFitted) {
    TImageCard* card = MakeCard({1004, 804});
    card->NewCanvas(800, 600);
    EXPECT_EQ(card->FullPictureWidth(), 800);
    EXPECT_EQ(card->FullPictureHeight(), 600);
    // The canvas fits the 1000 x 800 panel and the screen, so the displayed copy has the same size
    // as the full picture.
    EXPECT_EQ(card->DisplayedPicture().size(), QSize(800, 600));
    EXPECT_EQ(card->FullPicture().pixelColor(400, 300), QColor(Qt::white));
    // The bottom-left pixel shows that the white reaches the edge of the copy.
    EXPECT_EQ(card->DisplayedPicture().pixelColor(0, 599), QColor(Qt::white));
    EXPECT_TRUE(card->DisplayRect().size() == QSize(800, 600));
    // An empty size is refused with an exception, not with a return value.
    EXPECT_THROW(card->NewCanvas(0, 600), std::exception);
}

TEST_F(ImageCard, OutOfPhotoFramesThePhotoInRedOrBlack) {
    const QString path = CardTestFiles::Jpeg(FFolder, "framed.jpg", 320, 240);
    TImageCard* card = MakeCard({604, 404});
    card->SetFilename(path);
    card->SetOutOfPhoto(true);
    // Fetched only after the setting is on and a picture is laid out, since the frame is placed
    // around that picture.
    auto* frame = card->PhotoFrameControl();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    // The frame lies one pixel outside the photo on each side, so it covers none of it: a 320 x
    // 240 photo gets a 322 x 242 frame.
    EXPECT_EQ(frame->geometry(), card->DisplayRect().adjusted(-1, -1, 1, 1));
    card->SetShowPhotoFrame(false);
    // The frame control is hidden and not deleted, so the pointer can still be used here.
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(ImageCard, RightPressOnPictureCountsAsClick) {
    const QString path = CardTestFiles::Jpeg(FFolder, "click.jpg", 320, 240);
    TImageCard* card = MakeCard({404, 304});
    card->SetFilename(path);
    int clicks = 0;
    int doubles = 0;
    QObject::connect(card, &TClientImageCard::Clicked, [&clicks] { ++clicks; });
    QObject::connect(card, &TClientImageCard::DoubleClicked, [&doubles] { ++doubles; });
    QWidget* picture = card->DisplayImageControl();
    QTest::mousePress(picture, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseRelease(picture, Qt::RightButton, {}, QPoint(10, 10));
    // A right press and its release together make one click, not two.
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 2);
    QTest::mouseDClick(picture, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(doubles, 1);
}

TEST_F(ImageCard, ClickHandlerMayLoadAnotherPictureIntoTheCard) {
    const QString first = CardTestFiles::Jpeg(FFolder, "first.jpg", 320, 240);
    const QString second = CardTestFiles::Jpeg(FFolder, "second.jpg", 200, 300);
    TImageCard* card = MakeCard({404, 304});
    card->SetFilename(first);
    // The picture control that reports the click is replaced inside its own handler.
    QObject::connect(card, &TClientImageCard::Clicked, [&] { card->SetFilename(second); });
    QTest::mouseClick(card->DisplayImageControl(), Qt::LeftButton, {}, QPoint(5, 5));
    // The control has to be fetched again, because the first click replaced it. A right press
    // alone is enough to run the handler.
    QTest::mousePress(card->DisplayImageControl(), Qt::RightButton, {}, QPoint(5, 5));
    // A control cannot be destroyed while its own handler is running. This carries out deletions
    // left for later, so the checks see the card after the old controls are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(card->FullPictureWidth(), 200);
    // The panel is 400 x 300 and the picture is scaled by 0.99 to 198 x 297. It then sits at 200 -
    // 99 = 101 and 150 - 148 = 2.
    EXPECT_EQ(card->DisplayRect(), QRect(101, 2, 198, 297)); // as high as the panel: shrunk
}

TEST_F(ImageCard, EmptyOrNegativePanelsDoNotHang) {
    const QString path = CardTestFiles::Jpeg(FFolder, "tiny.jpg", 800, 600);
    for (const QSize size : {QSize(0, 0), QSize(3, 3), QSize(10, 10)}) {
        TImageCard* card = MakeCard(size, TImageCard::TVariant::Composer, false);
        // Two borders of 5 leave panels of -10, -7 and 0 pixels. Fitting a picture into these has
        // to end, and it must not count as a load error.
        card->SetBorderSize(5); // panel of negative size for the small cards
        card->SetFilename(path);
        FinishThumbnails();
        EXPECT_FALSE(card->ErrorState());
    }
}

TEST_F(ImageCard, PlayerShrinkOnlyKeepsFittingPictureAtOwnSize) {
    const QString path = CardTestFiles::Jpeg(FFolder, "slide.jpg", 300, 200);
    TImageCard* card = MakeCard({804, 604}, TImageCard::TVariant::Player, false);
    card->SetShrinkOnly(true);
    card->SetFilename(path);
    FinishThumbnails();
    // The Composer variant would change to editing mode for a photo this small.
    EXPECT_FALSE(card->HighQuality()); // the player does not switch small pictures
    // The 800 x 600 panel leaves margins of 250 and 200 around the picture at its own size.
    EXPECT_EQ(card->DisplayRect(), QRect(250, 200, 300, 200));
    // Takes effect on the picture already loaded, with no new SetFilename.
    card->SetShrinkOnly(false);
    // Fitted to the panel, strictly inside it.
    EXPECT_GT(card->DisplayRect().width(), 780);
    EXPECT_LT(card->DisplayRect().width(), 800);
}

TEST_F(ImageCard, EditingCopyFitsScreenOrPlayerPanel) {
    const QString path = CardTestFiles::Jpeg(FFolder, "slide.jpg", 1600, 1200);
    const struct {
        TImageCard::TVariant Variant;
        QSize Copy;
        QRect Shown; // fitted strictly inside the 400 x 300 panel
        int FullWidth;
    } cases[] = {
        // The screen fit (1280 x 960) reduced below 786,432 pixels.
        {TImageCard::TVariant::Composer, {1019, 764}, {2, 2, 396, 296}, 1600},
        // The player fits its own panel instead of the screen; it never edits, so the JPEG
        // is decoded only as large as shown (1/4 by the IDCT).
        {TImageCard::TVariant::Player, {400, 300}, {2, 2, 396, 297}, 400},
    };
    for (const auto& c : cases) {
        TImageCard* card = MakeCard({404, 304}, c.Variant);
        card->SetFilename(path);
        EXPECT_EQ(card->DisplayedPicture().size(), c.Copy);
        // Both copies become 396 wide. The height is 396 * 764 / 1019, cut to 296, for the screen
        // copy and 396 * 300 / 400 = 297 for the panel copy, so the rounding of the copy decides
        // the last pixel.
        EXPECT_EQ(card->DisplayRect(), c.Shown);
        EXPECT_EQ(card->FullPictureWidth(), c.FullWidth);
    }
}

TEST_F(ImageCard, PlayerTransitionsCoverThePictureArea) {
    TImageCard* card = MakeCard({124, 94}, TImageCard::TVariant::Player);
    int pauses = 0;
    // Takes the place of real waiting, so the test runs without delays and can count the steps of
    // a transition.
    card->Transitions().SetPause([&pauses] { ++pauses; });
    // A constant makes the transitions that use random numbers repeatable.
    card->Transitions().SetRandom([](int) { return 2; });
    const struct {
        int Kind;
        bool Coloured;
        int Pauses;
    } cases[] = {{0, false, 0}, {1, true, 0}, {2, true, 0}, {3, true, 10}, {4, false, 10}};
    for (const auto& c : cases) {
        pauses = 0;
        // Hidden before each fill, so the visibility check at the end of the loop proves that the
        // fill itself showed the surface.
        card->SelectionSurface()->hide();
        card->FillTransition(c.Kind, c.Coloured);
        const QColor expected = c.Coloured ? QColor(0, 0, 255) : card->Color();
        const QImage surface = card->TransitionPicture();
        // The card's size less a border of 2 on each side. The first, last and middle pixels below
        // show that the fill covers all of it.
        ASSERT_EQ(surface.size(), QSize(120, 90));
        EXPECT_EQ(surface.pixelColor(0, 0), expected) << c.Kind;
        EXPECT_EQ(surface.pixelColor(119, 89), expected) << c.Kind;
        EXPECT_EQ(surface.pixelColor(60, 45), expected) << c.Kind;
        EXPECT_EQ(pauses, c.Pauses) << c.Kind;
        EXPECT_TRUE(card->SelectionSurface()->isVisible());
    }
    card->SlideOut(true);
    // After sliding out, the surface is back at its starting place and holds the plain card
    // colour, ready for the next picture.
    EXPECT_EQ(card->SelectionSurface()->pos(), QPoint(0, 0));
    EXPECT_EQ(card->TransitionPicture().pixelColor(60, 45), card->Color());
}

TEST_F(ImageCard, AlbumIconShownOnSelectedCard) {
    const QString cover = CardTestFiles::Jpeg(FFolder, "album1/cover.jpg", 600, 300);
    TImageCard* card = MakeCard({110, 110});
    card->SetShowTitle(false);
    card->SetAlbumImageName(cover);
    // Giving the card an album cover turns the title back on, although it was switched off just
    // before.
    EXPECT_TRUE(card->ShowTitle());
    card->SetSelected(true);
    ASSERT_NE(card->AlbumIcon(), nullptr);
    FinishThumbnails(); // the cover is decoded off the GUI thread
    // The 600 x 300 cover keeps its 2 : 1 shape at 50 x 25.
    EXPECT_EQ(card->AlbumIcon()->geometry(), QRect(36, 41, 50, 25));
    // The tooltip names the folder that holds the cover, not the cover file.
    EXPECT_EQ(card->AlbumIcon()->toolTip(), "album1");
    EXPECT_TRUE(card->AlbumIcon()->isVisible());
    card->SetSelected(false);
    // Unselecting hides the icon but keeps it, so it can still be asked for its state.
    EXPECT_FALSE(card->AlbumIcon()->isVisible());
}

} // namespace
