#include "albums/TFImageOverview.h"

#include "albums/TAlbumStore.h"
#include "albums/TOverviewRules.h"
#include "codecs/TJpegEncoder.h"
#include "common/TMessageDialog.h"
#include "common/TSettings.h"
#include "imagecard/TCardFolderLoader.h"
#include "imagecard/TImageCard.h"
#include "imagecard/TImageCardList.h"
#include "imagecard/TThumbnailQueue.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>
#include <atomic>
#include <gtest/gtest.h>

namespace {

class ImageOverview : public testing::Test {
protected:
    ImageOverview() {
        const TAlbumStore store(FFolder.Path());
        store.ListAlbums(); // makes the index
        store.CreateAlbum("Holiday");
        TAlbumRecord record;
        EXPECT_TRUE(store.FindAlbum("Holiday", record));
        FAlbum = QDir::cleanPath(store.AlbumFolder(record.Folder));
        for (const char* name : {"A.jpg", "B.JPG", "C.jpeg"})
            Photo(name);
        FFolder.Write(QDir(FFolder.Path()).relativeFilePath(FAlbum) + "/notes.txt", "not listed");
    }
    QString Photo(const QString& name) {
        QImage image(640, 480, QImage::Format_BGR888);
        image.fill(QColor(30, 120, 200));
        const QString path = QDir(FAlbum).filePath(name);
        TJpegEncoder::EncodeToFile(image, path);
        return path;
    }
    QString Album() const { return FAlbum; }

    static bool WaitLoaded(TFImageOverview& overview) {
        if (!overview.Loader().Busy())
            return true;
        QEventLoop loop;
        QObject::connect(&overview.Loader(), &TCardFolderLoader::Finished, &loop,
                         &QEventLoop::quit);
        QTimer::singleShot(30'000, &loop, [&loop] { loop.exit(1); });
        return loop.exec() == 0;
    }
    static TClientImageCard* CardOf(TFImageOverview& overview, const QString& name) {
        for (int i = 0; i < overview.Grid().Count(); ++i)
            if (QFileInfo(overview.Grid().Get(i)->Filename()).fileName() == name)
                return overview.Grid().Get(i);
        return nullptr;
    }
    static void ClickCard(TFImageOverview& overview, const QString& name,
                          Qt::KeyboardModifiers modifiers = {}) {
        TClientImageCard* card = CardOf(overview, name);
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
    overview.SetOnConfirm([&](QString&, const QString& list) {
        handed << list;
        return true;
    });
    TModalHandler modal({[&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        EXPECT_EQ(dialog.windowTitle(), "New Slideshow - Selected album: Holiday");
        EXPECT_EQ(overview.Grid().Count(), 3); // the text file is not listed
        EXPECT_FALSE(overview.btnOK->isEnabled());
        ClickCard(overview, "A.jpg");
        ClickCard(overview, "B.JPG");
        ClickCard(overview, "A.jpg");
        EXPECT_TRUE(overview.btnOK->isEnabled());
        TModalHandler::Click(dialog, "Save Slideshow");
        EXPECT_TRUE(dialog.isVisible()); // close on OK is off for slideshows
        TModalHandler::Click(dialog, "Close");
    }});
    EXPECT_FALSE(overview.Execute(Album()));
    const QString a = QDir(Album()).filePath("A.jpg");
    const QString b = QDir(Album()).filePath("B.JPG");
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
        ClickCard(overview, "A.jpg");
        ClickCard(overview, "B.JPG");
        TModalHandler::Click(dialog, "Open");
    }});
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
    EXPECT_EQ(overview.ResultList(),
              QStringLiteral("\"%1\",\"%2\"")
                  .arg(QDir(Album()).filePath("A.jpg"), QDir(Album()).filePath("C.jpeg")));
}

