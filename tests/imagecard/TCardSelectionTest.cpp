/*
 * Drives the selection rules with ten fake cards, so no widgets are needed. Play turns a short
 * script into calls on the list, and Selection, Files and FNotified read back which cards are
 * selected, in what order they were chosen and which ones were reported. The table compares all
 * three, since a correct set of cards can still be numbered or reported wrongly. The fixture owns
 * the cards and the list only gets pointers to them, so the cards must outlive it.
 */
#include "imagecard/TCardSelection.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A card as the selection rules see it; unselecting drops the number as the real card does.
class TFakeCard : public TSelectableCard {
public:
    TFakeCard(QString file, bool error)
        : FFile(std::move(file))
        , FError(error) {}
    bool Selected() const override { return FSelected; }
    // Counts each call, even one that changes nothing, so that needless calls show up. Dropping
    // the number on unselect is part of the card's contract: the rules can rely on an unselected
    // card having number 0.
    void SetSelected(bool selected) override {
        ++SetCalls;
        FSelected = selected;
        if (!selected)
            FNumber = 0;
    }
    int SelectionNumber() const override { return FNumber; }
    void SetSelectionNumber(int number) override { FNumber = number; }
    bool ErrorState() const override { return FError; }
    QString Filename() const override { return FFile; }

    int SetCalls = 0; // each one recolours a widget card

private:
    QString FFile;
    bool FError;
    bool FSelected = false;
    int FNumber = 0;
};

// Records the progress calls of SelectAll; can play a key release in the middle of it.
class TRecordingSelection : public TCardSelection {
public:
    QStringList Calls;
    bool ReleaseKeysWhileSelecting = false;
    using TCardSelection::SetClearing;

protected:
    void SelectAllStarted(int max) override { Calls << QStringLiteral("start %1").arg(max); }
    void SelectAllStepped() override {
        Calls << QStringLiteral("step");
        // Acts as if the modifier key were released after each card. SelectAll must still reach
        // the last card, although mode 0 would normally allow one selected card.
        if (ReleaseKeysWhileSelecting)
            SetSelectMode(0);
    }
    void SelectAllFinished() override { Calls << QStringLiteral("finish"); }
};

class CardSelection : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 10; ++i) {
            // Cards 6 and 7 are in the error state. The list gets the raw pointer, which stays
            // valid while the vector grows because only the unique_ptr moves.
            FCards.push_back(
                std::make_unique<TFakeCard>(QStringLiteral("/p/c%1.jpg").arg(i), i == 6 || i == 7));
            FList.AddCard(FCards.back().get());
        }
        // Reports are kept as grid indexes. A card is reported when it is toggled out as well as
        // when it is selected, so an index can appear more than once.
        FList.SetOnSelect(
            [this](TSelectableCard* card) { FNotified << QString::number(FList.IndexOf(card)); });
    }

    // "c3" click card 3, "m5" select mode 5, "n" next, "p" previous, "f" first, "l" last,
    // "a" select all, "d" deselect all, "D" deselect all with notification.
    void Play(const QString& script) {
        for (const QString& op : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A step without a number, such as "n", gives 0 here. That does no harm, since only
            // "c" and "m" read the argument.
            const int arg = op.mid(1).toInt();
            switch (op.at(0).toLatin1()) {
            case 'c':
                FList.Toggle(FCards[static_cast<size_t>(arg)].get());
                break;
            case 'm':
                FList.SetSelectMode(arg);
                break;
            case 'n':
                FList.SelectNext();
                break;
            case 'p':
                FList.SelectPrevious();
                break;
            case 'f':
                FList.SelectFirst();
                break;
            case 'l':
                FList.SelectLast();
                break;
            case 'a':
                FList.SelectAll();
                break;
            case 'd':
                FList.DeselectAll();
                break;
            case 'D':
                FList.DeselectAllNotify();
                break;
            default:
                // FAIL returns from Play, so the rest of the script is skipped, but the calling
                // test goes on to its own checks.
                FAIL() << "unknown step " << op.toStdString();
            }
        }
    }

    // "index:number" of every selected card, in grid order.
    QString Selection() const {
        QStringList parts;
        // Walks the cards by index, so the numbers can appear out of order: "0:2 1:3 2:1" means
        // that card 2 was chosen first.
        for (size_t i = 0; i < FCards.size(); ++i)
            if (FCards[i]->Selected())
                parts << QStringLiteral("%1:%2").arg(i).arg(FCards[i]->SelectionNumber());
        return parts.join(QLatin1Char(' '));
    }

    // The selected file list with the folder and extension left out: c7,c1,...
    QString Files() const {
        // The list comes back as quoted paths joined by commas, in order of selection number. The
        // quotes are left in, so the expected strings contain them.
        QString list = FList.SelectedFileList();
        return list.remove(QStringLiteral("/p/")).remove(QStringLiteral(".jpg"));
    }

    // Declared before FList so that the list is destroyed while its cards still exist.
    std::vector<std::unique_ptr<TFakeCard>> FCards;
    TRecordingSelection FList;
    QStringList FNotified;
};

