/*
 * Follows the choice of albums and photos from the composer windows through the overview dialogs
 * and back. Inserting runs the photo overview modally and turns the picked files into picture
 * objects of the window, while saving can open the album chooser on top of the save dialog. The
 * tests share a program folder with two albums, and the settings stored there carry the chosen
 * album from one dialog to the next. Scripted modal steps play the user, so they must be in place
 * before the blocking call.
 */
#include "albums/TAlbumCard.h"
#include "albums/TAlbumStore.h"
#include "albums/TFImageOverview.h"
#include "albums/TFMapOverview.h"
#include "balloons/TImageBaloon.h"
#include "common/ProgramValues.h"
#include "common/TSettings.h"
#include "composer/TFCreateDesktop.h"
#include "composer/TFImageEditor.h"
#include "composer/TOptionsDialog.h"
#include "composer/TSaveFotoDialog.h"
#include "imagecard/TImageCard.h"
#include "support/TModalHandler.h"
#include "support/TOverviewPick.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A program folder with the albums "Example" (Album1, three photos) and "Holiday" (Album2).
class AlbumChoice : public testing::Test {
protected:
    void SetUp() override {
        // Comes first, because the dialogs and settings used later work from the program folder,
        // which has to be the temporary one.
        SetProgramFolder(FFolder.Path());
        const TAlbumStore store(FFolder.Path());
        // Called for its effect, as the list itself is dropped. It comes before CreateAlbum so
        // that "Holiday" becomes the second album, after "Example".
        store.ListAlbums();
        FHoliday = store.AlbumFolder(store.CreateAlbum(QStringLiteral("Holiday")).Folder);
        QDir().mkpath(FHoliday);
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            FPhotos << FFolder.Write(QStringLiteral("Albums/Album1/") + QLatin1String(name),
                                     TestPictures::JpegBytes(TestPictures::PhotoLike(80, 60)));
        FPhoto = FFolder.Write(QStringLiteral("Albums/Album1/photo.JPEG"),
                               TestPictures::JpegBytes(TestPictures::PhotoLike(400, 300)));
    }
    // The options dialog is one global object shared by the composer windows, so a test that
    // leaves it visible would affect the next one.
    void TearDown() override { TOptionsDialog::HideGlobal(); }

    // Lists the source files in object order, which is the order of insertion. The cast skips
    // objects that are not pictures, so the result can be shorter than ObjectCount().
    QStringList SourcesOf(const TFPhotoWindow& window) const {
        QStringList sources;
        for (int i = 0; i < window.ObjectCount(); ++i)
            if (auto* picture = dynamic_cast<TImageBaloon*>(window.Object(i)))
                sources << picture->SourceFile();
        return sources;
    }

    TTempFolder FFolder;
    QString FHoliday;
    QStringList FPhotos;
    QString FPhoto;
};

// "Photos..." picks these photos in the overview and inserts them.
TModalHandler::TStep InsertPicked(QStringList names) {
    // The names are captured by value, because the step runs later, when InsertPhotos opens the
    // overview, and the argument is gone by then.
    return [names](QDialog& dialog) {
        auto& overview = TModalHandler::As<TFImageOverview>(dialog);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert photos - Selected album: Example"));
        EXPECT_TRUE(overview.btnSelectAlbum->isVisible());
        EXPECT_FALSE(overview.btnRotate->isVisible());
        EXPECT_FALSE(overview.pnlStrip->isVisible());
        // A failed ASSERT leaves only this lambda, not the test, so Insert is then not clicked.
        ASSERT_TRUE(TOverviewPick::Pick(overview, names));
        TModalHandler::Click(dialog, QStringLiteral("Insert"));
    };
}

