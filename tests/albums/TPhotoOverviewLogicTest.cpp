/*
 * Checks the rules behind the photo overview as plain values, without opening a window: where
 * cards go in the grid, the texts that name the album, which buttons a selection enables, how each
 * caller sets up the overview, and the strip of chosen photos. The grid, selection and caller
 * tests walk through tables of inputs and expected results. The strip tests work on an object with
 * state: where positions or arrows matter they call Layout with a width first, then add, select,
 * move and remove cards and read back the order, the selection and the first visible card.
 */
#include "albums/TOverviewCaller.h"
#include "albums/TOverviewRules.h"
#include "albums/TPhotoStrip.h"
#include "common/TSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(OverviewGrid, ColumnsAndPitchFollowTheDisplaySize) {
    // Cells are spaced by their size plus 5 and start 10 pixels in. The number of columns is the
    // grid width divided by that spacing, rounded down, but at least 1: 605 / 175 gives 3. Card 4
    // then falls in the second row and second column, at 10 + 175 both ways.
    const struct {
        int Code;
        int GridWidth;
        int Columns;
        QPoint Fifth; // card index 4
    } cases[] = {
        {3, 605, 3, {10 + 175, 10 + 175}}, // 170-pixel cells
        {2, 605, 5, {10 + 4 * 105, 10}},   // 100-pixel cells
        {1, 605, 7, {10 + 4 * 80, 10}},    // 75
        {0, 605, 13, {10 + 4 * 45, 10}},   // 40
        {4, 605, 1, {10, 10 + 4 * 555}},   // 550: only one fits
        {4, 100, 1, {10, 10 + 4 * 555}},   // narrower than a cell: still one
        {3, 174, 1, {10, 10 + 4 * 175}},   // one pixel short of a pitch
        {3, 175, 1, {10, 10 + 4 * 175}},   {3, 350, 2, {10, 10 + 2 * 175}},
    };
    for (const auto& c : cases) {
        // The size comes from the settings' own code table, so the expected positions above change
        // if a size is changed there.
        const int cell = TSettings::ThumbnailSizeOfCode(c.Code);
        const TCardGridLayout layout = TOverviewRules::GridLayout(cell);
        const int columns = layout.Columns(c.GridWidth);
        EXPECT_EQ(columns, c.Columns) << c.Code << " " << c.GridWidth;
        EXPECT_EQ(layout.CardPosition(4, columns), c.Fifth) << c.Code << " " << c.GridWidth;
        EXPECT_EQ(layout.Cell, cell);
        EXPECT_EQ(layout.ScrollStep, cell + 5);
    }
}

TEST(OverviewGrid, TextsNameTheAlbum) {
    EXPECT_EQ(TOverviewRules::Caption("Open photo", "Holiday"),
              "Open photo - Selected album: Holiday");
    EXPECT_EQ(TOverviewRules::AlbumLabel("Holiday"),
              "These photos belong to the photo album: Holiday");
    EXPECT_EQ(TOverviewRules::AlbumLabel(""), "No photo album is selected");
}

TEST(OverviewGrid, SelectionEnablesOkRotateResizeAndDelete) {
    // Ok and Rotate need a loaded picture and at least one selected card. Resize depends on the
    // count alone and stays on for a picture that did not load, and Delete is on in all four rows,
    // even with nothing selected.
    const struct {
        bool Loaded;
        int Selected;
        bool Ok, Rotate, Resize, Delete;
    } cases[] = {
        {true, 1, true, true, true, true},
        {true, 2, true, true, false, true},   // resizing takes exactly one
        {false, 1, false, false, true, true}, // the clicked picture did not load
        {true, 0, false, false, false, true}, // the click deselected the last one
    };
    for (const auto& c : cases) {
        const auto b = TOverviewRules::AfterSelection(c.Loaded, c.Selected);
        EXPECT_EQ(b.Ok, c.Ok) << c.Loaded << c.Selected;
        EXPECT_EQ(b.Rotate, c.Rotate) << c.Loaded << c.Selected;
        EXPECT_EQ(b.Resize, c.Resize) << c.Loaded << c.Selected;
        EXPECT_EQ(b.Delete, c.Delete) << c.Loaded << c.Selected;
    }
}

