/*
 * Drives the new, rename and delete flows on a store in a temporary folder, with scripted answers
 * in place of a user, and checks both the messages shown and the albums left. The prompts object
 * hands out its queued answers in order and logs each question, so a test can compare the log with
 * the exact texts. Two further tests need no store: one for the grid arithmetic and one for the
 * rule that decides whether an album is in use.
 */
#include "albums/TAlbumFlows.h"
#include "albums/TAlbumGrid.h"

#include "support/TTempFolder.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

// Answers the flows' questions from a script and records what they showed.
class TScriptedPrompts : public TAlbumPrompts {
public:
    // Used from front to back. An empty optional and an empty queue both mean Cancel.
    std::deque<std::optional<QString>> Names;
    std::deque<bool> Answers;
    QStringList Shown;

    std::optional<QString> AskName(const QString& caption, const QString& prompt,
                                   const QString& name, bool checkFileName) override {
        // The flag ends up as 1 or 0 in the last field, which is how the tests see which flow
        // wants a file name checked.
        Shown << QStringLiteral("ask %1|%2|%3|%4").arg(caption, prompt, name).arg(checkFileName);
        if (Names.empty())
            return std::nullopt;
        const std::optional<QString> answer = Names.front();
        Names.pop_front();
        return answer;
    }
    void ShowError(const QString& text) override { Shown << "error " + text; }
    void ShowInformation(const QString& text) override { Shown << "info " + text; }
    bool AskYesNo(const QString& text) override {
        Shown << "yesno " + text;
        // An empty queue answers No, so a test that scripts nothing deletes nothing.
        const bool answer = !Answers.empty() && Answers.front();
        if (!Answers.empty())
            Answers.pop_front();
        return answer;
    }
};

QStringList Names(const TAlbumStore& store) {
    QStringList names;
    for (const TAlbumRecord& record : store.ListAlbums())
        names << record.Name;
    return names;
}

class AlbumFlows : public testing::Test {
protected:
    // Listing is what creates the index; creating an album without one fails.
    AlbumFlows() { FStore.ListAlbums(); } // the index with "Example"

    TTempFolder FFolder;
    TAlbumStore FStore{FFolder.Path()};
    TScriptedPrompts FPrompts;
    // Declared last because it is built from the store and the prompts above.
    TAlbumFlows FFlows{FStore, FPrompts};
};

TEST(AlbumGrid, TwentyAlbumsFillColumnsByTheGridWidth) {
    // A card takes 115 pixels of width: 500 holds 4 columns, and 20 albums then need 5 rows. A
    // width below one card still gives one column.
    const struct {
        int Width, Columns, Rows;
    } cases[] = {{500, 4, 5}, {240, 2, 10}, {114, 1, 20}, {0, 1, 20}, {115, 1, 20}, {230, 2, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(TAlbumGrid::Columns(c.Width), c.Columns) << c.Width;
        EXPECT_EQ(TAlbumGrid::Rows(20, c.Width), c.Rows) << c.Width;
    }
    // With 4 columns, card 19 lies in column 3 of row 4, behind a margin of 10.
    EXPECT_EQ(TAlbumGrid::CardPosition(19, 500), QPoint(10 + 3 * 115, 10 + 4 * 115));
    // The scroll offset is subtracted: card 5 lies in column 1 of row 1, moved up by 200.
    EXPECT_EQ(TAlbumGrid::CardPosition(5, 500, {0, 200}), QPoint(10 + 115, 10 + 115 - 200));
}

TEST_F(AlbumFlows, NewAlbumAsksAgainWhileTheNameIsTaken) {
    // The first answer differs from the existing Example only in letter case and is still refused.
    FPrompts.Names = {QString("example"), QString("Holiday")};
    EXPECT_EQ(FFlows.NewAlbum(), "Holiday");
    EXPECT_EQ(FPrompts.Shown, QStringList({"ask New album...|Please enter name||1",
                                           "error Photo album example already exists",
                                           "ask New album...|Please enter name||1"}));
    EXPECT_EQ(Names(FStore), QStringList({"Example", "Holiday"})); // added last

    FPrompts.Shown.clear();
    // Both scripted names are used up, so AskName returns nothing.
    EXPECT_FALSE(FFlows.NewAlbum()); // cancelled
    EXPECT_EQ(Names(FStore).size(), 2);
}

TEST_F(AlbumFlows, RenameKeepsTheCurrentNameInTheFieldAndReturnsTheNewOne) {
    EXPECT_FALSE(FFlows.RenameAlbum(""));
    EXPECT_EQ(FPrompts.Shown.value(0), "info Please select which album is to be renamed");
    FFlows.NewAlbum(); // cancelled: nothing
    FPrompts.Names = {QString("Holiday")};
    FFlows.NewAlbum();
    FPrompts.Shown.clear();

    // Summer must stay unused here: a single logged question proves that the flow ended after the
    // first answer.
    FPrompts.Names = {QString("HOLIDAY"), QString("Summer")};
    EXPECT_FALSE(FFlows.RenameAlbum("Holiday")); // same name in capitals: nothing at all
    EXPECT_EQ(FPrompts.Shown.size(), 1);
    // Replaces the whole queue, as the Summer left over from above would otherwise be given first.
    FPrompts.Names = {QString("example"), QString("Summer")};
    FPrompts.Shown.clear();
    EXPECT_EQ(FFlows.RenameAlbum("Holiday"), "Summer");
    EXPECT_EQ(FPrompts.Shown, QStringList({"ask Rename|Please enter new name|Holiday|0",
                                           "error Photo album example already exists",
                                           "ask Rename|Please enter new name|Holiday|0"}));
    EXPECT_EQ(Names(FStore), QStringList({"Example", "Summer"}));
}

TEST_F(AlbumFlows, DeleteAsksFirstAndDeletesOnlyOnYes) {
    EXPECT_FALSE(FFlows.DeleteAlbum(""));
    EXPECT_EQ(FPrompts.Shown.value(0), "info Please select which album is to be deleted");
    // One answer for each of the next two calls; the call without a selection above asked no
    // question.
    FPrompts.Answers = {false, true};
    EXPECT_FALSE(FFlows.DeleteAlbum("Example"));
    EXPECT_EQ(Names(FStore), QStringList({"Example"}));
    EXPECT_TRUE(FFlows.DeleteAlbum("Example"));
    EXPECT_TRUE(Names(FStore).isEmpty());
    // Entry 0 is the message for the empty name.
    EXPECT_EQ(FPrompts.Shown.value(1),
              "yesno Would you like to delete the selected album and photos?");
}

TEST(AlbumInUse, ComparesFolderNamesOfEveryOpenPhoto) {
    const QString cover = "/p/Albums/Album2/a.jpg";
    const struct {
        const char* Name;
        QStringList Open;
        bool InUse;
    } cases[] = {
        {"nothing open", {}, false},
        // An inactive tab counts as much as the active one: the list holds every photo tab.
        {"second tab from the album", {"/home/u/x.jpg", "/p/Albums/Album2/b.jpg"}, true},
        {"same folder name elsewhere", {"/elsewhere/Album2/c.jpg"}, true},
        {"other letter case", {"/p/Albums/album2/b.jpg"}, false},
        {"other album", {"/p/Albums/Album3/b.jpg"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TAlbumFlows::InUse(cover, c.Open), c.InUse) << c.Name;
    EXPECT_FALSE(TAlbumFlows::InUse("", {"/p/Albums/Album2/b.jpg"})); // no picture, never in use
}

} // namespace
