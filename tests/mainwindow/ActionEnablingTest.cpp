/*
 * Checks which actions are enabled in each state of the main window. A table pairs a state with
 * the names of the actions its rules allow, and the parameterized test runs once for each row. It
 * fills a TState from the row and goes through the whole list of TActionRules::Actions(), so an
 * action that a row does not name must be off. The bare rule and the final Enabled answer are
 * checked separately.
 */
#include "mainwindow/TActionRules.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Waiting for the import browser.
const QSet<QString> WaitingForAlbums = {};

const QStringList Always = {
    "actNewSlideshow",  "actNewScreensaver", "actNewDesktop", "actOpen", "actSendSlideshow",
    "actViewSlideShow", "actAlbumMaintain",  "actSendPhoto",  "actHelp", "actContactSheet"};
// Shared by the rows for an opened photo and for a new wallpaper; what differs between the two is
// added in the rows.
const QStringList OnPhoto = {"actSave",
                             "actSaveAs",
                             "actPrint",
                             "actAddTalkBalloon",
                             "actAddThinkBalloon",
                             "actAddScreemBalloon",
                             "actAddTextBalloon",
                             "actAddPicture",
                             "actPreviewPhoto",
                             "actSaveAsBackground",
                             "actSendCurrentPicture",
                             "actImportPhotos",
                             "actScalePhoto",
                             "actRotate",
                             "actClose",
                             "actCloseAll"};
const QStringList OnSelection = {"actDeleteObject", "actSendToBack", "actBringToFront"};

// One row of the table: the state to set up and the full set of actions expected in it.
struct TEnablingCase {
    const char* Name;
    TTabFormKind Kind;
    bool Selection;
    bool AlbumSelected;
    bool Upload;
    QStringList Enabled; // by the rules alone
};

QStringList Join(std::initializer_list<QStringList> parts) {
    QStringList all;
    for (const QStringList& part : parts)
        all += part;
    return all;
}

// Two rows may differ in one flag to show its effect: with Upload set, the new wallpaper loses
// actZedudaPhone and nothing else.
const TEnablingCase Cases[] = {
    {"no_tab", tfkNone, false, false, false, Always},
    {"photo", tfkPhoto, false, false, false,
     Join({Always, OnPhoto, {"actBlackWhite", "actZedudaPhone"}})},
    {"photo_with_text_balloon_selected", tfkPhoto, true, false, false,
     Join({Always, OnPhoto, OnSelection, {"actBlackWhite", "actZedudaPhone"}})},
    {"new_wallpaper", tfkNewPhoto, false, false, false,
     Join({Always, OnPhoto, {"actBackGroundColor", "actZedudaPhone"}})},
    {"new_wallpaper_while_uploading", tfkNewPhoto, false, false, true,
     Join({Always, OnPhoto, {"actBackGroundColor"}})},
    {"album_tab_without_selection", tfkAlbum, false, false, false,
     Join({Always, {"actClose", "actCloseAll", "actAlbumNew"}})},
    {"album_tab_with_selection", tfkAlbum, false, true, false,
     Join({Always,
           {"actClose", "actCloseAll", "actAlbumNew", "actAlbumOpen", "actAlbumDelete",
            "actAlbumRename", "actAlbumImport"}})},
};

class ActionEnabling : public testing::TestWithParam<TEnablingCase> {};

TEST_P(ActionEnabling, EveryActionFollowsItsRuleUnlessItsFeatureComesLater) {
    const TEnablingCase& c = GetParam();
    TActionRules::TState state;
    state.Kind = c.Kind;
    // No tab has to go with a count of zero to make a consistent state.
    state.TabCount = c.Kind == tfkNone ? 0 : 2;
    state.HasSelection = c.Selection;
    state.AlbumSelected = c.AlbumSelected;
    state.UploadBusy = c.Upload;
    const QSet<QString> byRule(c.Enabled.begin(), c.Enabled.end());
    for (const TActionRules::TActionInfo& action : TActionRules::Actions()) {
        const QString name = QLatin1String(action.Name);
        const bool waiting = WaitingForAlbums.contains(name);
        EXPECT_EQ(TActionRules::RuleHolds(action.Rule, state), byRule.contains(name))
            << action.Name;
        // A name in WaitingForAlbums is expected to be off even where its rule holds. While that
        // set is empty, both checks expect the same.
        EXPECT_EQ(TActionRules::Enabled(action, state), byRule.contains(name) && !waiting)
            << action.Name;
    }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ActionEnabling, testing::ValuesIn(Cases),
                         [](const auto& c) { return std::string(c.param.Name); });

} // namespace
