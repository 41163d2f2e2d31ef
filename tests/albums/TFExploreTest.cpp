/*
 * Runs the photo browser both as the album import window and as a dialog that hands back a
 * selection, along with the two overview windows that open it. The fixture prepares an album, a
 * camera folder with three pictures and a text file, and an empty folder. Modal windows block the
 * test, so their answers are queued as steps beforehand and taken in the order in which the
 * dialogs appear. A message opened by a click is therefore answered by a later step while the step
 * that clicked is still waiting. Start folder and location history pass through the settings
 * stored in the temporary folder, so tests set them before the browser opens and read them back
 * afterwards.
 */
#include "albums/TFExplore.h"

#include "albums/TFImageOverview.h"
#include "albums/TFMapOverview.h"

#include "albums/TAlbumImportBrowser.h"
#include "albums/TAlbumStore.h"
#include "albums/TExploreRules.h"
#include "codecs/TJpegEncoder.h"
#include "common/TMessageDialog.h"
#include "common/TSettings.h"
#include "imagecard/TCardFolderLoader.h"
#include "imagecard/TCardGrid.h"
#include "imagecard/TClientImageCard.h"
#include "imagecard/TImageCardList.h"
#include "support/TGridView.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Waits (at most 30 s) for a grid's thumbnails.
bool WaitIdle(TCardFolderLoader& loader) {
    // A loader that is already idle has no Finished signal left to send, and the loop below would
    // then sit out the full 30 seconds.
    if (!loader.Busy())
        return true;
    QEventLoop loop;
    QObject::connect(&loader, &TCardFolderLoader::Finished, &loop, &QEventLoop::quit);
    // The loop is the timer's context object, so the timer cannot fire into it after an early
    // return has destroyed it. Exit code 1 marks the timeout, while quit gives 0.
    QTimer::singleShot(30'000, &loop, [&loop] { loop.exit(1); });
    return loop.exec() == 0;
}

class Explore : public testing::Test {
protected:
    // The camera folder mixes extension spellings with a text file, so listing it tests the
    // filter: three pictures count and notes.txt does not.
    Explore() {
        const TAlbumStore store(FFolder.Path());
        store.ListAlbums(); // the index with the example album
        store.CreateAlbum("Holiday");
        TAlbumRecord record;
        EXPECT_TRUE(store.FindAlbum("Holiday", record));
        FAlbum = store.AlbumFolder(record.Folder);
        FCamera = FFolder.File("camera");
        QDir().mkpath(FCamera);
        for (const char* name : {"p1.jpg", "p2.JPG", "p3.jpeg"})
            Photo(FCamera, name);
        FFolder.Write("camera/notes.txt", "not a picture");
        FEmpty = FFolder.File("empty");
        QDir().mkpath(FEmpty);
    }
    // Makes the folder when it is missing. The missing-folder test relies on this to let a folder
    // turn up while the question is open.
    static void Photo(const QString& folder, const QString& name) {
        QDir().mkpath(folder);
        QImage image(320, 240, QImage::Format_BGR888);
        image.fill(QColor(200, 60, 30));
        TJpegEncoder::EncodeToFile(image, QDir(folder).filePath(name));
    }
    static bool WaitLoaded(TFExplore& explore) { return WaitIdle(explore.Loader()); }
    static void ClickCard(TFExplore& explore, int index,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Indices follow the grid's order, so with the fixture's files 0 is p1.jpg, 1 is p2.JPG
        // and 2 is p3.jpeg.
        TClientImageCard* card = explore.Grid().Get(index);
        ASSERT_NE(card, nullptr) << index;
        QTest::mouseClick(card, Qt::LeftButton, modifiers, card->rect().center());
    }
    static int Selected(TFExplore& explore) {
        int count = 0;
        // Goes through every card in the list, including cards that are not on screen in a large
        // folder.
        for (int i = 0; i < explore.Grid().Count(); ++i)
            count += explore.Grid().Card(i)->Selected();
        return count;
    }
    // Return is sent to the edit field inside the combo box, because setting the text alone does
    // not confirm it.
    static void TypeLocation(TFExplore& explore, const QString& text) {
        explore.cbLocation->lineEdit()->setText(text);
        QTest::keyClick(explore.cbLocation->lineEdit(), Qt::Key_Return);
    }
    // The text is captured by value, since the step runs long after this function has returned.
    static TModalHandler::TStep Error(const QString& text) {
        return [text](QDialog& dialog) {
            EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), text);
            TModalHandler::Click(dialog, "OK");
        };
    }
    // The optional action runs while the question is still open, just before the button is
    // pressed. That lets a test change the disk between the failed attempt and the retry.
    static TModalHandler::TStep AbortRetry(const QString& text, const QString& button,
                                           std::function<void()> before = {}) {
        // Copies everything, as the returned step outlives the arguments.
        return [=](QDialog& dialog) {
            EXPECT_EQ(TModalHandler::As<QMessageBox>(dialog).text(), text);
            if (before)
                before();
            TModalHandler::Click(dialog, button);
        };
    }

    TTempFolder FFolder;
    QString FAlbum;
    QString FCamera;
    QString FEmpty;
};

