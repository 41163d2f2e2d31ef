#include "albums/TFMapOverview.h"

#include "albums/TAlbumCard.h"
#include "albums/TAlbumStore.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Types a name into the name box and presses OK.
TModalHandler::TStep EnterName(const QString& name, QString* askedCaption = nullptr) {
    return [name, askedCaption](QDialog& dialog) {
        auto& input = TModalHandler::As<QInputDialog>(dialog);
        if (askedCaption)
            *askedCaption = input.windowTitle();
        input.setTextValue(name);
        input.accept();
    };
}

class MapOverview : public testing::Test {
protected:
    MapOverview() {
        const TAlbumStore store(FFolder.Path());
        store.ListAlbums(); // makes the index with "Example" in Album1
        store.CreateAlbum("Holiday");
    }
    static QStringList Titles(const TFMapOverview& overview) {
        QStringList titles;
        for (const TAlbumCard* card : overview.Cards())
            titles << card->Title();
        return titles;
    }
    static void Press(QWidget& widget, Qt::Key key) { QTest::keyClick(&widget, key); }

    TTempFolder FFolder;
};

TEST_F(MapOverview, NewAlbumComesLastUnselectedAndARenamedCardStaysSelected) {
    TFMapOverview overview(FFolder.Path());
    overview.SetManagementTab(true);
    overview.show();
    EXPECT_FALSE(overview.Execute(QStringLiteral("Album2"))); // a tab returns at once
    ASSERT_EQ(Titles(overview), QStringList({"Example", "Holiday"}));
    TAlbumCard* holiday = overview.Cards()[1];
    EXPECT_TRUE(holiday->IsOpen());
    EXPECT_EQ(overview.ChosenAlbumName(), QStringLiteral("Holiday"));

    {
        QString caption;
        TModalHandler modal({EnterName(QStringLiteral("Summer"), &caption)});
        Press(overview, Qt::Key_Insert);
        EXPECT_EQ(caption, QStringLiteral("New album..."));
    }
    ASSERT_EQ(Titles(overview), QStringList({"Example", "Holiday", "Summer"}));
    EXPECT_FALSE(overview.Cards()[2]->IsOpen());
    EXPECT_EQ(overview.SelectedCard(), holiday);

    {
        TModalHandler modal({EnterName(QStringLiteral("Crete"))});
        Press(overview, Qt::Key_F2);
    }
    EXPECT_EQ(Titles(overview), QStringList({"Example", "Crete", "Summer"}));
    EXPECT_EQ(overview.SelectedCard(), holiday);
    EXPECT_TRUE(holiday->IsOpen());
    EXPECT_EQ(overview.ChosenAlbumName(), QStringLiteral("Crete"));
    EXPECT_TRUE(TAlbumStore(FFolder.Path()).AlbumExists(QStringLiteral("Crete")));
}

TEST_F(MapOverview, SelectingMovesTheOpenBookAndKeysWalkTheCards) {
    TFMapOverview overview(FFolder.Path());
    overview.SetManagementTab(true);
    overview.show();
    overview.Execute(QString());
    EXPECT_FALSE(overview.AlbumSelected());
    TAlbumCard* example = overview.Cards()[0];
    TAlbumCard* holiday = overview.Cards()[1];
    QTest::mouseClick(example, Qt::LeftButton, {}, example->rect().center());
    EXPECT_TRUE(example->IsOpen());
    Press(overview, Qt::Key_End);
    EXPECT_TRUE(holiday->IsOpen());
    EXPECT_FALSE(example->IsOpen());
    Press(overview, Qt::Key_Left);
    EXPECT_EQ(overview.SelectedCard(), example);
    EXPECT_EQ(overview.SelectedAlbumFolderPath(),
              TAlbumStore(FFolder.Path()).AlbumFolder(QStringLiteral("Album1")));
}

TEST_F(MapOverview, DeleteAsksThenRebuildsTheListWithNothingSelected) {
    TFMapOverview overview(FFolder.Path());
    overview.show();
    TModalHandler modal({[&](QDialog& dialog) {
                             EXPECT_FALSE(overview.btnDelete->isEnabled());
                             QTest::mouseClick(overview.Cards()[0], Qt::LeftButton);
                             EXPECT_TRUE(overview.btnDelete->isEnabled());
                             TModalHandler::Click(dialog, "Delete album...");
                             EXPECT_EQ(Titles(overview), QStringList({"Holiday"}));
                             EXPECT_FALSE(overview.AlbumSelected());
                             EXPECT_FALSE(overview.btnOpen->isEnabled());
                             dialog.reject();
                         },
                         [](QDialog& question) { TModalHandler::Click(question, "Yes"); }});
    EXPECT_FALSE(overview.Execute(QString()));
    EXPECT_FALSE(TAlbumStore(FFolder.Path()).AlbumExists(QStringLiteral("Example")));
}

TEST_F(MapOverview, ChooserWithoutManagementButtonsStillMakesAlbumsAndReturnsTheChoice) {
    TFMapOverview overview(FFolder.Path());
    overview.setWindowTitle(QStringLiteral("Select photo album"));
    overview.ShowManagementButtons(false);
    TModalHandler modal({[&](QDialog& dialog) {
                             EXPECT_FALSE(overview.btnDelete->isVisible());
                             EXPECT_FALSE(overview.btnRename->isVisible());
                             EXPECT_TRUE(overview.btnNew->isVisible());
                             // Open does nothing until an album is selected.
                             EXPECT_FALSE(overview.btnOpen->isEnabled());
                             Press(dialog, Qt::Key_Insert);
                             ASSERT_EQ(overview.Cards().size(), 3);
                             TAlbumCard* made = overview.Cards()[2];
                             QTest::mouseClick(made, Qt::LeftButton);
                             EXPECT_TRUE(overview.btnOpen->isEnabled());
                             TModalHandler::Click(dialog, "Open");
                         },
                         EnterName(QStringLiteral("Birthday"))});
    EXPECT_TRUE(overview.Execute(QString()));
    EXPECT_EQ(overview.ChosenAlbumName(), QStringLiteral("Birthday"));
    TAlbumRecord record;
    ASSERT_TRUE(TAlbumStore(FFolder.Path()).FindAlbum(QStringLiteral("Birthday"), record));
    EXPECT_EQ(overview.SelectedAlbumFolderPath(),
              TAlbumStore(FFolder.Path()).AlbumFolder(record.Folder));
}

} // namespace
