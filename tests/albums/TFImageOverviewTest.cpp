/*
 * Checks the photo overview of one album in the roles it plays for its callers: picking photos,
 * collecting a slideshow strip, deleting, rotating, resizing and switching albums. The caller's
 * switches are applied before Execute, and the work then happens in queued steps that run while
 * the window is open. Dialogs opened from the window take the next steps in turn, nested inside
 * the click that opened them. Thumbnails load in the background, so steps wait for the loader
 * before they look for cards, and again after an action that reloads the grid. Results are read
 * from the returned list, the confirm hook and the photos on disk.
 */
#include "albums/TFImageOverview.h"

#include "albums/TAlbumCard.h"
#include "albums/TAlbumStore.h"
#include "albums/TFMapOverview.h"
#include "albums/TOverviewRules.h"
#include "codecs/TImageFile.h"
#include "codecs/TJpegEncoder.h"
#include "common/TMessageDialog.h"
#include "common/TSettings.h"
#include "composer/TFScaleImage.h"
#include "composer/TRotateDialog.h"
#include "composer/TSizeBoxes.h"
#include "imagecard/TCardFolderLoader.h"
#include "imagecard/TCardGrid.h"
#include "imagecard/TImageCard.h"
#include "imagecard/TImageCardList.h"
#include "imagecard/TThumbnailQueue.h"
#include "support/TGridView.h"
#include "support/TModalHandler.h"
#include "support/TNoRootOverride.h"
#include "support/TOverviewPick.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class ImageOverview : public testing::Test {
protected:
    // Gives the album three photos with differently spelled extensions and a text file that must
    // not be listed. That makes four files on disk, a number later tests use to notice leftovers.
    ImageOverview() {
        const TAlbumStore store(FFolder.Path());
        store.ListAlbums(); // makes the index
        store.CreateAlbum("Holiday");
        TAlbumRecord record;
        EXPECT_TRUE(store.FindAlbum("Holiday", record));
        // Cleaned because tests compare paths built from it with paths the window returns, and a
        // closing separator would make equal folders differ.
        FAlbum = QDir::cleanPath(store.AlbumFolder(record.Folder));
        for (const char* name : {"A.jpg", "B.JPG", "C.jpeg"})
            Photo(name);
        FFolder.Write(QDir(FFolder.Path()).relativeFilePath(FAlbum) + "/notes.txt", "not listed");
    }
    // Flat 640 by 480 landscape photos: a turned or resized one can be told apart by its
    // dimensions alone.
    QString Photo(const QString& name) {
        QImage image(640, 480, QImage::Format_BGR888);
        image.fill(QColor(30, 120, 200));
        const QString path = QDir(FAlbum).filePath(name);
        TJpegEncoder::EncodeToFile(image, path);
        return path;
    }
    QString Album() const { return FAlbum; }

    static bool WaitLoaded(TFImageOverview& overview) {
        // With an idle loader the Finished signal would not come, and the wait would run into its
        // timeout.
        if (!overview.Loader().Busy())
            return true;
        QEventLoop loop;
        QObject::connect(&overview.Loader(), &TCardFolderLoader::Finished, &loop,
                         &QEventLoop::quit);
        // The timeout ends the loop with 1 and Finished ends it with 0, so the return value tells
        // the two apart.
        QTimer::singleShot(30'000, &loop, [&loop] { loop.exit(1); });
        return loop.exec() == 0;
    }
    // Finds cards by file name and not by position, so tests do not depend on the sort order.
    // Returns null when the photo is not in the grid, for instance after it was deleted.
    static TClientImageCard* CardOf(TFImageOverview& overview, const QString& name) {
        for (int i = 0; i < overview.Grid().Count(); ++i)
            if (QFileInfo(overview.Grid().Get(i)->Filename()).fileName() == name)
                return overview.Grid().Get(i);
        return nullptr;
    }
    static void ClickCard(TFImageOverview& overview, const QString& name,
                          Qt::KeyboardModifiers modifiers = {}) {
        TClientImageCard* card = CardOf(overview, name);
        // Ends this helper alone when the card is missing; the step that called it continues.
        ASSERT_NE(card, nullptr) << name.toStdString();
        QTest::mouseClick(card, Qt::LeftButton, modifiers, card->rect().center());
    }

    TTempFolder FFolder;
    QString FAlbum;
};

