/*
 * Checks the card list with real card widgets: mouse clicks travel from a card into the selection
 * rules and come back out through the list's callbacks. It also covers lifetime, because a card
 * can be deleted by the list through FreeAll, by the grid as its Qt parent, or directly. Whichever
 * happens, the card must leave the list exactly once.
 */
#include "imagecard/TImageCardList.h"

#include "CardTestFiles.h"
#include "imagecard/TImageCard.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A grid window with five cards in a row, owned by the list.
class ImageCardList : public testing::Test {
protected:
    void SetUp() override {
        FGrid = std::make_unique<QWidget>();
        FGrid->resize(600, 130);
        for (int i = 0; i < 5; ++i) {
            auto* card = new TImageCard(FGrid.get());
            // The last card ends at 10 + 460 + 110 = 580, inside the 600-pixel window.
            card->setGeometry(10 + 115 * i, 10, 110, 110);
            card->SetFilename(QStringLiteral("/album/p%1.jpg").arg(i));
            FList.Add(card);
        }
        FList.SetShowProgress(false);
        FGrid->show();
    }

    void Click(int index, Qt::KeyboardModifiers modifiers = {}) {
        // The point (1, 1) lies on the card's own border, outside the inner panel.
        QTest::mouseClick(FList.Get(index), Qt::LeftButton, modifiers, QPoint(1, 1));
    }

    // Declared before FList, so the list is destroyed first, while the grid that parents its cards
    // still exists.
    std::unique_ptr<QWidget> FGrid;
    TImageCardList FList;
};

TEST_F(ImageCardList, ClicksOnCardsGoThroughSelectionRules) {
    QStringList reported;
    FList.SetOnSelectCard([&reported](TClientImageCard* card) { reported << card->Filename(); });
    Click(3);
    Click(1);
    EXPECT_FALSE(FList.Get(3)->Selected());
    EXPECT_TRUE(FList.Get(1)->Selected());
    FList.SetSelectMode(TCardSelection::ToggleBit); // Ctrl held
    Click(4);
    Click(0);
    // Click order, not grid order: card 1 stayed selected from single mode, then 4 and 0 were
    // added.
    EXPECT_EQ(FList.SelectedFileList(), R"("/album/p1.jpg","/album/p4.jpg","/album/p0.jpg")");
    // Four clicks, four reports: card 3 being unselected by the click on card 1 adds none.
    EXPECT_EQ(reported.size(), 4);
    EXPECT_EQ(FList.Get(0)->Color(), QColor::fromRgba(TClientImageCard::SelectedColorValue));
}

TEST_F(ImageCardList, DoubleClickReachesTheList) {
    TClientImageCard* opened = nullptr;
    FList.SetOnCardDblClick([&opened](TClientImageCard* card) { opened = card; });
    QTest::mouseDClick(FList.Get(2), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(opened, FList.Get(2));
}

TEST_F(ImageCardList, SelectAllWithProgressWindow) {
    FList.SetShowProgress(true);
    Click(2);
    FList.SelectAll();
    for (int i = 0; i < FList.Count(); ++i)
        EXPECT_TRUE(FList.Get(i)->Selected()) << i;
    // Card 2 was selected before the run and keeps its number; the others are numbered after it.
    EXPECT_EQ(FList.Get(2)->SelectionNumber(), 1);
    EXPECT_FALSE(FList.MultiSelect());
}

TEST_F(ImageCardList, FreeAllDeletesCardsAndCountsNothingMeanwhile) {
    QPointer<TClientImageCard> last = FList.Get(4);
    // Starts at -1 so that a handler that never ran cannot pass for a count of 0. The handler runs
    // from the card's destroyed signal, in the middle of FreeAll.
    int showableWhileClearing = -1;
    QObject::connect(last, &QObject::destroyed,
                     [&] { showableWhileClearing = FList.CountShowable(); });
    FList.FreeAll();
    EXPECT_EQ(FList.Count(), 0);
    EXPECT_TRUE(last.isNull());
    EXPECT_EQ(showableWhileClearing, 0);
}

TEST_F(ImageCardList, CardDeletedWithItsGridLeavesTheList) {
    // Deleted behind the list's back: the list has to notice, or it would keep a dangling pointer.
    delete FList.Get(1);
    EXPECT_EQ(FList.Count(), 4);
    FGrid.reset(); // deletes the other cards; the list must not delete them again
    EXPECT_EQ(FList.Count(), 0);
}

} // namespace