// The three results follow different orders: Selection goes by grid index, Files by selection
// number and Notified by the time of the report.
struct TClickCase {
    const char* Name;
    const char* Script;
    const char* Selection; // index:number of the selected cards
    const char* Files;     // selected file list in selection order
    const char* Notified;  // cards reported to OnSelect, in order
};

class ClickSequences : public CardSelection, public testing::WithParamInterface<TClickCase> {};

TEST_P(ClickSequences, SelectNumberAndReport) {
    const TClickCase& c = GetParam();
    // Each case gets a fresh fixture, so a script starts with nothing selected and numbering at 1.
    Play(QString::fromLatin1(c.Script));
    EXPECT_EQ(Selection(), QString::fromLatin1(c.Selection));
    EXPECT_EQ(Files(), QString::fromLatin1(c.Files));
    EXPECT_EQ(FNotified.join(QLatin1Char(' ')), QString::fromLatin1(c.Notified));
}

// Example for "c1 m1 c3 m4 c2": c1 gives card 1 number 1, the range adds cards 2 and 3 as numbers
// 2 and 3, and the toggle takes card 2 out. Card 3 keeps number 3, so numbers may have gaps and
// only their order counts. In single mode a click unselects the old card without a report and
// numbering starts at 1 again. "d" is silent, while "D" reports the cards in grid order: 2 before
// 5, although 5 was clicked first.
INSTANTIATE_TEST_SUITE_P(
    Table, ClickSequences,
    testing::Values(
        TClickCase{"single_mode_keeps_last", "c1 c3 c5", "5:1", R"("c5")", "1 3 5"},
        TClickCase{"single_mode_click_selected_stays", "c4 c4", "4:1", R"("c4")", "4 4"},
        TClickCase{"toggle_unselects_and_drops_number", "m4 c1 c2 c1", "2:2", R"("c2")", "1 2 1"},
        TClickCase{"toggle_keeps_selection_order", "m4 c2 c0 c1", "0:2 1:3 2:1",
                   R"("c2","c0","c1")", "2 0 1"},
        TClickCase{"range_from_selected_to_clicked", "c2 m1 c5", "2:1 3:2 4:3 5:4",
                   R"("c2","c3","c4","c5")", "2 3 4 5"},
        // The anchor is the first card: index 0 counts as selected, not as "none".
        TClickCase{"range_from_the_first_card", "c0 m1 c3", "0:1 1:2 2:3 3:4",
                   R"("c0","c1","c2","c3")", "0 1 2 3"},
        // Nothing selected before the clicked card: only it changes, and it is reported.
        TClickCase{"range_without_anchor", "m1 c3", "3:1", R"("c3")", "3"},
        TClickCase{"range_then_toggle_out", "c1 m1 c3 m4 c2", "1:1 3:3", R"("c1","c3")", "1 2 3 2"},
        TClickCase{"next_moves_single_selection", "c3 n", "4:1", R"("c4")", "3 4"},
        TClickCase{"next_from_last_does_nothing", "c9 n", "9:1", R"("c9")", "9"},
        TClickCase{"next_without_selection_takes_first", "n", "0:1", R"("c0")", "0"},
        TClickCase{"previous_moves", "c3 p", "2:1", R"("c2")", "3 2"},
        TClickCase{"previous_from_first_does_nothing", "c0 p", "0:1", R"("c0")", "0"},
        TClickCase{"previous_without_selection_does_nothing", "p", "", "", ""},
        TClickCase{"first_and_last", "f l", "9:1", R"("c9")", "0 9"},
        TClickCase{"select_all_numbers_after_existing", "m4 c7 c1 c4 a",
                   "0:4 1:2 2:5 3:6 4:3 5:7 6:8 7:1 8:9 9:10",
                   R"("c7","c1","c4","c0","c2","c3","c5","c6","c8","c9")", "7 1 4 0 2 3 5 6 8 9"},
        // From a menu, with no modifier held, select all still selects every card.
        TClickCase{"select_all_in_single_mode", "c3 a", "0:2 1:3 2:4 3:1 4:5 5:6 6:7 7:8 8:9 9:10",
                   R"("c3","c0","c1","c2","c4","c5","c6","c7","c8","c9")", "3 0 1 2 4 5 6 7 8 9"},
        TClickCase{"after_select_all_clicks_replace", "a c2", "2:1", R"("c2")",
                   "0 1 2 3 4 5 6 7 8 9 2"},
        TClickCase{"deselect_all_restarts_numbers", "m4 c5 c6 d c1", "1:1", R"("c1")", "5 6 1"},
        TClickCase{"deselect_all_notify_reports_each", "m4 c5 c2 D", "", "", "5 2 2 5"}),
    [](const testing::TestParamInfo<TClickCase>& param) { return std::string(param.param.Name); });