TEST_F(ImageOverview, DeleteKeyAsksAndDeletesEvenWithTheButtonHidden) {
    TFImageOverview overview(FFolder.Path());
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::NewSlideshow));
    overview.SetOnConfirm([](QString&, const QString&) { return true; });
    TModalHandler modal;
    modal.Then([&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        EXPECT_FALSE(overview.btnDelete->isVisible());
        ClickCard(overview, "B.JPG");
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
    TSettings(FFolder.Path()).SetExploreDisplay(4);
    TFImageOverview overview(FFolder.Path());
    EXPECT_EQ(overview.CellSize(), 550);
    overview.SetDisplayCode(1);
    EXPECT_EQ(TSettings(FFolder.Path()).ExploreDisplay(), 1);
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::InsertPhotos));
    TModalHandler modal({[&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        const int columns =
            TOverviewRules::Columns(overview.findChild<QWidget*>("sbGrid")->width() - 2, 75);
        ASSERT_GE(columns, 3);
        EXPECT_EQ(overview.Grid().Get(2)->geometry(), QRect(10 + 2 * 80, 10, 75, 75));
        std::atomic<int> larger{0};
        TClientImageCard::SharedThumbnailQueue().SetDecodeObserver(
            [&](const TThumbnailRequest& request) { larger += request.Box == 170; });
        overview.SetDisplayCode(3);
        EXPECT_EQ(overview.Grid().Get(1)->size(), QSize(170, 170));
        // The cards ask for thumbnails of the larger size instead of stretching the small ones.
        QElapsedTimer waited;
        waited.start();
        while (larger.load() < 3 && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(larger.load(), 3);
        for (int i = 0; i < overview.Grid().Count(); ++i)
            EXPECT_EQ(overview.Grid().Get(i)->ThumbnailBox(), 170) << i;
        TClientImageCard::SharedThumbnailQueue().WaitDecoded();
        TClientImageCard::SharedThumbnailQueue().SetDecodeObserver({});
        dialog.reject();
    }});
    overview.Execute(Album());
}

TEST_F(ImageOverview, ALargeAlbumShowsTheCardsNearTheViewAndKeepsLayoutAndSelectionForAll) {
    for (int i = 0; i < 60; ++i)
        Photo(QStringLiteral("P%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    TSettings(FFolder.Path()).SetExploreDisplay(3); // 170-pixel cells: a few rows per view
    TFImageOverview overview(FFolder.Path());
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::OpenPhoto));
    QStringList inGridOrder;
    const auto pictureBack = [](TClientImageCard* card) {
        QElapsedTimer waited;
        waited.start();
        while (card->Refilling() && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return !card->PictureReleased() && !card->DisplayedPicture().isNull();
    };
    TModalHandler modal({[&](QDialog& dialog) {
        ASSERT_TRUE(WaitLoaded(overview));
        TImageCardList& grid = overview.Grid();
        ASSERT_EQ(grid.Count(), 63);
        auto* scroll = overview.findChild<QScrollArea*>("sbGrid");
        const int columns = TOverviewRules::Columns(scroll->viewport()->width(), 170);
        // Every card has its place, shown or not.
        for (int i = 0; i < grid.Count(); ++i) {
            EXPECT_EQ(grid.Get(i)->geometry(),
                      QRect(TOverviewRules::CardPosition(i, columns, 170, 170), QSize(170, 170)))
                << i;
            inGridOrder << QStringLiteral("\"%1\"").arg(grid.Get(i)->Filename());
        }
        TClientImageCard* first = grid.Get(0);
        TClientImageCard* last = grid.Get(grid.Count() - 1);
        EXPECT_TRUE(first->isVisible());
        EXPECT_TRUE(pictureBack(first));
        EXPECT_FALSE(last->isVisible());
        EXPECT_TRUE(last->PictureReleased());

        // Scrolled to the end: the last card comes with its picture, the first one goes.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        EXPECT_TRUE(last->isVisible());
        EXPECT_TRUE(pictureBack(last));
        EXPECT_FALSE(first->isVisible());
        EXPECT_TRUE(first->PictureReleased());

        // Hidden cards are selected like the others, in grid order.
        QTest::keyClick(&dialog, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(grid.SelectedFileList(), inGridOrder.join(u','));
        ClickCard(overview, QFileInfo(last->Filename()).fileName());
        EXPECT_EQ(grid.SelectedFileList(), inGridOrder.last());
        TModalHandler::Click(dialog, "Open");
    }});
    EXPECT_TRUE(overview.Execute(Album()));
    EXPECT_EQ(overview.ResultList(), inGridOrder.last());
}

} // namespace
