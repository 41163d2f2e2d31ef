/*
 * Checks the decisions of the screensaver that need no window: which mode the command line asks
 * for, which photos the configuration names, how large a photo is drawn, which one comes next and
 * how much mouse movement is tolerated. The file list read from the configuration is split by the
 * quote rules tested first, and a list of that kind is what the photo cycle steps through. An
 * empty configuration value yields a list with one empty path, which the cycle answers with the
 * logo. Most rules are tested through tables of cases, and the tests share no state.
 */
#include "screensaver/ScreensaverRules.h"
#include "screensaver/TPhotoCycle.h"
#include "screensaver/TScreensaverCommand.h"
#include "screensaver/TVelmoraxIni.h"

#include "support/TTempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitFileList, QuoteRules) {
    // Values as the INI reader hands them over: the pair of quotes around the whole value is
    // already gone.
    struct TCase {
        const char* Name;
        QString Value;
        QStringList Expected;
    };
    // With the outer quotes gone, a value starts inside its first item, so blanks there belong to
    // the path until a lone quote ends it. In the case of three paths, a.jpg ends at its quote,
    // b.jpg and c.jpg end at blanks, and the last quote opens an item that stays empty.
    const TCase cases[] = {
        {"two quoted paths with blanks",
         R"(/p/a b.jpg","/p/c d.jpg)",
         {"/p/a b.jpg", "/p/c d.jpg"}},
        {"one path", "/p/a.jpg", {"/p/a.jpg"}},
        {"doubled quotes stand for one", R"(/p/say ""hi"".jpg)", {R"(/p/say "hi".jpg)"}},
        {"trailing comma adds an empty item", R"(/p/a.jpg",)", {"/p/a.jpg", ""}},
        {"blanks around the comma", R"(/p/a.jpg" ,  "/p/b.jpg)", {"/p/a.jpg", "/p/b.jpg"}},
        {"unquoted items end at a blank",
         R"(/p/a.jpg" /p/b.jpg /p/c.jpg ")",
         {"/p/a.jpg", "/p/b.jpg", "/p/c.jpg", ""}},
        {"empty value", "", {""}},
        {"a NUL ends the text; a comma right before it adds an empty item",
         QStringLiteral("/p/a.jpg\",") + QChar(0) + QStringLiteral("/p/b.jpg"),
         {"/p/a.jpg", ""}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SplitFileList(c.Value), c.Expected) << c.Name;
}

TEST(SplitFileList, ReadFromTheConfigurationFileAsKwintoWritesIt) {
    TTempFolder folder;
    const QString file = folder.Write(QStringLiteral("VELMORAX.INI"),
                                      "[config]\nfiles=\"/p/a b.jpg\",\"/p/c.jpg\"\n");
    EXPECT_EQ(TVelmoraxIni(file).FileList(), (QStringList{"/p/a b.jpg", "/p/c.jpg"}));
    // A missing file acts like an empty value: the list has one empty item and is not itself
    // empty.
    EXPECT_EQ(TVelmoraxIni(folder.File(QStringLiteral("missing.ini"))).FileList(), QStringList{""});
}

TEST(FitToScreen, ShrinksByHundredthsUntilItFits) {
    // Every step multiplies both sides by 0.99 and drops the fraction, so 4000 x 3000 becomes 3960
    // x 2970 and so on. The dropped fractions add up, which is why the result is not exactly 4:3.
    EXPECT_EQ(FitToScreen({4000, 3000}, {1024, 768}), QSize(1015, 752));
    EXPECT_EQ(FitToScreen({800, 600}, {1024, 768}), QSize(800, 600));
    // One step is enough: 1014.75 becomes 1014 and 9.9 becomes 9. The height shrinks too, although
    // it fitted already.
    EXPECT_EQ(FitToScreen({1025, 10}, {1024, 768}), QSize(1014, 9));
    // 1000 x 0.99 is 990 in extended precision (a double gives 989).
    EXPECT_EQ(FitToScreen({1000, 1000}, {990, 990}), QSize(990, 990));
    // No bound to reach: ends instead of looping for ever.
    EXPECT_EQ(FitToScreen({800, 600}, {0, 0}), QSize(0, 0));
    // One side that can never be met is enough to give an empty size, even though the other has
    // room.
    EXPECT_EQ(FitToScreen({800, 600}, {-5, 768}), QSize(0, 0));
}