TEST_F(ImageOverview, SlideshowStripKeepsEveryClickInOrderForTheHook) {
    TFImageOverview overview(FFolder.Path());
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::NewSlideshow));
    QStringList handed;
    // Appends instead of assigning, so the comparison at the end also proves that the hook ran
    // exactly once.
    overview.SetOnConfirm([&](QString&, const QString& list) {
        handed << list;
        return true;
    });
    TModalHandler modal({[&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        EXPECT_EQ(dialog.windowTitle(), "New Slideshow - Selected album: Holiday");
        EXPECT_EQ(overview.Grid().Count(), 3); // the text file is not listed
        EXPECT_FALSE(overview.btnOK->isEnabled());
        // A is clicked twice with B in between. In the strip each click counts as a new entry, so
        // a photo may occur more than once.
        ClickCard(overview, "A.jpg");
        ClickCard(overview, "B.JPG");
        ClickCard(overview, "A.jpg");
        EXPECT_TRUE(overview.btnOK->isEnabled());
        TModalHandler::Click(dialog, "Save Slideshow");
        EXPECT_TRUE(dialog.isVisible()); // close on OK is off for slideshows
        // No step is queued for a question, so after a confirmed save the window has to close
        // directly.
        TModalHandler::Click(dialog, "Close");
    }});
    // False although the hook accepted the list, because the window was left through Close and not
    // through OK.
    EXPECT_FALSE(overview.Execute(Album()));
    const QString a = QDir(Album()).filePath("A.jpg");
    const QString b = QDir(Album()).filePath("B.JPG");
    // The placeholder %1 is used twice, which gives A, B, A in click order.
    EXPECT_EQ(handed, QStringList({QStringLiteral("\"%1\",\"%2\",\"%1\"").arg(a, b)}));
    EXPECT_EQ(overview.Strip().Count(), 3);
}

TEST_F(ImageOverview, OpenAlbumHandsOnlyTheLastClickedPhotoToTheHook) {
    TFImageOverview overview(FFolder.Path());
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::OpenAlbum));
    QString handed;
    overview.SetOnConfirm([&](QString&, const QString& list) {
        handed = list;
        return true;
    });
    TModalHandler modal({[&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        EXPECT_FALSE(overview.pnlStrip->isVisible());
        // Without the strip a plain click replaces the selection, so B is the one photo left when
        // Open is pressed.
        ClickCard(overview, "A.jpg");
        ClickCard(overview, "B.JPG");
        TModalHandler::Click(dialog, "Open");
    }});
    // True here: the hook accepts, and for this caller OK closes the window.
    EXPECT_TRUE(overview.Execute(Album()));
    const QString b = QStringLiteral("\"%1\"").arg(QDir(Album()).filePath("B.JPG"));
    EXPECT_EQ(handed, b);
    EXPECT_EQ(overview.ResultList(), b);
}

TEST_F(ImageOverview, CtrlClickExtendsAndOkNeedsASelection) {
    TFImageOverview overview(FFolder.Path());
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::OpenPhoto));
    TModalHandler modal({[&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        ClickCard(overview, "A.jpg");
        ClickCard(overview, "C.jpeg", Qt::ControlModifier);
        EXPECT_TRUE(overview.btnDelete->isEnabled());
        TModalHandler::Click(dialog, "Open");
    }});
    EXPECT_TRUE(overview.Execute(Album()));
    // Both photos come back in one string, each path in quotes and separated by a comma.
    EXPECT_EQ(overview.ResultList(),
              QStringLiteral("\"%1\",\"%2\"")
                  .arg(QDir(Album()).filePath("A.jpg"), QDir(Album()).filePath("C.jpeg")));
}