TEST_F(AlbumChoice, PhotosInsertsThePickedPhotosInTheOrderTheyWerePicked) {
    TFImageEditor editor;
    editor.ImageCard()->SetScreenSize(QSize(1280, 1024));
    editor.resize(600, 500);
    editor.show();
    editor.OpenPhoto(FPhoto);
    {
        // The inner scope ends each handler before the next one is created, so that its steps
        // serve just one call of InsertPhotos.
        TModalHandler modal({InsertPicked({"c.jpg", "a.jpg"})});
        editor.InsertPhotos();
    }
    // Picking c before a makes c object 0 and a object 1, although a comes first by name. The last
    // one inserted ends up selected.
    EXPECT_EQ(SourcesOf(editor), QStringList({FPhotos[2], FPhotos[0]}));
    EXPECT_EQ(editor.SelectedObject(), editor.Object(1));
    // The same photo again becomes a picture of its own.
    {
        TModalHandler modal({InsertPicked({"c.jpg"})});
        editor.InsertPhotos();
    }
    EXPECT_EQ(SourcesOf(editor), QStringList({FPhotos[2], FPhotos[0], FPhotos[2]}));
    EXPECT_NE(editor.Object(0), editor.Object(2));
    // Cancelled: nothing more.
    {
        TModalHandler modal({[](QDialog& dialog) { TModalHandler::Click(dialog, "Cancel"); }});
        editor.InsertPhotos();
    }
    EXPECT_EQ(editor.ObjectCount(), 3);
}

TEST_F(AlbumChoice, PhotosOnANewWallpaperMarksItModified) {
    TFCreateDesktop wallpaper;
    wallpaper.resize(400, 400);
    wallpaper.show();
    wallpaper.NewPhoto(176, 208);
    // A new wallpaper starts unmodified; without this check the final one could pass for the wrong
    // reason.
    ASSERT_FALSE(wallpaper.IsModified());
    TModalHandler modal({InsertPicked({"b.jpg"})});
    wallpaper.InsertPhotos();
    EXPECT_EQ(SourcesOf(wallpaper), QStringList({FPhotos[1]}));
    EXPECT_TRUE(wallpaper.IsModified());
}

TEST_F(AlbumChoice, SaveDialogSelectsAnAlbumAsTheFolderAndRemembersIt) {
    const struct {
        const char* Button; // in the chooser
        const char* Caption;
        bool Moved;
    } table[] = {
        {"Open", "Save (Album: Holiday)", true},
        {"Cancel", "Save (Album: Example)", false},
    };
    const QString example = QFileInfo(FPhoto).absolutePath() + QLatin1Char('/');
    for (const auto& row : table) {
        // Puts the stored album back for each row, since the first row leaves "Holiday" in the
        // settings and the Cancel row expects "Example".
        TSettings().SetAlbum(example);
        TSaveFotoDialog dialog;
        dialog.SetAlbumFolder(example);
        dialog.SetForcedExtension(QStringLiteral(".JPG"));
        dialog.SetInitialName(QStringLiteral("beach"));
        TModalHandler modal;
        modal.Then([&](QDialog& save) {
            EXPECT_TRUE(dialog.btnSelectAlbum->isEnabled());
            // This click opens the chooser and returns only after the second step has closed it,
            // so the caption checked next already shows the outcome of that choice.
            TModalHandler::Click(save, QStringLiteral("Select an album"));
            EXPECT_EQ(save.windowTitle(), QLatin1String(row.Caption));
            TModalHandler::Click(save, QStringLiteral("OK"));
        });
        modal.Then([&](QDialog& choose) {
            auto& chooser = TModalHandler::As<TFMapOverview>(choose);
            EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Select an album"));
            EXPECT_FALSE(chooser.btnRename->isVisible());
            EXPECT_FALSE(chooser.btnDelete->isVisible());
            ASSERT_NE(chooser.SelectedCard(), nullptr); // on the current album
            EXPECT_EQ(chooser.SelectedCard()->Title(), QStringLiteral("Example"));
            // "Holiday" is selected in both rows. With Cancel the folder must still be "Example",
            // which shows that selecting a card alone changes nothing.
            for (TAlbumCard* card : chooser.Cards())
                if (card->Title() == QStringLiteral("Holiday"))
                    chooser.SelectCard(card);
            TModalHandler::Click(choose, QLatin1String(row.Button));
        });
        ASSERT_TRUE(dialog.Execute()) << row.Button;
        const QString folder = row.Moved ? FHoliday + QLatin1Char('/') : example;
        // Both sides are cleaned, so doubled or trailing slashes do not matter, only the folder
        // and the name "beach.JPG".
        EXPECT_EQ(QDir::cleanPath(dialog.FileName()),
                  QDir::cleanPath(folder + QStringLiteral("beach.JPG")))
            << row.Button;
        EXPECT_EQ(QDir::cleanPath(TSettings().Album()), QDir::cleanPath(folder)) << row.Button;
    }
}

} // namespace