TEST(MovedTooFar, FiftyPixelsAreAllowed) {
    const QPoint start(300, 200);
    // The axes are judged separately: 50 across and 50 up is about 71 pixels in a straight line
    // and still allowed.
    EXPECT_FALSE(MovedTooFar(start, start + QPoint(50, -50)));
    EXPECT_TRUE(MovedTooFar(start, start + QPoint(51, 0)));
    EXPECT_TRUE(MovedTooFar(start, start + QPoint(0, -51)));
}

TEST(TScreensaverCommand, ArgumentsAsTheSystemAndXscreensaverGiveThem) {
    using TMode = TScreensaverCommand::TMode;
    struct TCase {
        QStringList Arguments;
        QString Environment; // XSCREENSAVER_WINDOW
        TMode Mode;
        quint64 Window;
    };
    // The environment value counts only together with --root. Window numbers may be decimal or
    // hexadecimal with either case of the prefix, so 0x400007 and 4194311 name the same window. A
    // missing or unreadable number falls back to Configure with window 0, and the number after /c:
    // is not kept.
    const TCase cases[] = {
        {{"/S"}, "", TMode::Show, 0},
        {{"/s"}, "", TMode::Show, 0},
        {{"/P", "1234"}, "", TMode::Preview, 1234},
        {{"/c:4242"}, "", TMode::Configure, 0},
        {{}, "", TMode::Configure, 0},
        {{}, "0x400007", TMode::Configure, 0}, // the variable alone draws nothing
        {{"--window-id", "0x400007"}, "", TMode::Embedded, 0x400007},
        {{"--window-id", "4194311"}, "", TMode::Embedded, 4194311},
        {{"-window-id", "0X1a"}, "", TMode::Embedded, 0x1a},
        {{"--window-id", "nonsense"}, "", TMode::Configure, 0},
        {{"--window-id"}, "", TMode::Configure, 0},
        {{"--root"}, "0x400007", TMode::Embedded, 0x400007},
        {{"--root"}, "", TMode::Show, 0},
    };
    for (const TCase& c : cases) {
        const TScreensaverCommand command = TScreensaverCommand::Parse(c.Arguments, c.Environment);
        EXPECT_EQ(command.Mode, c.Mode) << c.Arguments.join(' ').toStdString();
        EXPECT_EQ(command.Window, c.Window) << c.Arguments.join(' ').toStdString();
    }
}

TEST(TPhotoCycle, MissingPhotosShowTheLogoAndTheCycleWraps) {
    TPhotoCycle cycle({"/p/a.jpg", "/p/gone.jpg", "/p/b.jpg"});
    // Stands in for the disk, so the paths need not exist.
    const auto exists = [](const QString& path) { return path != QLatin1String("/p/gone.jpg"); };
    QStringList shown;
    // Five turns over three photos: the fourth starts again at a.jpg. A missing photo uses up its
    // turn instead of being skipped.
    for (int turn = 0; turn < 5; ++turn) {
        const TPhotoCycle::TTurn next = cycle.NextTurn(exists);
        shown << (next.Logo ? QStringLiteral("logo") : next.Path);
    }
    EXPECT_EQ(shown, (QStringList{"/p/a.jpg", "logo", "/p/b.jpg", "/p/a.jpg", "logo"}));
    TPhotoCycle empty;
    EXPECT_TRUE(empty.NextTurn().Logo);
    EXPECT_TRUE(TPhotoCycle({""}).NextTurn().Logo);
}

TEST(TVelmoraxIni, TheSlideshowIsPlayedOnlyWhenPlayerAndFileExist) {
    TTempFolder folder;
    const QString player = folder.Write(QStringLiteral("slydra"), "#!/bin/sh\n");
    // The execute permission is what sets this file apart from notes.txt, which exists as well but
    // must be refused as a player.
    QFile::setPermissions(player, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString show = folder.Write(QStringLiteral("show.QXV"), "x");
    const QString notAProgram = folder.Write(QStringLiteral("notes.txt"), "x");
    const TVelmoraxIni ini(folder.File(QStringLiteral("VELMORAX.INI")));
    struct TCase {
        QString Program;
        QString Filename;
        bool Plays;
    };
    for (const TCase& c :
         {TCase{player, show, true}, TCase{player, show + "x", false},
          TCase{notAProgram, show, false}, TCase{"", show, false}, TCase{player, "", false}}) {
        // Each case replaces the pair stored by the one before.
        ini.SetSlideshow(c.Program, c.Filename);
        EXPECT_EQ(ini.NamesSlideshow(), c.Plays)
            << c.Program.toStdString() << " " << c.Filename.toStdString();
    }
    // The last case stored the player with an empty file name, so the program is kept even when no
    // slideshow can be played.
    EXPECT_EQ(ini.Program(), player);
}

} // namespace