TEST_F(ImageOverview, DeleteKeyAsksAndDeletesEvenWithTheButtonHidden) {
    TFImageOverview overview(FFolder.Path());
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::NewSlideshow));
    overview.SetOnConfirm([](QString&, const QString&) { return true; });
    TModalHandler modal;
    // Four steps in the order the dialogs appear: this window, Yes to the deletion, Cancel at the
    // first Close, No at the second.
    modal.Then([&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        EXPECT_FALSE(overview.btnDelete->isVisible());
        // For a slideshow this click also puts B in the strip, which leads to the question on
        // closing.
        ClickCard(overview, "B.JPG");
        // The key goes to the dialog itself, so deleting does not depend on the hidden button. The
        // question is answered before this call returns.
        QTest::keyClick(&dialog, Qt::Key_Delete);
        ASSERT_TRUE(WaitLoaded(overview));
        EXPECT_EQ(overview.Grid().Count(), 2);
        // The strip changed: closing asks, and Cancel keeps the window open.
        TModalHandler::Click(dialog, "Close");
        EXPECT_TRUE(dialog.isVisible());
        TModalHandler::Click(dialog, "Close");
    });
    modal.Then([](QDialog& question) {
        EXPECT_TRUE(question.findChild<QWidget*>() != nullptr);
        TModalHandler::Click(question, "Yes");
    });
    modal.Then([](QDialog& question) { TModalHandler::Click(question, "Cancel"); });
    modal.Then([](QDialog& question) { TModalHandler::Click(question, "No"); });
    overview.Execute(Album());
    EXPECT_FALSE(QFileInfo::exists(QDir(Album()).filePath("B.JPG")));
    EXPECT_TRUE(QFileInfo::exists(QDir(Album()).filePath("A.jpg")));
}

TEST_F(ImageOverview, StoredDisplayCodeSetsTheCellsAndTheGridLaysThemOut) {
    // Stored before the window is made, because its constructor reads the display code.
    TSettings(FFolder.Path()).SetExploreDisplay(4);
    TFImageOverview overview(FFolder.Path());
    EXPECT_EQ(overview.CellSize(), 550);
    // Has to write the new code back to the settings as well as change the cells.
    overview.SetDisplayCode(1);
    EXPECT_EQ(TSettings(FFolder.Path()).ExploreDisplay(), 1);
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::InsertPhotos));
    TModalHandler modal({[&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        // Asks the layout rules how many 75-pixel cells fit in a row. At least three are needed,
        // or card 2 would not be in the first row checked below.
        const int columns = TOverviewRules::GridLayout(75).Columns(
            overview.findChild<QWidget*>("sbGrid")->width() - 2);
        ASSERT_GE(columns, 3);
        // Card 2 sits at 10 + 2 * 80 = 170, where 80 is a cell of 75 plus a gap of 5.
        EXPECT_EQ(overview.Grid().Get(2)->geometry(), QRect(10 + 2 * 80, 10, 75, 75));
        // Atomic because the observer may be called from a decoding thread while this thread reads
        // the count.
        std::atomic<int> larger{0};
        // Counts requests for the 170-pixel size and ignores thumbnails of 75 still on their way.
        TClientImageCard::SharedThumbnailQueue().SetDecodeObserver(
            [&](const TThumbnailRequest& request) { larger += request.Box == 170; });
        overview.SetDisplayCode(3);
        EXPECT_EQ(overview.Grid().Get(1)->size(), QSize(170, 170));
        // The cards ask for thumbnails of the larger size instead of stretching the small ones.
        QElapsedTimer waited;
        waited.start();
        // Events must be processed while waiting, or the cards could not send and receive their
        // requests. The wait ends at three requests or after 20 seconds.
        while (larger.load() < 3 && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(larger.load(), 3);
        for (int i = 0; i < overview.Grid().Count(); ++i)
            EXPECT_EQ(overview.Grid().Get(i)->ThumbnailBox(), 170) << i;
        // The queue is shared and outlives this step, while the observer refers to the local
        // counter. Decoding must be finished and the observer removed before the counter goes out
        // of scope.
        TClientImageCard::SharedThumbnailQueue().WaitDecoded();
        TClientImageCard::SharedThumbnailQueue().SetDecodeObserver({});
        dialog.reject();
    }});
    overview.Execute(Album());
}

// --- The hidden buttons: album choice, rotate and resize --------------------------------