TEST_F(Explore, AlbumImportKeepsTheWindowOpenWithTheSelectionCleared) {
    // The import browser gets no start folder from the test; it takes it from this setting.
    TSettings(FFolder.Path()).SetExploreDirectory(FCamera);
    int refreshed = 0;
    TModalHandler modal;
    // The first step plays the whole browser session. Its Import click opens the summary, which
    // the second step answers before the click returns.
    modal.Then([&](QDialog& dialog) {
        auto& explore = TModalHandler::As<TFExplore>(dialog);
        EXPECT_EQ(dialog.windowTitle(), "Import photos into album: Holiday");
        EXPECT_EQ(explore.CurrentFolder(), FCamera + "/");
        ASSERT_TRUE(WaitLoaded(explore));
        EXPECT_EQ(explore.Grid().Count(), 3); // the text file is not listed
        // The second card starts at 10 + 100 + 5 = 115: left margin, one cell of 100 and a gap of
        // 5.
        EXPECT_EQ(explore.Grid().Get(1)->geometry(), QRect(115, 10, 100, 100));
        EXPECT_FALSE(explore.btnImport->isEnabled());
        ClickCard(explore, 0);
        EXPECT_TRUE(explore.btnImport->isEnabled());
        // Selecting a card moves the focus to Import, so the keyboard can confirm straight away.
        EXPECT_TRUE(explore.btnImport->hasFocus());
        ClickCard(explore, 2, Qt::ControlModifier);
        QTest::mouseDClick(explore.Grid().Get(2), Qt::LeftButton); // does not import here
        EXPECT_EQ(refreshed, 0);
        // The double-click also acts on the selection, so it is built again: a plain click starts
        // over with card 0 and Ctrl adds card 2.
        ClickCard(explore, 0);
        ClickCard(explore, 2, Qt::ControlModifier);
        EXPECT_EQ(Selected(explore), 2);
        TModalHandler::Click(dialog, "Import");
        // By the time Click returns, the summary has been answered and the callback has run
        // exactly once for the two photos.
        EXPECT_EQ(refreshed, 1);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Selected(explore), 0);
        EXPECT_FALSE(explore.btnImport->isEnabled());
        // The history stores the folder without the trailing separator that CurrentFolder has.
        EXPECT_EQ(explore.History().Entries().value(0), FCamera);
        TModalHandler::Click(dialog, "Close");
    });
    modal.Then([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), "2 photos succesfully imported");
        TModalHandler::Click(dialog, "OK");
    });
    // Returns once the browser is closed, so the checks on disk and settings below see the
    // finished import.
    TAlbumImportBrowser::Run(FFolder.Path(), FAlbum, "Holiday", nullptr, [&] { ++refreshed; });
    EXPECT_TRUE(QFileInfo::exists(QDir(FAlbum).filePath("p1.jpg")));
    EXPECT_TRUE(QFileInfo::exists(QDir(FAlbum).filePath("p3.jpeg")));
    // The middle card was not selected, so its file must stay out of the album.
    EXPECT_FALSE(QFileInfo::exists(QDir(FAlbum).filePath("p2.JPG")));
    // A new settings object is made after the run, to look at what was stored.
    const TSettings settings(FFolder.Path());
    EXPECT_EQ(settings.ExploreDirectory(), FCamera);
    EXPECT_EQ(settings.ExplorerFavorites().value(0), FCamera);
}

