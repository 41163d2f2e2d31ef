/*
 * Drives the album functions through the real main window: actions are triggered, cards are
 * clicked, and the modal dialogs are answered by steps prepared beforehand. Each test starts with
 * a program folder of its own that holds the album "Example", and photos are written into that
 * album's folder as needed. The checks look at tabs, enabled actions and the albums on disk. Since
 * a triggered action does not return before its dialog is closed, the handler for the dialog has
 * to exist before the trigger.
 */
#include "albums/TAlbumCard.h"
#include "albums/TAlbumFlows.h"
#include "albums/TAlbumStore.h"
#include "albums/TFAlbumDialog.h"
#include "albums/TFAlbumPreview.h"
#include "albums/TFImageOverview.h"
#include "albums/TFMapOverview.h"
#include "common/ProgramValues.h"
#include "common/TSettings.h"
#include "imagecard/TCardFolderLoader.h"
#include "imagecard/TImageCard.h"
#include "imagecard/TImageCardList.h"
#include "mainwindow/TFMain.h"
#include "mainwindow/TFormTabSheet.h"
#include "mainwindow/TMainActions.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QAction>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class AlbumActions : public testing::Test {
protected:
    void SetUp() override {
        // The store and the main window work on the program folder, so it has to be set and filled
        // before the window is built.
        SetProgramFolder(FFolder.Path());
        FFolder.Write(QStringLiteral("Joliq.ini"), "[Startup]\nShowTip=0\n");
        // Called for its side effect: listing the albums of a fresh folder creates the example
        // album. The list itself is not used.
        TAlbumStore(FFolder.Path()).ListAlbums(); // "Example" in Album1
        FMain = std::make_unique<TFMain>();
        FMain->resize(900, 600);
        FMain->show();
    }
    // Destroys the window while its program folder still exists.
    void TearDown() override { FMain.reset(); }

    QString Photo(const QString& name) {
        return FFolder.Write(QStringLiteral("Albums/Album1/") + name,
                             TestPictures::JpegBytes(TestPictures::PhotoLike(48, 32)));
    }
    QAction* Action(const char* name) const {
        return FMain->Actions()->Action(QLatin1String(name));
    }
    // Null when the active tab is not the album management, which SelectExample checks first.
    TFMapOverview* Albums() const { return qobject_cast<TFMapOverview*>(FMain->ActiveForm()); }
    void SelectExample() {
        ASSERT_NE(Albums(), nullptr);
        TAlbumCard* card = Albums()->Cards().value(0);
        ASSERT_NE(card, nullptr);
        // A real click on the first card, which is "Example" as the fixture makes no other album.
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    }

    TTempFolder FFolder;
    std::unique_ptr<TFMain> FMain;
};