TEST_F(ImageOverview, EachCallerShowsItsButtonsAndTheAlbumButtonClosesUp) {
    // Edit covers three buttons that come and go together: photosize, rotate and delete.
    const struct {
        TOverviewCaller Caller;
        bool SelectAlbum, Edit, Help, Label, Strip, Import;
    } table[] = {
        {TOverviewCaller::OpenPhoto, true, true, true, true, false, false},
        {TOverviewCaller::InsertPhotos, true, false, false, true, false, false},
        {TOverviewCaller::NewSlideshow, true, false, true, true, true, false},
        {TOverviewCaller::OpenAlbum, false, true, true, false, false, true},
    };
    TFImageOverview overview(FFolder.Path());
    // isVisible is true just for children of a window on screen, so the overview has to be shown
    // first.
    overview.show();
    int photoSizeTop = -1;
    for (const auto& row : table) {
        overview.Configure(OverviewSwitchesFor(row.Caller));
        // Applies the new arrangement at once; otherwise the positions read below could still be
        // those of the previous caller.
        overview.layout()->activate();
        const std::string name = overview.Switches().Caption.toStdString();
        EXPECT_EQ(overview.btnSelectAlbum->isVisible(), row.SelectAlbum) << name;
        EXPECT_EQ(overview.btnPhotoSize->isVisible(), row.Edit) << name;
        EXPECT_EQ(overview.btnRotate->isVisible(), row.Edit) << name;
        EXPECT_EQ(overview.btnDelete->isVisible(), row.Edit) << name;
        EXPECT_EQ(overview.btnHelp->isVisible(), row.Help) << name;
        EXPECT_EQ(overview.lblAlbum->isVisible(), row.Label) << name;
        EXPECT_EQ(overview.pnlStrip->isVisible(), row.Strip) << name;
        EXPECT_EQ(overview.btnImport->isVisible(), row.Import) << name;
        // Nothing is selected yet, so these four must be disabled, whether they are visible or
        // not.
        for (QPushButton* b :
             {overview.btnOK, overview.btnRotate, overview.btnPhotoSize, overview.btnDelete})
            EXPECT_FALSE(b->isEnabled()) << name << " " << b->text().toStdString();
        if (row.Edit) {
            // Remembered for the check after the loop, where another button has to take over this
            // place.
            photoSizeTop = overview.btnPhotoSize->y();
            EXPECT_GT(overview.btnSelectAlbum->y(), overview.btnDelete->y()) << name;
        }
    }
    // Without the edit buttons, "Select photo album..." takes the place of "Change
    // photosize...", right under "Display".
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::NewSlideshow));
    overview.layout()->activate();
    EXPECT_EQ(overview.btnSelectAlbum->y(), photoSizeTop);
}

TEST_F(ImageOverview, SelectionsEnableOkRotateResizeAndDelete) {
    // Each row is a series of clicks with the button states expected after the last one.
    const struct {
        const char* Clicks; // a card's letter, with "^" before it for a Ctrl-click
        bool Ok, Rotate, Resize, Delete;
    } table[] = {
        {"A", true, true, true, true},
        {"A^C", true, true, false, true},   // resizing takes exactly one photo
        {"A^C^C", true, true, true, true},  // back to one
        {"A^A", false, false, false, true}, // the last one deselected
        {"A^B^C", true, true, false, true},
        {"A^BC", true, true, true, true}, // a plain click selects only that one
    };
    // Indexed by letter, 'A' being 0, so the click strings may use A, B and C.
    const QStringList names = {"A.jpg", "B.JPG", "C.jpeg"};
    for (const auto& row : table) {
        // A new window per row, so no selection carries over.
        TFImageOverview overview(FFolder.Path());
        overview.Configure(OverviewSwitchesFor(TOverviewCaller::OpenPhoto));
        TModalHandler modal({[&](QDialog& dialog) {
            ASSERT_TRUE(WaitLoaded(overview));
            bool ctrl = false;
            // For "A^C" this clicks A, sets the flag at "^", and then Ctrl-clicks C. The flag is
            // cleared after a click, so in "A^BC" the last click is a plain one.
            for (const char* c = row.Clicks; *c; ++c) {
                if (*c == '^') {
                    ctrl = true;
                    continue;
                }
                ClickCard(overview, names[*c - 'A'], ctrl ? Qt::ControlModifier : Qt::NoModifier);
                ctrl = false;
            }
            EXPECT_EQ(overview.btnOK->isEnabled(), row.Ok) << row.Clicks;
            EXPECT_EQ(overview.btnRotate->isEnabled(), row.Rotate) << row.Clicks;
            EXPECT_EQ(overview.btnPhotoSize->isEnabled(), row.Resize) << row.Clicks;
            EXPECT_EQ(overview.btnDelete->isEnabled(), row.Delete) << row.Clicks;
            dialog.reject();
        }});
        overview.Execute(Album());
    }
}