TEST_F(Explore, ImportThatMayCloseHandsTheSelectionBackAndSetsCaptionAndLabel) {
    Photo(FAlbum, "first.jpg");
    Photo(FAlbum, "second.jpg");
    TFExplore explore(FFolder.Path());
    TExploreSwitches switches;
    switches.Caption = "Browse";
    explore.Configure(switches);
    QString handed;
    // The hook may rewrite the name through its reference, and its return value decides whether
    // the window may close.
    explore.SetOnImport([&](QString& name, const QString& list) {
        handed = list;
        name = "/some/where/chosen.jpg";
        return true;
    });
    TModalHandler modal({[&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Browse - Selected album: Holiday");
        EXPECT_EQ(explore.lblAlbum->text(), "These photos belong to the photo album: Holiday");
        ASSERT_TRUE(WaitLoaded(explore));
        ASSERT_EQ(explore.Grid().Count(), 2);
        ClickCard(explore, 1);
        // No step closes the window: the double-click imports, the hook returns true, and that
        // ends Execute with true.
        QTest::mouseDClick(explore.Grid().Get(1), Qt::LeftButton); // imports by default
    }});
    EXPECT_TRUE(explore.Execute(FAlbum));
    // The list holds full paths in double quotes, also when there is just one.
    const QString second = "\"" + QDir(FAlbum).filePath("second.jpg") + "\"";
    EXPECT_EQ(handed, second);
    EXPECT_EQ(explore.ResultList(), second);
    // The hook put in "/some/where/chosen.jpg"; the folder and the extension are dropped from it.
    EXPECT_EQ(explore.NameValue(), "chosen");
}

// One run of the missing start folder: which buttons are pressed, and where the browser ends up.
struct TMissingCase {
    const char* Name;
    QStringList Answers; // the buttons pressed in turn; the card goes in before the last Retry
    bool CardInserted;
    const char* Shown; // "card" or "/"
};

// Explore already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ExploreMissing : public Explore, public testing::WithParamInterface<TMissingCase> {};

TEST_P(ExploreMissing, StartFolderThatIsNotThereAsksAbortOrRetry) {
    const TMissingCase& c = GetParam();
    const QString card = FFolder.File("card");
    const QString text = "Could not open path " + card + "/. Check if the path is available.";
    TFExplore explore(FFolder.Path());
    TModalHandler modal;
    // Queues one question per answer. With "Retry", "Retry" the first retry fails and asks again,
    // and the folder is made just before the second one.
    for (int i = 0; i < c.Answers.size(); ++i) {
        const bool last = i == c.Answers.size() - 1;
        // "last" is captured by value because the loop variable's scope has ended when the step
        // runs; the other captures live as long as the test.
        modal.Then(AbortRetry(text, c.Answers[i], [&, last] {
            if (last && c.CardInserted)
                Photo(card, "later.jpg");
        }));
    }
    // Queued after the answers, because the questions come up before the browser itself is
    // handled.
    modal.Then([&](QDialog& dialog) {
        const QString shown = c.Shown == QStringLiteral("card") ? card + "/" : "/";
        EXPECT_EQ(explore.CurrentFolder(), shown);
        // The location box leaves out the closing separator that CurrentFolder keeps.
        EXPECT_EQ(explore.cbLocation->currentText(), TExploreRules::WithoutSeparator(shown));
        ASSERT_TRUE(WaitLoaded(explore));
        // How many pictures lie in the root depends on the machine, so the count is checked for
        // the card alone.
        if (c.CardInserted) {
            EXPECT_EQ(explore.Grid().Count(), 1);
        }
        dialog.reject();
    });
    EXPECT_FALSE(explore.Execute(card));
}

