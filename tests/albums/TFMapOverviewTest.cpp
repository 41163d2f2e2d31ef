/*
 * Drives the album overview through real key presses, clicks and dialogs, then compares its cards,
 * buttons and chosen album with what a store finds on disk. Each test gets a fresh temporary
 * folder holding two albums, and the overview and the stores share no state here except that
 * folder's path. The overview runs either as a tab, where Execute returns at once, or as a modal
 * dialog, where a TModalHandler created beforehand has to act from inside Execute until the dialog
 * closes.
 */
#include "albums/TFMapOverview.h"

#include "albums/TAlbumCard.h"
#include "albums/TAlbumStore.h"
#include "albums/TBookPictures.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"

#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Types a name into the name box and presses OK.
TModalHandler::TStep EnterName(const QString& name, QString* askedCaption = nullptr) {
    // The step runs only when a dialog opens, after EnterName has returned, so the name is
    // captured by value. The caption is written through a plain pointer, so the caller's string
    // has to outlive the handler.
    return [name, askedCaption](QDialog& dialog) {
        auto& input = TModalHandler::As<QInputDialog>(dialog);
        if (askedCaption)
            *askedCaption = input.windowTitle();
        // The text has to be set before accept, because accepting closes the box with whatever it
        // holds at that moment.
        input.setTextValue(name);
        input.accept();
    };
}

class MapOverview : public testing::Test {
protected:
    // The tests count on the resulting order: "Example" is card 0 and "Holiday" is card 1.
    MapOverview() {
        const TAlbumStore store(FFolder.Path());
        store.ListAlbums(); // makes the index with "Example" in Album1
        store.CreateAlbum("Holiday");
    }
    // Reads the titles from the cards themselves, in card order, so a comparison checks both what
    // is displayed and where.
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
    // Execute takes a folder name, not a title: "Album2" selects "Holiday". The false result does
    // not mean the selection failed, as the checks below show.
    EXPECT_FALSE(overview.Execute(QStringLiteral("Album2"))); // a tab returns at once
    ASSERT_EQ(Titles(overview), QStringList({"Example", "Holiday"}));
    // This pointer is kept across the insert and the rename. The later comparisons with it require
    // the same card object to survive both, not just an equal title.
    TAlbumCard* holiday = overview.Cards()[1];
    EXPECT_TRUE(holiday->IsOpen());
    EXPECT_EQ(overview.ChosenAlbumName(), QStringLiteral("Holiday"));