// Four flat quarters: red, green / blue, yellow.
QByteArray QuarterJpeg(QSize size) {
    // The size should be even in both directions: the quarters use half the size rounded down, and
    // a leftover row or column would keep whatever the new image holds.
    QImage image(size, QImage::Format_BGR888);
    QPainter painter(&image);
    const int w = size.width() / 2, h = size.height() / 2;
    painter.fillRect(0, 0, w, h, QColor(220, 30, 30));
    painter.fillRect(w, 0, w, h, QColor(30, 200, 40));
    painter.fillRect(0, h, w, h, QColor(30, 40, 220));
    painter.fillRect(w, h, w, h, QColor(230, 220, 30));
    // The painter is ended before the image is encoded, so that drawing is complete.
    painter.end();
    return TestPictures::JpegBytes(image);
}

// Reads enabled states and not visibility, so it also works for callers that hide some of these
// buttons.
bool ButtonsAllDisabled(const TFImageOverview& overview) {
    return !overview.btnOK->isEnabled() && !overview.btnRotate->isEnabled() &&
           !overview.btnPhotoSize->isEnabled() && !overview.btnDelete->isEnabled();
}

TEST_F(ImageOverview, RotateTurnsEverySelectedFileAndReloadsTheGrid) {
    // Replaces the flat A.jpg with four colours at 200 by 100, because a flat photo would not show
    // which way it was turned.
    FFolder.Write(QDir(FFolder.Path()).relativeFilePath(Album()) + "/A.jpg",
                  QuarterJpeg({200, 100}));
    TFImageOverview overview(FFolder.Path());
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::OpenPhoto));
    TModalHandler modal;
    modal.Then([&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        ClickCard(overview, "A.jpg");
        ClickCard(overview, "B.JPG", Qt::ControlModifier);
        TModalHandler::Click(dialog, "Rotate photo");
        // Rotating reloads the grid, and the new cards start unselected, so the buttons are
        // checked after the wait.
        ASSERT_TRUE(WaitLoaded(overview));
        EXPECT_EQ(overview.Grid().Count(), 3);
        EXPECT_TRUE(ButtonsAllDisabled(overview));
        dialog.reject();
    });
    modal.Then([](QDialog& rotate) {
        EXPECT_EQ(rotate.windowTitle(), "Swap and rotate");
        // Rotation is chosen first and the angle second; OK then applies to both selected files.
        QTest::mouseClick(rotate.findChild<QRadioButton*>("rbRotate"), Qt::LeftButton);
        QTest::mouseClick(rotate.findChild<QRadioButton*>("rb90"), Qt::LeftButton);
        TModalHandler::Click(rotate, "OK");
    });
    overview.Execute(Album());
    const QImage a = TImageFile::Load(QDir(Album()).filePath("A.jpg"));
    // A quarter turn swaps the sides, so 200 by 100 becomes 100 by 200.
    ASSERT_EQ(a.size(), QSize(100, 200));
    // Turned clockwise: the blue bottom-left quarter is now top left.
    const QColor topLeft = a.pixelColor(25, 50);
    EXPECT_LT(topLeft.red(), 80);
    EXPECT_GT(topLeft.blue(), 160);
    EXPECT_EQ(TImageFile::ReadSize(QDir(Album()).filePath("B.JPG")), QSize(480, 640));
    // C was not selected and keeps its size.
    EXPECT_EQ(TImageFile::ReadSize(QDir(Album()).filePath("C.jpeg")), QSize(640, 480));
    // Three photos and notes.txt.
    EXPECT_EQ(QDir(Album()).entryList(QDir::Files).size(), 4); // no copies beside them
}