// The names end up in the test names, where Google Test accepts letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExploreMissing,
    testing::Values(TMissingCase{"retry_until_the_card_is_in", {"Retry", "Retry"}, true, "card"},
                    TMissingCase{"abort_shows_the_root", {"Retry", "Abort"}, false, "/"}),
    [](const auto& c) { return std::string(c.param.Name); });

TEST_F(Explore, HistoryWhoseFirstFolderIsGoneIsKeptAndTheStartFolderShown) {
    const QString gone = FFolder.File("gone");
    // The first entry does not exist on disk, while the second one does.
    TSettings(FFolder.Path()).SetExplorerFavorites({gone, FEmpty});
    TFExplore explore(FFolder.Path());
    TModalHandler modal({[&](QDialog& dialog) { // no error: the history is not navigated
        EXPECT_EQ(explore.CurrentFolder(), FCamera + "/");
        // Both entries are still listed, so a folder that is gone is not dropped from the history.
        EXPECT_EQ(explore.cbLocation->count(), 2);
        EXPECT_EQ(explore.cbLocation->itemText(0), gone);
        dialog.reject();
    }});
    explore.Execute(FCamera);
    // Browsing FCamera without importing adds nothing: the stored list is the same, in the same
    // order.
    EXPECT_EQ(TSettings(FFolder.Path()).ExplorerFavorites(), QStringList({gone, FEmpty}));
}

TEST_F(Explore, HistoryFirstFolderIsShownWithoutAStartFolder) {
    // Both folders exist here, so the first entry can serve as the start folder when Execute gets
    // an empty string.
    TSettings(FFolder.Path()).SetExplorerFavorites({FCamera, FEmpty});
    TFExplore explore(FFolder.Path());
    TModalHandler modal({[&](QDialog& dialog) {
        EXPECT_EQ(explore.CurrentFolder(), FCamera + "/");
        EXPECT_EQ(explore.cbLocation->currentText(), FCamera);
        // Choosing an entry of the drop-down list goes there.
        explore.cbLocation->activated(1);
        // Entry 1 is FEmpty. The signal is sent by hand, as a user's choice from the list would
        // send it.
        EXPECT_EQ(explore.CurrentFolder(), FEmpty + "/");
        dialog.reject();
    }});
    explore.Execute(QString());
}

TEST_F(Explore, TypedLocationGoesThereOrSaysItIsNotFound) {
    TFExplore explore(FFolder.Path());
    TModalHandler modal;
    modal.Then([&](QDialog& dialog) {
        // The message opens inside this call and is answered by the second step, so the folder can
        // be checked on the next line.
        TypeLocation(explore, FFolder.File("nowhere"));
        EXPECT_EQ(explore.CurrentFolder(), FEmpty + "/"); // the error changed nothing
        // Typed with a closing separator: CurrentFolder must not double it, and the tree gives the
        // folder without it.
        TypeLocation(explore, FCamera + "/");
        EXPECT_EQ(explore.CurrentFolder(), FCamera + "/");
        EXPECT_EQ(explore.TreeFolder(), FCamera);
        dialog.reject();
    });
    modal.Then(Error("Could not find the directory. Check if the directory is typed correctly"));
    explore.Execute(FEmpty);
}

TEST_F(Explore, KeysSelectAllAndReloadAndAnEmptyFolderKeepsImportDisabled) {
    TFExplore explore(FFolder.Path());
    TModalHandler modal({[&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(explore));
        EXPECT_EQ(explore.Grid().Count(), 0);
        EXPECT_FALSE(explore.btnImport->isEnabled());
        // Select all in an empty grid selects nothing, so Import has to stay disabled.
        QTest::keyClick(&dialog, Qt::Key_A, Qt::ControlModifier);
        EXPECT_FALSE(explore.btnImport->isEnabled());
        TypeLocation(explore, FCamera);
        ASSERT_TRUE(WaitLoaded(explore));
        QTest::keyClick(&dialog, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(Selected(explore), 3);
        EXPECT_TRUE(explore.btnImport->isEnabled());
        // Written while the browser is open; the new file counts after F5 has read the folder
        // again.
        Photo(FCamera, "p4.jpg");
        QTest::keyClick(&dialog, Qt::Key_F5);
        ASSERT_TRUE(WaitLoaded(explore));
        EXPECT_EQ(explore.Grid().Count(), 4);
        EXPECT_FALSE(explore.btnImport->isEnabled()); // the reload starts unselected
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    }});
    // Escape counts as closing without a choice, hence false.
    EXPECT_FALSE(explore.Execute(FEmpty));
}