TEST(OverviewCallers, EachCallerRunsTheOverviewAsItsTaskNeeds) {
    using U = TOverviewResultUse;
    // The rows are filled by position, so the seven flags must keep the order in which they are
    // declared. Confirm and HookOnly go together: the four rows with one also have the other.
    const struct {
        TOverviewCaller Caller;
        const char *Caption, *Ok, *Cancel, *Help;
        bool Album, Edit, Strip, CloseOnOk, Confirm, Management, Import;
        U Uses;
    } table[] = {
        {TOverviewCaller::OpenPhoto, "Open photo", "Open", "Cancel", "15", true, true, false, true,
         false, true, false, U::ResultList},
        {TOverviewCaller::InsertPhotos, "Insert photos", "Insert", "Cancel", "", true, false, false,
         true, false, false, false, U::ResultList},
        {TOverviewCaller::NewSlideshow, "New Slideshow", "Save Slideshow", "Close", "07", true,
         false, true, false, true, false, false, U::HookOnly},
        {TOverviewCaller::NewScreensaver, "New Screensaver", "Activate screensaver", "Cancel", "07",
         true, false, true, true, false, false, false, U::StripList},
        {TOverviewCaller::ContactSheet, "Create contactsheet", "Preview", "Cancel", "07", true,
         false, true, false, true, false, false, U::HookOnly},
        {TOverviewCaller::EmailPhotos, "Email photos", "Send by mail...", "Close", "09", true,
         false, true, true, true, false, false, U::HookOnly},
        {TOverviewCaller::OpenAlbum, "Photos", "Open", "Close", "08", false, true, false, true,
         true, false, true, U::HookOnly},
    };
    for (const auto& row : table) {
        const TOverviewSwitches s = OverviewSwitchesFor(row.Caller);
        const std::string name = row.Caption;
        EXPECT_EQ(s.Caption, row.Caption) << name;
        EXPECT_EQ(s.OkText, row.Ok) << name;
        EXPECT_EQ(s.CancelText, row.Cancel) << name;
        EXPECT_EQ(s.HelpTopic, row.Help) << name;
        EXPECT_EQ(s.AlbumSwitch, row.Album) << name;
        EXPECT_EQ(s.EditSwitch, row.Edit) << name;
        EXPECT_EQ(s.StripSwitch, row.Strip) << name;
        EXPECT_EQ(s.CloseOnOk, row.CloseOnOk) << name;
        EXPECT_EQ(s.HasConfirm, row.Confirm) << name;
        EXPECT_EQ(s.ChooserManagement, row.Management) << name;
        EXPECT_EQ(s.ImportButton, row.Import) << name;
        EXPECT_EQ(s.Uses, row.Uses) << name;
        EXPECT_TRUE(s.SingleSelection) << name;
        // Checks both directions in one line: the new slideshow must have a closing question, and
        // the other callers must have none.
        EXPECT_EQ(s.CloseQuestion.isEmpty(), row.Caller != TOverviewCaller::NewSlideshow) << name;
    }
    EXPECT_EQ(OverviewSwitchesFor(TOverviewCaller::NewSlideshow).CloseQuestion,
              "Slideshow has been changed. Save changes?");
}

TEST(PhotoStrip, KeepsTheSamePhotoTwiceOnlyWhenShown) {
    TPhotoStrip shown;
    shown.Layout(600);
    for (const char* photo : {"/a/A.jpg", "/a/B.jpg", "/a/A.jpg"})
        EXPECT_TRUE(shown.Add(photo, true));
    EXPECT_EQ(shown.Photos(), QStringList({"/a/A.jpg", "/a/B.jpg", "/a/A.jpg"}));
    EXPECT_EQ(shown.ListText(), R"("/a/A.jpg","/a/B.jpg","/a/A.jpg")");
    EXPECT_TRUE(shown.Changed());

    // With false as second argument the strip refuses a photo it already holds: the third Add
    // returns false and the count stays 2. With true, as above, the same photo may appear again.
    TPhotoStrip hidden;
    EXPECT_TRUE(hidden.Add("/a/A.jpg", false));
    EXPECT_TRUE(hidden.Add("/a/B.jpg", false));
    EXPECT_FALSE(hidden.Add("/a/A.jpg", false));
    EXPECT_EQ(hidden.Count(), 2);
}