TEST_F(ImageOverview, ChangePhotosizeRewritesTheOnePhotoAndRedrawsItsCard) {
    const QString b = QDir(Album()).filePath("B.JPG");
    TFImageOverview overview(FFolder.Path());
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::OpenPhoto));
    // Kept outside the step's checks so that the card before the change can be compared with the
    // card after it.
    TClientImageCard* card = nullptr;
    TModalHandler modal;
    modal.Then([&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        card = CardOf(overview, "B.JPG");
        ASSERT_NE(card, nullptr);
        // The photo starts out wider than high, and the new size of 200 by 400 reverses that, so
        // the redrawn card is easy to recognise.
        EXPECT_GT(card->DisplayedPicture().width(), card->DisplayedPicture().height());
        ClickCard(overview, "B.JPG");
        TModalHandler::Click(dialog, "Change photosize...");
        // The card, not the grid, is drawn again: the same card shows the new shape.
        EXPECT_EQ(CardOf(overview, "B.JPG"), card);
        QElapsedTimer waited;
        waited.start();
        // The card refills in the background, so events are processed until it is done, for at
        // most 20 seconds.
        while (card->Refilling() && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_LT(card->DisplayedPicture().width(), card->DisplayedPicture().height());
        EXPECT_TRUE(ButtonsAllDisabled(overview));
        EXPECT_FALSE(card->Selected());
        // Cancelled, the dialog changes nothing: the selection and its buttons stay.
        ClickCard(overview, "A.jpg");
        TModalHandler::Click(dialog, "Change photosize...");
        EXPECT_TRUE(overview.btnOK->isEnabled());
        EXPECT_TRUE(overview.btnPhotoSize->isEnabled());
        dialog.reject();
    });
    modal.Then([](QDialog& dialog) {
        auto& size = TModalHandler::As<TFScaleImage>(dialog);
        EXPECT_EQ(size.Size->edtWidth->text(), "640");
        EXPECT_EQ(size.Size->edtHeight->text(), "480");
        // Switched off first, because 200 by 400 does not keep the 4 to 3 proportions of the
        // photo.
        size.Size->cbKeepScale->setChecked(false);
        size.Size->edtWidth->setText("200");
        size.Size->edtHeight->setText("400");
        TModalHandler::Click(dialog, "OK");
    });
    // Answers the second size dialog, the one that has to leave A.jpg alone.
    modal.Then([](QDialog& dialog) { TModalHandler::Click(dialog, "Cancel"); });
    overview.Execute(Album());
    // The file itself was rewritten, not just the card.
    EXPECT_EQ(TImageFile::ReadSize(b), QSize(200, 400));
    EXPECT_EQ(TImageFile::ReadSize(QDir(Album()).filePath("A.jpg")), QSize(640, 480));
}

TEST_F(ImageOverview, RotateOnAReadOnlyAlbumKeepsThePhotoAndNamesIt) {
    const QString a = QDir(Album()).filePath("A.jpg");
    // The exact bytes are kept, because a photo decoded and saved again could have the same size
    // and still differ.
    const QByteArray before = FFolder.Read(QDir(FFolder.Path()).relativeFilePath(a));
    TFImageOverview overview(FFolder.Path());
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::OpenPhoto));
    QString error;
    TModalHandler modal;
    modal.Then([&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        ClickCard(overview, "A.jpg");
        // Without write permission on the folder no file can be created or replaced in it,
        // although the photo itself is still readable.
        ASSERT_EQ(chmod(QFile::encodeName(Album()).constData(), 0555), 0);
        {
            // Root is not held back by permission bits, so the refusal would not happen in a run
            // as root. The scope is limited to the click that has to fail.
            TNoRootOverride noRoot;
            TModalHandler::Click(dialog, "Rotate photo");
        }
        // Write permission is restored before the remaining checks, and so that the temporary
        // folder can be removed afterwards.
        chmod(QFile::encodeName(Album()).constData(), 0755);
        ASSERT_TRUE(WaitLoaded(overview));
        EXPECT_EQ(overview.Grid().Count(), 3);
        dialog.reject();
    });
    // Accepts the rotate dialog as it opens; which turn is asked for does not matter when saving
    // fails.
    modal.Then([](QDialog& rotate) { TModalHandler::Click(rotate, "OK"); });
    // The error message follows the rotate dialog. The text of its labels is collected to look for
    // the photo's path.
    modal.Then([&](QDialog& message) {
        for (QLabel* label : message.findChildren<QLabel*>())
            error += label->text();
        TModalHandler::Click(message, "OK");
    });
    overview.Execute(Album());
    EXPECT_TRUE(error.contains(a)) << error.toStdString();
    EXPECT_EQ(FFolder.Read(QDir(FFolder.Path()).relativeFilePath(a)), before);
    // Three photos and notes.txt, so a failed save leaves no temporary file behind.
    EXPECT_EQ(QDir(Album()).entryList(QDir::Files).size(), 4); // nothing left beside it
}