TEST_F(AlbumActions, ManageOpensOneTabWhoseSelectionEnablesTheAlbumActions) {
    const QString photo = Photo(QStringLiteral("a.jpg"));
    EXPECT_TRUE(Action("actAlbumMaintain")->isEnabled());
    EXPECT_FALSE(Action("actAlbumNew")->isEnabled());
    Action("actAlbumMaintain")->trigger();
    ASSERT_EQ(FMain->TabCount(), 1);
    EXPECT_EQ(FMain->PageControl()->tabText(0), QStringLiteral("Album management"));
    EXPECT_EQ(FMain->ActiveFormKind(), tfkAlbum);
    EXPECT_EQ(FMain->Tab(0)->ImageIndex(), 2);
    auto* strip = qobject_cast<TFAlbumDialog*>(FMain->Tab(0)->SidePanel());
    ASSERT_NE(strip, nullptr);

    // A new album needs just the active album tab, while the three actions below also need a
    // selected album.
    EXPECT_TRUE(Action("actAlbumNew")->isEnabled());
    for (const char* name : {"actAlbumOpen", "actAlbumDelete", "actAlbumRename"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
    SelectExample();
    for (const char* name : {"actAlbumOpen", "actAlbumDelete", "actAlbumRename"})
        EXPECT_TRUE(Action(name)->isEnabled()) << name;
    EXPECT_TRUE(strip->Button(QStringLiteral("actAlbumOpen"))->isEnabled());

    // From a photo tab, Manage comes back to the same album tab with its selection.
    FMain->OpenPhotoList({photo});
    ASSERT_EQ(FMain->TabCount(), 2);
    // The album tab is still open here but not active, and that alone turns the action off.
    EXPECT_FALSE(Action("actAlbumNew")->isEnabled());
    Action("actAlbumMaintain")->trigger();
    EXPECT_EQ(FMain->TabCount(), 2);
    ASSERT_EQ(FMain->ActiveForm(), FMain->Tab(0)->Form());
    EXPECT_TRUE(Albums()->AlbumSelected());

    // Close applies to the active tab, so the album tab goes and the photo tab remains.
    Action("actClose")->trigger();
    EXPECT_EQ(FMain->TabCount(), 1);
    EXPECT_EQ(FMain->ActiveFormKind(), tfkPhoto);
}

TEST_F(AlbumActions, DeleteAndRenameAreRefusedWhileAPhotoOfTheAlbumIsOpenInAnotherTab) {
    // The photo is opened first and so has tab 0, which is the tab closed further down.
    FMain->OpenPhotoList({Photo(QStringLiteral("a.jpg"))});
    Action("actAlbumMaintain")->trigger();
    SelectExample();
    const std::pair<const char*, QString> refusals[] = {
        {"actAlbumDelete", TAlbumFlows::DeleteInUseText()},
        {"actAlbumRename", TAlbumFlows::RenameInUseText()},
    };
    for (const auto& [action, text] : refusals) {
        QString shown;
        TModalHandler modal({[&shown](QDialog& dialog) {
            shown = TModalHandler::As<QMessageBox>(dialog).text();
            TModalHandler::Click(dialog, "OK");
        }});
        Action(action)->trigger();
        // Each refusal has its own text, so a message shown for the wrong action would fail here.
        EXPECT_EQ(shown, text) << action;
    }
    // The refused delete and rename must both have left the album under its old name.
    EXPECT_TRUE(TAlbumStore(FFolder.Path()).AlbumExists(QStringLiteral("Example")));

    // With the photo closed the same album can go.
    QWidget* albums = FMain->ActiveForm();
    ASSERT_TRUE(FMain->CloseFormTab(FMain->Tab(0)->Form()));
    // The form was remembered by pointer, because closing tab 0 moves the album tab to another
    // index.
    FMain->ShowFormTab(albums);
    {
        TModalHandler modal({[](QDialog& question) { TModalHandler::Click(question, "Yes"); }});
        Action("actAlbumDelete")->trigger();
    }
    EXPECT_FALSE(TAlbumStore(FFolder.Path()).AlbumExists(QStringLiteral("Example")));
    EXPECT_TRUE(Albums()->Cards().isEmpty());
    EXPECT_FALSE(Action("actAlbumDelete")->isEnabled());
}

TEST_F(AlbumActions, OpenShowsTheAlbumsPhotosAndOpensTheChosenOneAsATab) {
    Photo(QStringLiteral("a.jpg"));
    const QString b = Photo(QStringLiteral("b.jpg"));
    Action("actAlbumMaintain")->trigger();
    SelectExample();
    TModalHandler modal({[&](QDialog& dialog) {
        auto& photos = TModalHandler::As<TFImageOverview>(dialog);
        EXPECT_EQ(photos.windowTitle(), QStringLiteral("Photos - Selected album: Example"));
        // The photos are loaded in the background. The local event loop lets the loader go on and
        // ends at its Finished signal, or after 30 seconds, so a loader that never finishes fails
        // the count below instead of hanging the test.
        if (photos.Loader().Busy()) {
            QEventLoop loop;
            QObject::connect(&photos.Loader(), &TCardFolderLoader::Finished, &loop,
                             &QEventLoop::quit);
            QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        ASSERT_EQ(photos.Grid().Count(), 2);
        // The card is found by its path, so the test does not depend on the order of the grid.
        for (int i = 0; i < photos.Grid().Count(); ++i)
            if (photos.Grid().Get(i)->Filename() == b)
                QTest::mouseClick(photos.Grid().Get(i), Qt::LeftButton);
        TModalHandler::Click(dialog, "Open");
    }});
    Action("actAlbumOpen")->trigger();
    ASSERT_EQ(FMain->TabCount(), 2);
    EXPECT_EQ(FMain->ActiveFormKind(), tfkPhoto);
    // Tab 0 is the album management, so the opened photo is tab 1.
    EXPECT_EQ(FMain->Tab(1)->PhotoPath(), b);
}

TEST_F(AlbumActions, ViewAlbumChoosesAnAlbumWithoutManagementThenPreviewsIt) {
    Photo(QStringLiteral("a.jpg"));
    Photo(QStringLiteral("b.jpg"));
    // The current album is not preselected in this chooser.
    TSettings().SetAlbum(FFolder.File(QStringLiteral("Albums/Album1/")));
    QAction* viewAlbum = FMain->Actions()->miViewAlbum;
    EXPECT_TRUE(viewAlbum->isEnabled());

    // Cancelled in the chooser: no preview.
    {
        // The inner block ends this handler before the next one is made. Its single title shows
        // that no preview followed the cancelled chooser.
        TModalHandler modal({[](QDialog& dialog) { TModalHandler::Click(dialog, "Cancel"); }});
        viewAlbum->trigger();
        EXPECT_EQ(modal.Titles(), QStringList{QStringLiteral("Select photo album")});
    }

    // Starts at -1 so that a preview that never opened differs from one without photos.
    int previewed = -1;
    // One step for each dialog, in the order in which they open: the chooser, then the preview.
    TModalHandler modal({
        [](QDialog& dialog) {
            auto& chooser = TModalHandler::As<TFMapOverview>(dialog);
            // The same form serves as album management and as chooser; as a chooser it must not
            // offer to change albums.
            EXPECT_FALSE(chooser.btnRename->isVisible());
            EXPECT_FALSE(chooser.btnDelete->isVisible());
            EXPECT_FALSE(chooser.AlbumSelected());
            ASSERT_FALSE(chooser.Cards().isEmpty());
            QTest::mouseClick(chooser.Cards()[0], Qt::LeftButton, {},
                              chooser.Cards()[0]->rect().center());
            TModalHandler::Click(dialog, "Open");
        },
        [&previewed](QDialog& dialog) {
            auto& preview = TModalHandler::As<TFAlbumPreview>(dialog);
            previewed = preview.Count();
            EXPECT_EQ(preview.CurrentIndex(), 0);
            TModalHandler::Click(dialog, "<< Back");
        },
    });
    viewAlbum->trigger();
    EXPECT_EQ(modal.Titles(), QStringList({QStringLiteral("Select photo album"),
                                           QStringLiteral("View album - Example")}));
    EXPECT_EQ(previewed, 2);
}

} // namespace