// --- A folder of hundreds of photos ----------------------------------------------------

class ExploreLargeFolder : public Explore {
protected:
    ExploreLargeFolder() {
        // The numbers are padded to three digits, q000.jpg to q149.jpg, so sorting by name equals
        // sorting by number.
        for (int i = 0; i < 150; ++i)
            Photo(FCamera, QStringLiteral("q%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
    }
};

TEST_F(ExploreLargeFolder, ShowsTheCardsNearTheViewAndKeepsLayoutAndSelectionForAll) {
    TFExplore explore(FFolder.Path());
    TModalHandler modal({[&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(explore));
        TImageCardList& list = explore.Grid();
        // 150 added here plus the three pictures of the base fixture.
        ASSERT_EQ(list.Count(), 153);
        // The helper checks which cards are shown and returns the files in grid order, ready to
        // compare with the selection below.
        const QStringList inGridOrder =
            TGridView::ExpectShownNearTheViewOnly(explore.CardGrid(), TExploreRules::GridLayout);

        // Hidden cards are selected like the others, in grid order.
        QTest::keyClick(&dialog, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(list.SelectedFileList(), inGridOrder.join(u','));
        EXPECT_TRUE(explore.btnImport->isEnabled());
        dialog.reject();
    }});
    explore.Execute(FCamera);
}

TEST_F(ExploreLargeFolder, AResizeKeepsTheCardAtTheTopOfTheViewInView) {
    TFExplore explore(FFolder.Path());
    TModalHandler modal({[&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(explore));
        TCardGrid& grid = explore.CardGrid();
        // Starts halfway down. At the very top, card 0 would stay in view whatever the resize did.
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum() / 2);
        // First wider, then as narrow as the dialog allows, so the rows once get longer and once
        // shorter.
        for (const int width : {1400, dialog.minimumWidth()}) {
            // Taken anew in each round, because the previous resize may have put another card at
            // the top left.
            const int top = TGridView::TopLeftCard(grid);
            const int columns = TGridView::RowLength(grid);
            ASSERT_GT(top, 0);
            dialog.resize(width, dialog.height());
            TGridView::Settle();
            // Without a change in the row length the cards would not move, and the check below
            // would prove nothing.
            ASSERT_NE(TGridView::RowLength(grid), columns) << width;
            EXPECT_TRUE(TGridView::InView(grid, explore.Grid().Get(top)))
                << width << ": card " << top << " at " << explore.Grid().Get(top)->y()
                << ", view from " << grid.verticalScrollBar()->value();
        }
        dialog.reject();
    }});
    explore.Execute(FCamera);
}

TEST_F(Explore, DrivesAreTheMountedVolumesAndAMissingOneFallsBackToTheRoot) {
    TFExplore explore(FFolder.Path());
    ASSERT_GE(explore.cbDrive->count(), 1);
    EXPECT_EQ(explore.cbDrive->itemText(0), "/");
    // A path that was never created stands in for a drive that has gone away.
    explore.cbDrive->addItem(FFolder.File("unplugged"));
    TModalHandler modal({[&](QDialog& dialog) {
        // The box is first set to the missing drive, so the check below proves that it was moved
        // back to "/".
        explore.cbDrive->setCurrentIndex(explore.cbDrive->count() - 1);
        explore.DriveChosen(explore.cbDrive->count() - 1);
        EXPECT_EQ(explore.CurrentFolder(), "/");
        EXPECT_EQ(explore.cbDrive->currentText(), "/");
        dialog.reject();
    }});
    // Answers the question that DriveChosen opens while the first step is still running.
    modal.Then(AbortRetry("Selected drive inaccessible.", "Abort"));
    explore.Execute(FEmpty);
}

