/*
 * Checks the rules behind the photo browser without opening a window: the list of recent folders,
 * the retry loop for a folder that is not there, the card grid, and what an import allows and does
 * afterwards. The rules get plain values and callbacks, so a test decides by itself when a folder
 * exists and what the user answers. The least obvious rule is that of the full history, which
 * gives up an entry near its end but keeps the very last one.
 */
#include "albums/TExploreRules.h"
#include "albums/TExploreSwitches.h"
#include "albums/TLocationHistory.h"

#include <gtest/gtest.h>

namespace {

QString Folder(int n) {
    return QStringLiteral("/photos/f%1").arg(n);
}

TEST(LocationHistory, TwentyTwoImportsKeepTheOldestSavedEntryLast) {
    TLocationHistory history({QStringLiteral("/saved")});
    // After 20 imports the list holds 21 entries and is full. Import 21 pushes f1 to index 20,
    // where it is dropped, and import 22 does the same to f2.
    for (int n = 1; n <= 22; ++n)
        history.PutFirst(Folder(n));
    QStringList expected;
    for (int n = 22; n >= 3; --n)
        expected << Folder(n);
    expected << QStringLiteral("/saved"); // position 20 made room each time, never the last
    EXPECT_EQ(history.Entries(), expected);
    EXPECT_EQ(history.Saved(), expected);
}

TEST(LocationHistory, ImportingAKnownFolderMovesItToTheFront) {
    TLocationHistory history({"/a", "/b", "/c"});
    history.PutFirst("/c");
    EXPECT_EQ(history.Entries(), QStringList({"/c", "/a", "/b"}));
}

TEST(LocationHistory, AHandWrittenLongListShrinksAtPositionTwenty) {
    QStringList loaded;
    for (int n = 1; n <= 25; ++n)
        loaded << Folder(n);
    TLocationHistory history(loaded);
    // Loading cuts nothing: all 25 entries stay in the list until the next import, and only what
    // is stored stops at 21.
    EXPECT_EQ(history.Saved(), loaded.mid(0, 21)); // stored: the first 21
    history.PutFirst("/new");
    // The new entry, f1 to f19 and then f25, which has index 24: 21 entries in all.
    QStringList expected = QStringList{"/new"} + loaded.mid(0, 19) + loaded.mid(24);
    EXPECT_EQ(history.Entries(), expected); // entries 20 to 24 went, the last stays
}

struct TReachCase {
    const char* Name;
    int MissingChecks;   // how many existence checks fail before the folder is there
    QList<bool> Answers; // true Retry, false Abort
    QString Shown;
    int Asked;
};

class Reachable : public testing::TestWithParam<TReachCase> {};

// Each failed check leads to one question, so the number of questions shows how often the loop
// went round.
TEST_P(Reachable, RetriesUntilTheFolderIsThereOrAbortLeadsToTheRoot) {
    const TReachCase& c = GetParam();
    int checks = 0;
    int asked = 0;
    // The check fails MissingChecks times and then succeeds: with 2, the third check finds the
    // folder. Answers past the end of the list count as Abort, so a loop that asks too often still
    // ends.
    const QString shown = TExploreRules::Reachable(
        QStringLiteral("/media/card"), [&](const QString&) { return ++checks > c.MissingChecks; },
        [&] { return c.Answers.value(asked++, false); });
    EXPECT_EQ(shown, c.Shown);
    EXPECT_EQ(asked, c.Asked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reachable,
    testing::Values(TReachCase{"there", 0, {}, "/media/card", 0},
                    TReachCase{"retry_until_inserted", 2, {true, true}, "/media/card", 2},
                    TReachCase{"abort", 1, {false}, "/", 1},
                    TReachCase{"retry_then_abort", 5, {true, false}, "/", 2}),
    [](const auto& c) { return std::string(c.param.Name); });

TEST(ExploreRules, TextsNameTheFolder) {
    EXPECT_EQ(TExploreRules::PathNotAvailableText("/media/card/"),
              "Could not open path /media/card/. Check if the path is available.");
}

TEST(ExploreRules, GridOfHundredPixelCellsAtPitch105) {
    // Only whole pitches count: 209 holds one column and 210 holds two. Zero and negative widths
    // still give one.
    const struct {
        int Width;
        int Columns;
    } cases[] = {{0, 1}, {104, 1}, {105, 1}, {209, 1}, {210, 2}, {420, 4}, {-5, 1}};
    const TCardGridLayout& layout = TExploreRules::GridLayout;
    for (const auto& c : cases)
        EXPECT_EQ(layout.Columns(c.Width), c.Columns) << c.Width;
    EXPECT_EQ(layout.CardPosition(0, 4), QPoint(10, 10));
    // With 4 columns, card 5 lies in column 1 of row 1, at 10 + 105 both ways.
    EXPECT_EQ(layout.CardPosition(5, 4), QPoint(115, 115));
    // In a single column card 3 lies in row 3, at 10 + 3 * 105.
    EXPECT_EQ(layout.CardPosition(3, 0), QPoint(10, 325)); // no columns counts as one
    EXPECT_EQ(layout.Cell, 100);
    EXPECT_EQ(layout.ScrollStep, 100);
}

TEST(ExploreRules, ImportNeedsALoadedClickedPictureAndASelection) {
    EXPECT_TRUE(TExploreRules::ImportEnabled(true, 1));
    EXPECT_TRUE(TExploreRules::ImportEnabled(true, 3));
    EXPECT_FALSE(TExploreRules::ImportEnabled(false, 3)); // a card that shows the error
    EXPECT_FALSE(TExploreRules::ImportEnabled(true, 0));  // the click deselected the last one
}

TEST(ExploreRules, AfterImportTheWindowClosesOnlyWhenAllAgree) {
    using A = TExploreRules::TAfterImport;
    // When CloseAfter is off, Agreed makes no difference. When it is on, a missing agreement or an
    // empty selection leads to Stay.
    const struct {
        bool CloseAfter, Agreed, Selected;
        A After;
    } cases[] = {
        {false, false, true, A::ClearSelection}, // the album windows' hook: stay, start afresh
        {false, true, true, A::ClearSelection},
        {true, true, true, A::Close},
        {true, false, true, A::Stay},
        {true, true, false, A::Stay},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TExploreRules::AfterImport(c.CloseAfter, c.Agreed, c.Selected), c.After)
            << c.CloseAfter << c.Agreed << c.Selected;
}

TEST(ExploreSwitches, AlbumWindowsKeepTheBrowserOpenWithoutSuffix) {
    const TExploreSwitches s = ExploreSwitchesForAlbumImport("Holiday");
    EXPECT_EQ(s.Caption, "Import photos into album: Holiday");
    EXPECT_EQ(s.CancelText, "Close");
    EXPECT_FALSE(s.DoubleClickImports);
    EXPECT_FALSE(s.CloseAfterImport);
    EXPECT_FALSE(s.AlbumSuffix);
    // All three switches are on by default, so it is the album import that turns them off.
    const TExploreSwitches defaults;
    EXPECT_TRUE(defaults.DoubleClickImports && defaults.CloseAfterImport && defaults.AlbumSuffix);
}

} // namespace