TEST_F(ImageOverview, SelectPhotoAlbumShowsTheChosenAlbumAndRemembersIt) {
    // Two rows choose another album and one cancels, so both ways out of the chooser are covered.
    const struct {
        TOverviewCaller Caller;
        bool Management; // the chooser offers rename and delete
        bool Choose;
    } table[] = {
        {TOverviewCaller::OpenPhoto, true, true},
        {TOverviewCaller::InsertPhotos, false, true},
        {TOverviewCaller::NewSlideshow, false, false},
    };
    const TAlbumStore store(FFolder.Path());
    const QString work = store.AlbumFolder(store.CreateAlbum("Work").Folder);
    QDir().mkpath(work);
    // One photo, so the count tells the albums apart: 1 for Work, 3 for Holiday.
    TJpegEncoder::EncodeToFile(TestPictures::PhotoLike(64, 48), QDir(work).filePath("W.jpg"));
    for (const auto& row : table) {
        // Set again for each row, since an earlier row has stored Work as the album.
        TSettings(FFolder.Path()).SetAlbum(Album() + "/");
        TFImageOverview overview(FFolder.Path());
        overview.Configure(OverviewSwitchesFor(row.Caller));
        const std::string name = overview.Switches().Caption.toStdString();
        TModalHandler modal;
        modal.Then([&](QDialog& dialog) {
            ASSERT_TRUE(WaitLoaded(overview));
            ClickCard(overview, "A.jpg");
            // The chooser opens and is answered inside this call, so the next line waits for the
            // grid of whichever album was left showing.
            TModalHandler::Click(dialog, "Select photo album...");
            ASSERT_TRUE(WaitLoaded(overview));
            // A.jpg was selected before. The buttons are expected to be disabled after a choice
            // and after Cancel alike.
            EXPECT_TRUE(ButtonsAllDisabled(overview)) << name;
            dialog.reject();
        });
        modal.Then([&](QDialog& dialog) {
            auto& chooser = TModalHandler::As<TFMapOverview>(dialog);
            EXPECT_EQ(chooser.windowTitle(), "Select photo album") << name;
            EXPECT_EQ(chooser.btnRename->isVisible(), row.Management) << name;
            EXPECT_EQ(chooser.btnDelete->isVisible(), row.Management) << name;
            // Side by side in the chooser's grid, the album shown preselected.
            ASSERT_EQ(chooser.Cards().size(), 3);
            // The same top means that the first two cards share a row.
            EXPECT_EQ(chooser.Cards()[1]->y(), chooser.Cards()[0]->y()) << name;
            // Stops before the title is read through a null pointer.
            ASSERT_NE(chooser.SelectedCard(), nullptr) << name;
            EXPECT_EQ(chooser.SelectedCard()->Title(), "Holiday") << name;
            if (!row.Choose) {
                TModalHandler::Click(dialog, "Cancel");
                return;
            }
            // Searched by title, so the order of the cards in the chooser does not matter.
            for (TAlbumCard* card : chooser.Cards())
                if (card->Title() == "Work")
                    chooser.SelectCard(card);
            TModalHandler::Click(dialog, "Open");
        });
        overview.Execute(Album());
        const QString shown = row.Choose ? "Work" : "Holiday";
        EXPECT_EQ(overview.windowTitle(),
                  overview.Switches().Caption + " - Selected album: " + shown)
            << name;
        EXPECT_EQ(overview.lblAlbum->text(), "These photos belong to the photo album: " + shown)
            << name;
        EXPECT_EQ(overview.Grid().Count(), row.Choose ? 1 : 3) << name;
        // Both sides are cleaned, because the setting was stored with a closing separator and the
        // album path has none.
        EXPECT_EQ(QDir::cleanPath(TSettings(FFolder.Path()).Album()),
                  QDir::cleanPath(row.Choose ? work : Album()))
            << name;
    }
}

