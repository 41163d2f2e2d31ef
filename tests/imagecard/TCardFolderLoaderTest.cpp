/*
 * Loads real image files from a temporary folder through the folder loader and checks which cards
 * it announces, which files it drops and how often it finishes. The fixture supplies the card
 * factory and turns each signal into text in Ready or Dropped or a count in Finished, so a test
 * can compare whole sequences. Results arrive through the event loop, so a test calls Load, then
 * RunUntilFinished, and only then reads the records.
 */
#include "imagecard/TCardFolderLoader.h"

#include "CardTestFiles.h"
#include "imagecard/TImageCard.h"
#include "imagecard/TImageCardList.h"
#include "imagecard/TThumbnailQueue.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CardFolderLoader : public testing::Test {
protected:
    CardFolderLoader() {
        FGrid.resize(800, 600);
        FGrid.show();
        FLoader.SetCardFactory([this](const QString&) {
            // The grid is the Qt parent, so it owns the card along with the list that holds it.
            auto* card = new TImageCard(&FGrid);
            card->setGeometry(0, 0, 104, 104);
            card->hide();
            return card;
        });
        QObject::connect(&FLoader, &TCardFolderLoader::CardReady, [this](TClientImageCard* card) {
            // What a grid sees before it shows the card.
            Ready << QStringLiteral("%1 %2 %3")
                         .arg(QFileInfo(card->Filename()).fileName())
                         .arg(card->ErrorState() ? "error" : "ok")
                         .arg(card->DisplayedPicture().isNull() ? "empty" : "picture");
            // The card must still be hidden, as the factory left it. This handler decides when it
            // is shown, and by then the picture or error state is settled.
            EXPECT_FALSE(card->isVisible());
            card->show();
        });
        QObject::connect(
            &FLoader, &TCardFolderLoader::FileDropped,
            [this](const QString& file, const QString&) { Dropped << QFileInfo(file).fileName(); });
        QObject::connect(&FLoader, &TCardFolderLoader::Finished, [this] { ++Finished; });
    }

    bool RunUntilFinished() {
        // A load that is already over will not emit Finished again, so waiting for it would last
        // until the guard fires.
        if (!FLoader.Busy())
            return true;
        QEventLoop loop;
        QObject::connect(&FLoader, &TCardFolderLoader::Finished, &loop, &QEventLoop::quit);
        // The loop is the timer's context object, so a pending timer dies with it and cannot touch
        // a loop that is gone. Exit code 1 makes a timeout return false, while quit gives 0.
        QTimer::singleShot(60'000, &loop, [&loop] { loop.exit(1); }); // hang guard only
        return loop.exec() == 0;
    }

    // Members are destroyed in reverse order: the loader goes before the queue and list it was
    // given, and the list goes before the grid that parents its cards.
    TTempFolder FFolder;
    QWidget FGrid;
    TImageCardList FList;
    TThumbnailQueue FQueue{3};
    TCardFolderLoader FLoader{FList, FQueue};
    QStringList Ready;
    QStringList Dropped;
    int Finished = 0;
};

TEST_F(CardFolderLoader, CardsArriveInFileOrderAndUnloadableFilesAreDropped) {
    // Good files alternate with three kinds of failure: bytes that are no picture, a picture over
    // the size limit and a path for which no picture was made.
    const QStringList files = {
        CardTestFiles::Jpeg(FFolder, "a.jpg", 1600, 1200),
        CardTestFiles::Garbage(FFolder, "b.jpg"),
        CardTestFiles::Png(FFolder, "c.png", 200, 100),
        CardTestFiles::OverLimitJpeg(FFolder, "d.jpg"),
        CardTestFiles::Jpeg(FFolder, "e.jpg", 800, 600),
        FFolder.File("f.jpg"),
    };
    FLoader.Load(files);
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(Ready, QStringList({"a.jpg ok picture", "c.png ok picture", "e.jpg ok picture"}));
    EXPECT_EQ(Dropped, QStringList({"b.jpg", "d.jpg", "f.jpg"}));
    EXPECT_EQ(Finished, 1);
    // Shown cards already have their picture: nothing is decoded a second time.
    EXPECT_TRUE(FQueue.Idle());
    EXPECT_TRUE(TClientImageCard::SharedThumbnailQueue().Idle());
    EXPECT_EQ(FList.Count(), 3);
    EXPECT_EQ(FList.CountShowable(), 3);
    EXPECT_TRUE(FList.Get(1)->HighQuality()); // the small PNG
}

TEST_F(CardFolderLoader, NewLoadCancelsTheEarlierOne) {
    QStringList first;
    for (int i = 0; i < 6; ++i)
        first << CardTestFiles::Jpeg(FFolder, QStringLiteral("old%1.jpg").arg(i), 1200, 900);
    const QString fresh = CardTestFiles::Jpeg(FFolder, "new.jpg", 640, 480);
    // No event loop runs between the two loads. The cancelled one must report neither its six
    // cards nor its end, which leaves one Ready entry and one Finished.
    FLoader.Load(first);
    FLoader.Load({fresh});
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(Ready, QStringList({"new.jpg ok picture"}));
    EXPECT_EQ(Finished, 1);
}

TEST_F(CardFolderLoader, EmptyFolderFinishesAtOnce) {
    // Finished has to arrive inside Load itself, since no event loop runs before the check.
    FLoader.Load({});
    EXPECT_EQ(Finished, 1);
    EXPECT_FALSE(FLoader.Busy());
}

} // namespace