TEST(PhotoStrip, ScrollsToTheNewestBeyondEightAndShowsItsArrows) {
    TPhotoStrip strip;
    strip.Layout(800); // room for 9 cards of 71 + 12
    for (int i = 1; i <= 12; ++i)
        strip.Add(QStringLiteral("/p/%1.jpg").arg(i), true);
    // Adding scrolls so that the newest eight cards remain: 12 - 8 = 4, although the box has room
    // for a ninth. Card 3 has scrolled off and gives -1; card 11 stands seven places after card 4,
    // at 10 + 7 * 83 = 591.
    EXPECT_EQ(strip.FirstVisible(), 4);
    EXPECT_TRUE(strip.LeftArrow());
    EXPECT_FALSE(strip.RightArrow());
    EXPECT_EQ(strip.CardLeft(3), -1);
    EXPECT_EQ(strip.CardLeft(4), 10);
    EXPECT_EQ(strip.CardLeft(11), 10 + 7 * 83);

    // A narrower box shows fewer and offers the right arrow; the arrows move by one.
    strip.Layout(300); // 10 + 3 * 83 = 259, a fourth card would end at 330
    // The narrower layout keeps card 4 as the first one. Card 6 runs from 176 to 247 and fits into
    // 300, while card 7 does not and gives -1.
    EXPECT_EQ(strip.CardLeft(6), 10 + 2 * 83);
    EXPECT_EQ(strip.CardLeft(7), -1);
    EXPECT_TRUE(strip.RightArrow());
    strip.ScrollRight();
    EXPECT_EQ(strip.FirstVisible(), 5);
    strip.ScrollLeft();
    strip.ScrollLeft();
    EXPECT_EQ(strip.FirstVisible(), 3);
}

TEST(PhotoStrip, ButtonsReorderAndRemoveTheSelectedCard) {
    TPhotoStrip strip;
    strip.Layout(600);
    for (const char* photo : {"A", "B", "C"})
        strip.Add(photo, true);
    // Adding has marked the strip as changed. Clearing that here lets the later check on Changed
    // prove that moving a card sets it too.
    strip.ClearChanged();
    EXPECT_FALSE(strip.CanDeselect());
    EXPECT_FALSE(strip.CanBack());
    EXPECT_FALSE(strip.CanForward());
    EXPECT_TRUE(strip.CanDeselectAll());

    strip.Toggle(0);
    EXPECT_FALSE(strip.CanBack());
    EXPECT_TRUE(strip.CanForward());
    // The selection travels with the card: A B C becomes B A C and then B C A, with the selected
    // index going from 0 to 2. There Forward has to be off, as no place is left.
    strip.Forward();
    strip.Forward();
    EXPECT_EQ(strip.Photos(), QStringList({"B", "C", "A"}));
    EXPECT_EQ(strip.Selected(), 2);
    EXPECT_FALSE(strip.CanForward());
    EXPECT_TRUE(strip.Changed());
    strip.Back();
    EXPECT_EQ(strip.Photos(), QStringList({"B", "A", "C"}));

    // After Back, A is at index 1 and still selected, so this click deselects it.
    strip.Toggle(1);
    EXPECT_EQ(strip.Selected(), -1); // clicking the selected card again deselects it
    strip.Toggle(1);
    // Removes the selected card, returns its photo and leaves nothing selected.
    EXPECT_EQ(strip.Deselect(), "A");
    EXPECT_EQ(strip.Photos(), QStringList({"B", "C"}));
    EXPECT_FALSE(strip.CanDeselect());
    EXPECT_EQ(strip.DeselectAll(), QStringList({"B", "C"}));
    EXPECT_FALSE(strip.CanDeselectAll());
    EXPECT_EQ(strip.FirstVisible(), 0);
}

TEST(PhotoStrip, RemovingTheLastCardsNeverScrollsPastTheStrip) {
    TPhotoStrip strip;
    strip.Layout(800);
    for (int i = 0; i < 10; ++i)
        strip.Add(QString::number(i), true);
    ASSERT_EQ(strip.FirstVisible(), 2);
    // Takes away the last card eight times, going from 10 cards to 2; Deselect works on the
    // selected card, so each one is toggled first. If card 2 stayed the first visible one, it
    // would lie beyond the remaining cards 0 and 1 and the strip would look empty. It therefore
    // has to scroll back, and a position for card 1 shows that it did.
    for (int i = 0; i < 8; ++i) {
        strip.Toggle(strip.Count() - 1);
        strip.Deselect();
    }
    EXPECT_EQ(strip.Count(), 2);
    EXPECT_LT(strip.FirstVisible(), strip.Count());
    EXPECT_NE(strip.CardLeft(1), -1);
}

} // namespace