TEST_F(ImageOverview, EscapeClosesFromTheGridWithoutAChoice) {
    TFImageOverview overview(FFolder.Path());
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::OpenPhoto));
    TModalHandler modal({[&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        ClickCard(overview, "A.jpg");
        TClientImageCard* card = CardOf(overview, "A.jpg");
        // The key is sent to a focused card and not to the dialog, so Escape has to find its way
        // up from the grid.
        card->setFocus();
        QTest::keyClick(card, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    }});
    EXPECT_FALSE(overview.Execute(Album()));
    // A.jpg was selected when the window closed, yet a cancelled window must not return it.
    EXPECT_TRUE(overview.ResultList().isEmpty());
}

TEST_F(ImageOverview, ALargeAlbumShowsTheCardsNearTheViewAndKeepsLayoutAndSelectionForAll) {
    // P00.jpg to P59.jpg, padded to two digits so that name order and number order agree.
    for (int i = 0; i < 60; ++i)
        Photo(QStringLiteral("P%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    TSettings(FFolder.Path()).SetExploreDisplay(3); // 170-pixel cells: a few rows per view
    TFImageOverview overview(FFolder.Path());
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::OpenPhoto));
    QStringList inGridOrder;
    TModalHandler modal({[&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        TImageCardList& grid = overview.Grid();
        // 60 photos from here and three from the fixture.
        ASSERT_EQ(grid.Count(), 63);
        // Besides checking which cards are shown, the helper returns the files in grid order,
        // which the selection checks rely on.
        inGridOrder = TGridView::ExpectShownNearTheViewOnly(overview.CardGrid(),
                                                            TOverviewRules::GridLayout(170));
        TClientImageCard* last = grid.Get(grid.Count() - 1);

        // Hidden cards are selected like the others, in grid order.
        QTest::keyClick(&dialog, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(grid.SelectedFileList(), inGridOrder.join(u','));
        // A plain click after select all has to reduce 63 selected photos to this one.
        ClickCard(overview, QFileInfo(last->Filename()).fileName());
        EXPECT_EQ(grid.SelectedFileList(), inGridOrder.last());
        TModalHandler::Click(dialog, "Open");
    }});
    EXPECT_TRUE(overview.Execute(Album()));
    // The list that Open returns matches the selection in the grid at the moment of the click.
    EXPECT_EQ(overview.ResultList(), inGridOrder.last());
}

TEST_F(ImageOverview, AResizeOrAnotherDisplaySizeKeepsTheCardAtTheTopOfTheViewInView) {
    for (int i = 0; i < 60; ++i)
        Photo(QStringLiteral("P%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    TSettings(FFolder.Path()).SetExploreDisplay(3); // 170-pixel cells: 21 rows of three
    TFImageOverview overview(FFolder.Path());
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::OpenPhoto));
    TModalHandler modal({[&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        TCardGrid& grid = overview.CardGrid();
        // Halfway down, so there are cards above the view that move when the rows change.
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum() / 2);
        // The changes build on one another in the same window: wider, then narrowest, then smaller
        // cells, then the large ones again.
        const struct {
            const char* Name;
            std::function<void()> Change;
        } changes[] = {
            {"wider", [&] { dialog.resize(1400, dialog.height()); }},
            {"narrowest", [&] { dialog.resize(dialog.minimumWidth(), dialog.height()); }},
            {"small cells", [&] { overview.SetDisplayCode(1); }},
            {"large cells", [&] { overview.SetDisplayCode(3); }},
        };
        for (const auto& c : changes) {
            // Measured again before each change, since the one before it has moved the cards.
            const int top = TGridView::TopLeftCard(grid);
            const int columns = TGridView::RowLength(grid);
            // Card 0 would stay in view without any effort by the grid.
            ASSERT_GT(top, 0) << c.Name;
            c.Change();
            // Lets the pending layout and scrolling finish before positions are read.
            TGridView::Settle();
            // Each change must really alter the number of cards in a row, or keeping the card in
            // view would prove nothing.
            ASSERT_NE(TGridView::RowLength(grid), columns) << c.Name;
            EXPECT_TRUE(TGridView::InView(grid, overview.Grid().Get(top)))
                << c.Name << ": card " << top << " at " << overview.Grid().Get(top)->y()
                << ", view from " << grid.verticalScrollBar()->value();
        }
        dialog.reject();
    }});
    overview.Execute(Album());
}

} // namespace
