/*
 * Checks the rules behind the main window without creating a window: menu letters, the reopen
 * list, tab choice, tips, splash times, bulk opening, action enabling and the move of an old
 * photo-info file. Pure rules are called with plain values, often from a table of cases whose Name
 * becomes the test name. Rules that touch the disk get a temporary folder of their own, which the
 * test fills first and reads back afterwards. No test depends on another one's files or on the
 * order of the tests.
 */
#include "common/TSettings.h"
#include "mainwindow/TActionRules.h"
#include "mainwindow/TLegacyPhotoInfo.h"
#include "mainwindow/TMnemonics.h"
#include "mainwindow/TOpenPhotosPlan.h"
#include "mainwindow/TReopenList.h"
#include "mainwindow/TSplashSettings.h"
#include "mainwindow/TStartupTips.h"
#include "mainwindow/TTabRules.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Gives the raw text, so that a test can also look for keys that were written with an empty value.
QString IniText(const TTempFolder& folder) {
    return QString::fromUtf8(folder.Read(QStringLiteral("Joliq.ini")));
}

// --- Reopen list -----------------------------------------------------------------------

struct TMnemonicCase {
    // Becomes the test name: letters, digits and underscores are allowed, and no two cases of a
    // table may share it.
    const char* Name;
    QStringList Captions;
    // One entry for each caption, in the same order. A caption with no free letter comes back
    // unchanged, such as "A" after "about" has taken the a.
    QStringList Expected;
};

class Mnemonics : public testing::TestWithParam<TMnemonicCase> {};

// Assign gets all captions at once, since a letter is taken for the whole list and the outcome
// depends on the entries around a caption.
TEST_P(Mnemonics, FirstLetterUnlessTwoClash) {
    EXPECT_EQ(TMnemonics::Assign(GetParam().Captions), GetParam().Expected);
}