    {
        // Declared before the handler, so it is still alive whenever the step writes to it.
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
        // F2 acts on the selected card. "Crete" would sort before "Example", so finding it still
        // at index 1 shows that a rename does not reorder the cards by title.
        Press(overview, Qt::Key_F2);
    }
    EXPECT_EQ(Titles(overview), QStringList({"Example", "Crete", "Summer"}));
    EXPECT_EQ(overview.SelectedCard(), holiday);
    EXPECT_TRUE(holiday->IsOpen());
    EXPECT_EQ(overview.ChosenAlbumName(), QStringLiteral("Crete"));
    // A new store on the same folder shows that the rename reached the disk and not only the card.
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
    // With two cards, End goes to index 1 and Left then goes back to index 0. The book that was
    // open closes as the selection moves.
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
    // The handler must exist before Execute blocks. Its steps follow the order in which dialogs
    // open: the first runs in the overview, the second answers the question raised by the delete
    // click.
    TModalHandler modal({[&](QDialog& dialog) {
                             EXPECT_FALSE(overview.btnDelete->isEnabled());
                             QTest::mouseClick(overview.Cards()[0], Qt::LeftButton);
                             EXPECT_TRUE(overview.btnDelete->isEnabled());
                             TModalHandler::Click(dialog, "Delete album...");
                             // The question was answered inside the click above, so the list is
                             // already rebuilt here. Cards are fetched anew instead of being kept
                             // from before the deletion.
                             EXPECT_EQ(Titles(overview), QStringList({"Holiday"}));
                             EXPECT_FALSE(overview.AlbumSelected());
                             EXPECT_FALSE(overview.btnOpen->isEnabled());
                             // Rejecting makes Execute return false, yet the album stays deleted:
                             // closing the overview does not undo it.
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
                             // A child widget counts as visible only while its window is shown, so
                             // these checks have to run inside the open dialog.
                             EXPECT_FALSE(overview.btnDelete->isVisible());
                             EXPECT_FALSE(overview.btnRename->isVisible());
                             EXPECT_TRUE(overview.btnNew->isVisible());
                             // Open does nothing until an album is selected.
                             EXPECT_FALSE(overview.btnOpen->isEnabled());
                             Press(dialog, Qt::Key_Insert);
                             // Insert opens the name box, which the second step fills in before
                             // the key press returns. Two albums plus one give three, with the new
                             // card at index 2, still unselected and so clicked next.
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
    // The new album's folder name is looked up by title, so the path check does not assume how
    // folders are numbered.
    ASSERT_TRUE(TAlbumStore(FFolder.Path()).FindAlbum(QStringLiteral("Birthday"), record));
    EXPECT_EQ(overview.SelectedAlbumFolderPath(),
              TAlbumStore(FFolder.Path()).AlbumFolder(record.Folder));
}

TEST_F(MapOverview, EveryButtonShowsItsWholeCaption) {
    TFMapOverview overview(FFolder.Path());
    overview.show();
    for (const QPushButton* button : overview.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The area left for the caption once the style has taken its frame and margins. Comparing
        // with the full button width would let a clipped caption pass.
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room.width())
            << button->text().toStdString();
    }
}

// A 40 x 30 bitmap: a book of one colour on the magenta background the card leaves out.
void WriteBook(const QString& path, QColor colour) {
    // The coloured part covers x 10 to 29 and y 5 to 24, leaving a magenta border of 10 pixels at
    // the sides and 5 at top and bottom.
    QImage book(40, 30, QImage::Format_RGB888);
    book.fill(QColor(255, 0, 255));
    for (int y = 5; y < 25; ++y)
        for (int x = 10; x < 30; ++x)
            book.setPixelColor(x, y, colour);
    ASSERT_TRUE(book.save(path, "BMP"));
}

TEST_F(MapOverview, BooksAreTheProgramFolderPicturesOrDrawnWhenTheseAreMissingOrBroken) {
    const QColor closed(0, 200, 0);
    const QColor open(0, 0, 220);
    const QString closedFile = FFolder.File(TBookPictures::ClosedFileName);
    const QString openFile = FFolder.File(TBookPictures::OpenFileName);
    enum class TFile { Good, Missing, Broken };
    const struct {
        TFile Closed, Open;
    } cases[] = {
        {TFile::Good, TFile::Good}, {TFile::Missing, TFile::Broken}, {TFile::Broken, TFile::Good}};
    for (const auto& c : cases) {
        // The cases share one folder, so pictures from the previous case must go first, or a
        // Missing file would still be found.
        QFile::remove(closedFile);
        QFile::remove(openFile);
        if (c.Closed == TFile::Good)
            WriteBook(closedFile, closed);
        if (c.Open == TFile::Good)
            WriteBook(openFile, open);
        if (c.Closed == TFile::Broken || c.Open == TFile::Broken) {
            // A bitmap cut after its header.
            QImage whole(40, 30, QImage::Format_RGB888);
            whole.fill(Qt::green);
            // Only one file is broken per case, so a case with both Broken would need this choice
            // extended.
            const QString broken = c.Closed == TFile::Broken ? closedFile : openFile;
            ASSERT_TRUE(whole.save(broken, "BMP"));
            // A 24-bit bitmap of this size has 54 header bytes and 30 rows of 120 bytes. Cutting
            // it to 80 keeps the header and just 26 of the 3600 pixel bytes.
            ASSERT_TRUE(QFile::resize(broken, 80));
        }
        TFMapOverview overview(FFolder.Path());
        overview.SetManagementTab(true);
        overview.show();
        overview.Execute(QString());
        TAlbumCard* card = overview.Cards()[0];
        // Both samplers grab the card again on each call, since selecting it changes the picture.
        const auto centre = [card] { return card->grab().toImage().pixelColor(55, 40); };
        const auto corner = [card] { return card->grab().toImage().pixelColor(8, 3); };
        const QColor background = card->palette().color(QPalette::Window);
        // Unselected comes first because selecting opens the book. For the Broken and Good pair,
        // the first pass expects a drawn book and the second the blue picture.
        for (const bool selected : {false, true}) {
            if (selected)
                overview.SelectCard(card);
            const bool good = (selected ? c.Open : c.Closed) == TFile::Good;
            const QColor book = selected ? open : closed;
            SCOPED_TRACE(testing::Message() << "closed " << int(c.Closed) << " open " << int(c.Open)
                                            << " selected " << selected);
            // A null picture marks the fallback, in which the card draws the book itself.
            EXPECT_EQ(card->BookPicture().isNull(), !good);
            if (good) {
                EXPECT_EQ(centre(), book);
                // The bitmap's background is left out: the card shows through.
                EXPECT_EQ(corner(), background);
            } else {
                // The drawn book's exact colour is left open; it only has to differ from both test
                // pictures and from the bare card.
                EXPECT_NE(centre(), closed);
                EXPECT_NE(centre(), open);
                EXPECT_NE(centre(), background); // a book is drawn there
            }
        }
    }
}

} // namespace