// One import through the browser the album windows open: the first photo of the camera
// folder, the summary answered, the browser closed.
void ThenImportFirstPhoto(TModalHandler& modal, const QString& caption) {
    // The caption is copied, since the step runs after this function has returned.
    modal.Then([caption](QDialog& dialog) {
        auto& explore = TModalHandler::As<TFExplore>(dialog);
        EXPECT_EQ(dialog.windowTitle(), caption);
        ASSERT_TRUE(WaitIdle(explore.Loader()));
        ASSERT_GE(explore.Grid().Count(), 1);
        TClientImageCard* card = explore.Grid().Get(0);
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        // The click returns after the summary step queued below has answered, so Close reaches a
        // free window.
        TModalHandler::Click(dialog, "Import");
        TModalHandler::Click(dialog, "Close");
    });
    modal.Then([](QDialog& message) { TModalHandler::Click(message, "OK"); });
}

TEST_F(Explore, PhotoOverviewShowsImportForAnOpenedAlbumAndReloadsItsGridAfterwards) {
    // Goes through the callers to check that OpenAlbum alone gets the Import button.
    for (TOverviewCaller caller :
         {TOverviewCaller::OpenPhoto, TOverviewCaller::InsertPhotos, TOverviewCaller::NewSlideshow,
          TOverviewCaller::NewScreensaver, TOverviewCaller::ContactSheet,
          TOverviewCaller::EmailPhotos, TOverviewCaller::OpenAlbum}) {
        TFImageOverview overview(FFolder.Path());
        overview.Configure(OverviewSwitchesFor(caller));
        // The window is not shown here, so isVisible would be false for every button; isHidden
        // tells whether the button itself was switched off.
        EXPECT_EQ(!overview.btnImport->isHidden(), caller == TOverviewCaller::OpenAlbum)
            << int(caller);
    }
    // The browser opened by "Import photos..." starts in this folder.
    TSettings(FFolder.Path()).SetExploreDirectory(FCamera);
    TFImageOverview overview(FFolder.Path());
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::OpenAlbum));
    overview.SetOnConfirm([](QString&, const QString&) { return true; });
    TModalHandler modal;
    modal.Then([&](QDialog& dialog) {
        EXPECT_EQ(overview.Grid().Count(), 0); // the new album is empty
        TModalHandler::Click(dialog, "Import photos...");
        // The import makes the overview reload its grid, so wait again before counting the one
        // photo.
        ASSERT_TRUE(WaitIdle(overview.Loader()));
        EXPECT_EQ(overview.Grid().Count(), 1);
        dialog.reject();
    });
    // Queued after the overview's own step, because the browser opens from inside it.
    ThenImportFirstPhoto(modal, "Import photos into album: Holiday");
    overview.Execute(FAlbum);
    EXPECT_TRUE(QFileInfo::exists(QDir(FAlbum).filePath("p1.jpg")));
}

TEST_F(Explore, AlbumOverviewImportsIntoTheSelectedAlbum) {
    TSettings(FFolder.Path()).SetExploreDirectory(FCamera);
    TFMapOverview overview(FFolder.Path());
    overview.SetManagementTab(true);
    overview.show();
    // The album is picked by its folder name, not by its title or full path.
    overview.Execute(QDir(FAlbum).dirName());
    ASSERT_TRUE(overview.btnImport->isEnabled());
    TModalHandler modal;
    ThenImportFirstPhoto(modal, "Import photos into album: Holiday");
    // Calls the import directly. It returns after both queued dialogs are done, so the copied
    // photo can be checked at once.
    overview.ImportIntoAlbum();
    EXPECT_TRUE(QFileInfo::exists(QDir(FAlbum).filePath("p1.jpg")));
}

} // namespace