// In clash_to_next_word, Save takes S, so "Save as..." moves on to the a of its second word, and
// that pushes "Activate background" to b. Close takes C. For "Close all" both c and a are gone,
// which leaves the l inside Close.
const TMnemonicCase MnemonicCases[] = {
    {"first_letters", {"File", "Insert", "View"}, {"&File", "&Insert", "&View"}},
    // Edit takes the E: Email moves on to its next free letter.
    {"clash_in_one_word", {"Edit", "Email"}, {"&Edit", "E&mail"}},
    // A clash moves to the first letter of a later word, then to any free letter.
    {"clash_to_next_word",
     {"Save", "Save as...", "Activate background", "Close", "Close all"},
     {"&Save", "Save &as...", "Activate &background", "&Close", "C&lose all"}},
    // A mnemonic already given is kept and its letter is taken, wherever it stands.
    {"given_mnemonic_kept",
     {"Screensaver...", "&Slideshow..."},
     {"S&creensaver...", "&Slideshow..."}},
    // Not case-sensitive; punctuation and spaces are never chosen; "&&" is a plain ampersand.
    {"case_and_punctuation", {"about", "A", "... &&b"}, {"&about", "A", "... &&&b"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Mnemonics, testing::ValuesIn(MnemonicCases),
                         [](const auto& c) { return std::string(c.param.Name); });

// Of gives the letter in lower case, so letters can be compared without regard to case, and a null
// QChar if each ampersand is doubled. Literal works the other way: it doubles the ampersand, so
// that a name like A&B is shown as written.
TEST(MnemonicsOf, ReadsTheMnemonicNotAPlainAmpersand) {
    EXPECT_EQ(TMnemonics::Of(QStringLiteral("Save &as...")), QChar(u'a'));
    EXPECT_EQ(TMnemonics::Of(QStringLiteral("Rock && &Roll")), QChar(u'r'));
    EXPECT_TRUE(TMnemonics::Of(QStringLiteral("Rock && Roll")).isNull());
    EXPECT_EQ(TMnemonics::Literal(QStringLiteral("A&B")), QStringLiteral("A&&B"));
}

// Twelve adds leave p11 down to p3: a new path goes in front and the three oldest, p0 to p2, fall
// off the end.
TEST(ReopenList, KeepsNineNewestFirstAndWritesTenKeysWithTheTenthEmpty) {
    TTempFolder folder;
    const TSettings settings(folder.Path());
    TReopenList list;
    for (int i = 0; i < 12; ++i)
        list.Add(QStringLiteral("/photos/p%1.jpg").arg(i));
    // ASSERT, because first() and last() below need a list that is not empty.
    ASSERT_EQ(list.Entries().size(), TReopenList::MaxEntries);
    EXPECT_EQ(list.Entries().first(), QStringLiteral("/photos/p11.jpg"));
    EXPECT_EQ(list.Entries().last(), QStringLiteral("/photos/p3.jpg"));

    list.Save(settings);
    const QString text = IniText(folder);
    for (int n = 0; n < 10; ++n)
        EXPECT_TRUE(text.contains(QStringLiteral("Filename%1=").arg(n))) << n;
    // The empty value may be followed by either line ending or by the end of the text. Searching
    // for "Filename9=" alone would also accept a key that holds a path.
    EXPECT_TRUE(text.contains(QStringLiteral("Filename9=\n")) ||
                text.contains(QStringLiteral("Filename9=\r\n")) || text.endsWith("Filename9="))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Filename0=/photos/p11.jpg")));
}

// Five keys give three entries: key 0 loses its quotes, key 1 is empty and key 3 repeats key 2.
// The order follows the key numbers, so the path saved as the newest is the newest again after
// loading.
TEST(ReopenList, LoadKeepsKeyZeroFirstAndDropsQuotesEmptiesAndRepeats) {
    TTempFolder folder;
    folder.Write(QStringLiteral("Joliq.ini"),
                 "[Reopen]\nFilename0=\"/a/quoted.jpg\"\nFilename1=\nFilename2=/a/b.jpg\n"
                 "Filename3=/a/b.jpg\nFilename4=/a/c.jpg\n");
    TReopenList list;
    list.Load(TSettings(folder.Path()));
    EXPECT_EQ(list.Entries(),
              QStringList({QStringLiteral("/a/quoted.jpg"), QStringLiteral("/a/b.jpg"),
                           QStringLiteral("/a/c.jpg")}));
}

// Quotes are stripped before the comparison, so the second path counts as known and a pair of
// quotes as empty. The result tells whether the path was added.
TEST(ReopenList, AddIgnoresEmptyAndKnownPathsButComparesWithCase) {
    TReopenList list;
    EXPECT_TRUE(list.Add(QStringLiteral("\"/a/X.jpg\"")));
    EXPECT_FALSE(list.Add(QStringLiteral("/a/X.jpg")));
    EXPECT_FALSE(list.Add(QStringLiteral("\"\"")));
    EXPECT_FALSE(list.Add(QString()));
    EXPECT_TRUE(list.Add(QStringLiteral("/a/x.jpg")));
    EXPECT_EQ(list.Entries().size(), 2);
}

// The folder and the last extension are dropped, so beach.day.jpg keeps its first dot. A null
// album name leaves the brackets in place with nothing after the colon.
TEST(ReopenList, MenuCaptionAndMissingText) {
    EXPECT_EQ(TReopenList::MenuCaption(QStringLiteral("/p/Albums/Album1/beach.day.jpg"),
                                       QStringLiteral("Example")),
              QStringLiteral("beach.day  -  [Album: Example]"));
    EXPECT_EQ(TReopenList::MenuCaption(QStringLiteral("/p/x/y.jpg"), QString()),
              QStringLiteral("y  -  [Album: ]"));
    EXPECT_EQ(TReopenList::MissingPhotoText(QStringLiteral("/p/gone.jpg")),
              QStringLiteral("Photo gone not found. Photo has been deleted or removed"));
}

// --- Tab rules -------------------------------------------------------------------------

struct TRemovalCase {
    const char* Name;
    // Index of the closed tab, counted before the removal.
    int Removed;
    // Number of tabs left afterwards, so Removed may run from 0 up to and including this number.
    int Remaining;
    int Expected;
};

class TabRemoval : public testing::TestWithParam<TRemovalCase> {};

TEST_P(TabRemoval, ActivatesTheTabThatSlidIntoPlace) {
    const TRemovalCase& c = GetParam();
    EXPECT_EQ(TTabRules::IndexAfterRemoval(c.Removed, c.Remaining), c.Expected);
}

// The result is the smaller of Removed and Remaining - 1. Closing tab 1 of three gives 1, closing
// tab 2 of three gives min(2, 1) = 1, and closing the single tab gives min(0, -1) = -1, no tab at
// all.
const TRemovalCase RemovalCases[] = {
    {"middle_of_three", 1, 2, 1},
    {"first_of_three", 0, 2, 0},
    {"last_of_three", 2, 2, 1},
    {"only_tab", 0, 0, -1},
};

INSTANTIATE_TEST_SUITE_P(Cases, TabRemoval, testing::ValuesIn(RemovalCases),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST(TabRules, FindByPathIsExactAndTheLastMatchWins) {
    const QStringList paths = {QStringLiteral("/a/x.jpg"), QString(), QStringLiteral("/a/x.jpg"),
                               QStringLiteral("/a/X.jpg")};
    // Tabs 0 and 2 show the same photo, as happens when it was opened again; the later one is
    // returned.
    EXPECT_EQ(TTabRules::FindByPath(paths, QStringLiteral("/a/x.jpg")), 2);
    EXPECT_EQ(TTabRules::FindByPath(paths, QStringLiteral("/a/X.jpg")), 3);
    EXPECT_EQ(TTabRules::FindByPath(paths, QStringLiteral("/a/y.jpg")), -1);
    // New photos have no path: they are never "already opened".
    EXPECT_EQ(TTabRules::FindByPath(paths, QString()), -1);
}

// The answer is a number, and two different numbers, 1 and -1, lead to opening the photo again.
TEST(TabRules, AlreadyOpenedAnswers) {
    EXPECT_EQ(TTabRules::AlreadyOpenedChoice(1), TTabRules::aoOpenAgain);
    EXPECT_EQ(TTabRules::AlreadyOpenedChoice(-1), TTabRules::aoOpenAgain);
    EXPECT_EQ(TTabRules::AlreadyOpenedChoice(2), TTabRules::aoShowExisting);
    EXPECT_EQ(TTabRules::AlreadyOpenedChoice(3), TTabRules::aoDiscard);
}

// The dot in the folder name b.c must not be taken for the start of an extension. A photo without
// a path gets an empty caption.
TEST(TabRules, Captions) {
    EXPECT_EQ(TTabRules::TabCaption(QStringLiteral("/a/b.c/photo.one.JPG")),
              QStringLiteral("photo.one"));
    EXPECT_EQ(TTabRules::TabCaption(QString()), QString());
    EXPECT_EQ(TTabRules::MainCaption(QStringLiteral("Nokia 3310")),
              QStringLiteral("Zeduda Kwinto 1.7 - freeware [Nokia 3310]"));
}

// --- Start-up tips ---------------------------------------------------------------------

TEST(StartupTips, FortyOneTipsWithTheTypographicApostrophe) {
    const QStringList& tips = TStartupTips::Tips();
    // ASSERT stops at a wrong count, because index 40 below needs at least 41 tips.
    ASSERT_EQ(tips.size(), TStartupTips::Count);
    EXPECT_TRUE(tips.at(17).contains(QStringLiteral("That\u2019s all there is to it!")));
    EXPECT_EQ(tips.at(2), QStringLiteral("A vertical textfield makes a great creditline."));
    EXPECT_EQ(tips.at(40), QStringLiteral("Funny idea; use transparent textfields for inserting "
                                          "labels on persons or objects in your photo."));
    // A set drops equal strings, so its size reaches Count only if no tip occurs twice.
    EXPECT_EQ(QSet<QString>(tips.begin(), tips.end()).size(), TStartupTips::Count);
}

// The fixed seed gives the same draws in each run, so the result cannot change by chance. With 41
// tips, 2000 draws come to about 49 for each tip.
TEST(StartupTips, RandomChoiceReachesEveryTip) {
    QRandomGenerator random(7);
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(TStartupTips::RandomTip(random));
    EXPECT_EQ(seen.size(), TStartupTips::Count);
}

TEST(StartupTips, SupportText) {
    const QStringList& lines = TStartupTips::SupportLines();
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.at(5), QString());
    EXPECT_EQ(lines.at(6), QStringLiteral("\"Best value for (no) money\" "));
    EXPECT_EQ(lines.last(), QStringLiteral("Thanks & have fun!"));
}

// --- Splash settings -------------------------------------------------------------------

struct TSplashCase {
    const char* Name;
    const char* Ini; // nullptr: no startup.ini
    bool MakeLogo;
    bool HasLogo;
    int DisplayTime;
    bool ClosesWithMainWindow;
};

class SplashSettings : public testing::TestWithParam<TSplashCase> {};

TEST_P(SplashSettings, LogoAndDisplayTime) {
    const TSplashCase& c = GetParam();
    TTempFolder folder;
    if (c.Ini)
        folder.Write(QStringLiteral("startup.ini"), QByteArray(c.Ini));
    // One byte is not a picture, yet HasLogo is expected: the presence of the file counts, not its
    // content.
    if (c.MakeLogo)
        folder.Write(QStringLiteral("splash.bmp"), "x");
    const TSplashSettings settings = TSplashSettings::Read(folder.Path());
    EXPECT_EQ(settings.HasLogo(), c.HasLogo);
    EXPECT_EQ(settings.DisplayTime(), c.DisplayTime);
    EXPECT_EQ(settings.ClosesWithMainWindow(), c.ClosesWithMainWindow);
}

// A display time of 0, whether written or missing, ties the end of the splash to the main window;
// a positive time does not. The last case keeps its 900 although the logo is missing, so the time
// does not depend on the logo.
const TSplashCase SplashCases[] = {
    {"no_file", nullptr, false, false, 0, true},
    {"relative_logo_with_time", "[splash]\nlogo=splash.bmp\ndisplaytime=1500\n", true, true, 1500,
     false},
    {"zero_time_still_closes", "[splash]\nlogo=splash.bmp\ndisplaytime=0\n", true, true, 0, true},
    {"missing_time_still_closes", "[splash]\nlogo=splash.bmp\n", true, true, 0, true},
    {"missing_logo_file", "[splash]\nlogo=gone.bmp\ndisplaytime=900\n", false, false, 900, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SplashSettings, testing::ValuesIn(SplashCases),
                         [](const auto& c) { return std::string(c.param.Name); });

// Integer division drops the odd pixel: 1025 / 2 = 512 and 301 / 2 = 150 give x = 362, and 384 -
// 100 gives y = 284.
TEST(SplashSettings, CentresWithIntegerHalves) {
    EXPECT_EQ(TSplashSettings::CentredPosition(QSize(1025, 769), QSize(301, 201)),
              QPoint(512 - 150, 384 - 100));
}

// --- Open photos -----------------------------------------------------------------------

TEST(OpenPhotosPlan, AsksAboveTwentyAndMakesAtMostTenWallpapers) {
    // Twenty is the largest number that opens without a question.
    EXPECT_FALSE(TOpenPhotosPlan::NeedsConfirmation(20));
    EXPECT_TRUE(TOpenPhotosPlan::NeedsConfirmation(21));
    EXPECT_EQ(TOpenPhotosPlan::ConfirmText(21),
              QStringLiteral("Are you sure opening 21 photos at once"));
    QStringList paths;
    for (int i = 0; i < 12; ++i)
        paths << QStringLiteral("/a/p%1.jpg").arg(i);
    EXPECT_EQ(TOpenPhotosPlan::WallpaperSources(paths).size(), 10);
    EXPECT_EQ(TOpenPhotosPlan::WallpaperFileName(QStringLiteral("/a/b/beach.jpg")),
              QStringLiteral("/a/b/M_beach.jpg"));
}

// --- Action rules ----------------------------------------------------------------------

TEST(ActionRules, WithoutTabOnlyTheAlwaysActionsHold) {
    // A default state means that no tab is open. Walking the whole table also covers actions that
    // are added to it later.
    const TActionRules::TState none;
    for (const auto& action : TActionRules::Actions())
        EXPECT_EQ(TActionRules::RuleHolds(action.Rule, none), action.Rule == TActionRules::erAlways)
            << action.Name;
    EXPECT_FALSE(TActionRules::Enabled(*TActionRules::Find(QStringLiteral("actClose")), none));
    EXPECT_TRUE(TActionRules::Enabled(*TActionRules::Find(QStringLiteral("actOpen")), none));
}

struct TRuleCase {
    const char* Name;
    const char* Action;
    TTabFormKind Kind;
    bool Selection;
    // Separate from Selection: actAlbumDelete goes by this flag, actDeleteObject by the other one.
    bool AlbumSelected;
    bool Upload;
    bool Holds;
};

class ActionRule : public testing::TestWithParam<TRuleCase> {};

TEST_P(ActionRule, Holds) {
    const TRuleCase& c = GetParam();
    TActionRules::TState state;
    state.Kind = c.Kind;
    // Derived from Kind, so that a case cannot ask for a kind of tab while no tab is open.
    state.TabCount = c.Kind == tfkNone ? 0 : 1;
    state.HasSelection = c.Selection;
    state.AlbumSelected = c.AlbumSelected;
    state.UploadBusy = c.Upload;
    const auto* action = TActionRules::Find(QLatin1String(c.Action));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(TActionRules::RuleHolds(action->Rule, state), c.Holds);
}

// Cases such as the two for actDeleteObject differ in one flag, so a failure points straight at
// that flag.
const TRuleCase RuleCases[] = {
    {"background_colour_on_wallpaper", "actBackGroundColor", tfkNewPhoto, false, false, false,
     true},
    {"background_colour_not_on_photo", "actBackGroundColor", tfkPhoto, false, false, false, false},
    {"black_white_on_photo", "actBlackWhite", tfkPhoto, false, false, false, true},
    {"black_white_not_on_wallpaper", "actBlackWhite", tfkNewPhoto, false, false, false, false},
    {"album_new_on_album_tab", "actAlbumNew", tfkAlbum, false, false, false, true},
    {"album_open_needs_selection", "actAlbumOpen", tfkAlbum, false, false, false, false},
    {"album_delete_with_selection", "actAlbumDelete", tfkAlbum, false, true, false, true},
    {"delete_object_needs_selection", "actDeleteObject", tfkPhoto, false, false, false, false},
    {"delete_object_with_selection", "actDeleteObject", tfkPhoto, true, false, false, true},
    {"upload_blocks_phone", "actZedudaPhone", tfkPhoto, false, false, true, false},
    {"close_on_album_tab", "actClose", tfkAlbum, false, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, ActionRule, testing::ValuesIn(RuleCases),
                         [](const auto& c) { return std::string(c.param.Name); });

// --- Legacy photo-info file ------------------------------------------------------------

TEST(LegacyPhotoInfo, MovesIntoTheExampleAlbumOnlyWhenTheCopyWorks) {
    TTempFolder folder;
    const QString exe = folder.Path() + QStringLiteral("/");
    folder.Write(QStringLiteral("Photoinfo.ini"), "[photo]\nbeachjpg=Nokia\n");
    // No album folder: the copy fails and the legacy file stays.
    EXPECT_FALSE(TLegacyPhotoInfo::Move(exe));
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("Photoinfo.ini"))));

    // With the folder in place the same call succeeds. The old file may go only after the copy has
    // worked, or a failed copy would lose the photo info.
    QDir(folder.Path()).mkpath(QStringLiteral("Albums/album1"));
    EXPECT_TRUE(TLegacyPhotoInfo::Move(exe));
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("Photoinfo.ini"))));
    EXPECT_EQ(folder.Read(QStringLiteral("Albums/album1/Photoinfo.ini")),
              QByteArray("[photo]\nbeachjpg=Nokia\n"));
}

// A file that is already in the album wins: Move reports false, and both files keep their own
// text.
TEST(LegacyPhotoInfo, NeverOverwritesTheAlbumsFile) {
    TTempFolder folder;
    folder.Write(QStringLiteral("Photoinfo.ini"), "old");
    folder.Write(QStringLiteral("Albums/Album1/Photoinfo.ini"), "current");
    EXPECT_FALSE(TLegacyPhotoInfo::Move(folder.Path() + QStringLiteral("/")));
    EXPECT_EQ(folder.Read(QStringLiteral("Albums/Album1/Photoinfo.ini")), QByteArray("current"));
    EXPECT_EQ(folder.Read(QStringLiteral("Photoinfo.ini")), QByteArray("old"));
}

} // namespace