TEST_F(CardSelection, AClickTouchesOnlyTheCardsWhoseSelectionChanges) {
    // In a grid of thousands each needless unselect repaints a card.
    Play("c2");
    // The first click is only preparation, so its calls are taken out of the count.
    for (auto& card : FCards)
        card->SetCalls = 0;
    Play("c5 d");
    // Clicking card 5 turns card 2 off and card 5 on, and "d" turns card 5 off again. That makes
    // one call for card 2, two for card 5 and none for the rest.
    for (size_t i = 0; i < FCards.size(); ++i)
        EXPECT_EQ(FCards[i]->SetCalls, i == 2 ? 1 : i == 5 ? 2 : 0) << i; // 5: on, then off
    EXPECT_EQ(FList.SelectCounter(), 0);
    EXPECT_EQ(FList.SelectedFileList(), QString());
}

TEST_F(CardSelection, SetSelectModeSwitchesMultiSelect) {
    // Bits 1 and 4 each switch multi-select on, and 5 has both. Modes 2 and 8 are not zero and
    // still leave it off, so the rule tests those bits and not the whole value. The mode itself is
    // stored unchanged.
    const struct {
        int Mode;
        bool Multi;
    } cases[] = {{0, false}, {1, true}, {4, true}, {5, true}, {2, false}, {8, false}};
    for (const auto& c : cases) {
        FList.SetSelectMode(c.Mode);
        EXPECT_EQ(FList.MultiSelect(), c.Multi) << "mode " << c.Mode;
        EXPECT_EQ(FList.SelectMode(), c.Mode);
    }
}

TEST_F(CardSelection, SelectAllReportsProgressAndIgnoresModeChanges) {
    FList.ReleaseKeysWhileSelecting = true;
    Play("m4 c2 c8 a");
    // One start, ten steps and one finish. Cards 2 and 8 were selected beforehand and still count
    // as steps, so progress matches the announced maximum of 10.
    EXPECT_EQ(FList.Calls.size(), 12);
    EXPECT_EQ(FList.Calls.first(), "start 10");
    EXPECT_EQ(FList.Calls.last(), "finish");
    EXPECT_EQ(FList.SelectCounter(), 10);
    for (const auto& card : FCards)
        EXPECT_TRUE(card->Selected());
    // The run began in mode 4 but leaves multi-select off, so the next plain click replaces the
    // whole selection.
    EXPECT_FALSE(FList.MultiSelect());
    EXPECT_FALSE(FList.SelectingAll());
}

TEST_F(CardSelection, CountShowableSkipsErrorsAndIsZeroWhileClearing) {
    // Ten cards less the two in error. Clearing only hides the count: once the flag is off again
    // the same 8 return.
    EXPECT_EQ(FList.CountShowable(), 8);
    FList.SetClearing(true);
    EXPECT_EQ(FList.CountShowable(), 0);
    FList.SetClearing(false);
    EXPECT_EQ(FList.CountShowable(), 8);
}

TEST_F(CardSelection, FirstSelectedIsInGridOrder) {
    EXPECT_EQ(FList.FirstSelected(), nullptr);
    // Card 7 was clicked first and has number 1, but card 3 comes earlier in the grid and is the
    // one returned.
    Play("m4 c7 c3");
    EXPECT_EQ(FList.FirstSelected(), FCards[3].get());
}

TEST_F(CardSelection, UnknownCardIsIgnored) {
    // This card was never added to the list. A click on it must not select it, nor may it unselect
    // card 2 as a normal click in single mode would.
    TFakeCard stranger(QStringLiteral("/p/x.jpg"), false);
    Play("c2");
    FList.Toggle(&stranger);
    EXPECT_EQ(Selection(), "2:1");
    EXPECT_FALSE(stranger.Selected());
}

} // namespace
