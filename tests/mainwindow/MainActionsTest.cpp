/*
 * Tests the actions that turn photos into a desktop background, a screensaver or a slideshow, from
 * the dialogs to the files and commands that result. A private home folder keeps the settings
 * apart, and a recorder stands in for outside programs such as feh and the player. Dialogs are
 * answered by prepared steps, one for each dialog in the order they open. Saved slideshows are
 * read back by running the separate kwinto-tool program, so the container is checked from outside
 * the saving code. Tests that change the program folder put the former one back.
 */
#include "../platform/TCommandRecorder.h"
#include "../platform/TScopedEnvironment.h"
#include "albums/TFImageOverview.h"
#include "common/IniRoutines.h"
#include "common/ProgramValues.h"
#include "imagecard/TCardFolderLoader.h"
#include "imagecard/TImageCard.h"
#include "imagecard/TImageCardList.h"
#include "mainwindow/TBackgroundActivation.h"
#include "mainwindow/TFMain.h"
#include "mainwindow/TMediaActions.h"
#include "mainwindow/TfrmSlideShowFormaat.h"
#include "platform/TSystemPaths.h"
#include "screensaver/TVelmoraxIni.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Joins the non-empty labels of a dialog, so a text can be looked for without knowing which label
// shows it.
QString DialogText(QDialog& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts.join(u'\n');
}

// Makes a step that checks the dialog's text and then clicks a button. The step keeps the two
// pointers and not copies, so pass literals or constants that live until the dialog opens.
TModalHandler::TStep Answer(const char* expected, const char* button) {
    return [expected, button](QDialog& dialog) {
        EXPECT_TRUE(DialogText(dialog).contains(QLatin1String(expected)))
            << DialogText(dialog).toStdString();
        TModalHandler::Click(dialog, QLatin1String(button));
    };
}

// A private home: the system folder, System.Ini and the desktop tools are the test's own.
class MainActions : public testing::Test {
protected:
    TTempFolder FHome;
    TScopedEnvironment FEnvironment;
    // Built from FEnvironment, so it must be declared after it: members are initialized in the
    // order of declaration.
    TCommandRecorder FDesktop{FEnvironment};

    void SetUp() override {
        FEnvironment.Set("HOME", QFile::encodeName(FHome.Path()));
        // With this variable unset, the configuration folder falls back to its place below HOME,
        // which is the test's own.
        FEnvironment.Unset("XDG_CONFIG_HOME");
        FEnvironment.Unset("XDG_CURRENT_DESKTOP");
    }
};

struct TBackgroundCase {
    const char* Name;
    const char* Answer;
    bool Writes;
    const char* FehScript;
    TBackgroundActivation::TOutcome Outcome;
};

class Background : public MainActions, public testing::WithParamInterface<TBackgroundCase> {};

TEST_P(Background, AppliesTheRenderedPhotoThroughTheDesktopTool) {
    const TBackgroundCase& c = GetParam();
    FDesktop.Add(QStringLiteral("feh"), QLatin1String(c.FehScript));
    TModalHandler modal({Answer(TBackgroundActivation::QuestionText, c.Answer)});
    // The dialogs after the question depend on the outcome: a confirmation when it was activated,
    // a message when the tool refused. A declined question or a failed render brings no second
    // dialog.
    const bool applied = c.Outcome == TBackgroundActivation::TOutcome::Activated;
    if (applied)
        modal.Then(Answer(TBackgroundActivation::ActivatedText, "OK"));
    if (c.Outcome == TBackgroundActivation::TOutcome::NotApplied)
        modal.Then(Answer("could not be made the desktop background", "OK"));
    QStringList written;
    QStringList status;
    const auto outcome = TBackgroundActivation::Run(
        [&](const QString& path) {
            written << path;
            QFile file(path);
            // The text "rendered" has 8 bytes, so a short write counts as a failed render. With
            // Writes false the file is not even opened.
            return c.Writes && file.open(QIODevice::WriteOnly) && file.write("rendered") == 8;
        },
        [&](const QString& text) { status << text; });
    EXPECT_EQ(outcome, c.Outcome);
    const bool asked = QLatin1String(c.Answer) == QLatin1String("Yes");
    EXPECT_EQ(written.size(), asked ? 1 : 0);
    // The saving text appears and is then cleared by an empty one. This holds for a failed render
    // too, so the status must not stay behind.
    const QStringList expectedStatus =
        asked ? QStringList{TBackgroundActivation::SavingText, QString()} : QStringList();
    EXPECT_EQ(status, expectedStatus);
    const QList<QStringList> calls = FDesktop.Calls();
    // Without a rendered file the desktop tool must not be called at all, and there is no call
    // left to examine.
    if (!asked || !c.Writes) {
        EXPECT_TRUE(calls.isEmpty());
        return;
    }
    ASSERT_EQ(calls.size(), 1);
    // A recorded call starts with the program, followed by its arguments: here the option and the
    // path of the picture.
    ASSERT_EQ(calls[0].size(), 3);
    EXPECT_EQ(calls[0][1], QStringLiteral("--bg-fill"));
    // The desktop gets a copy in the system folder with the rendered photo in it.
    EXPECT_TRUE(calls[0][2].startsWith(TSystemPaths::SystemFolder()));
    QFile copy(calls[0][2]);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // Equal bytes show that the desktop was given the finished photo.
    EXPECT_EQ(copy.readAll(), QByteArray("rendered"));
}

const TBackgroundCase BackgroundCases[] = {
    {"yes_applies", "Yes", true, "", TBackgroundActivation::TOutcome::Activated},
    {"no_changes_nothing", "No", true, "", TBackgroundActivation::TOutcome::Declined},
    {"render_fails", "Yes", false, "", TBackgroundActivation::TOutcome::NotWritten},
    {"tool_refuses", "Yes", true, "exit 1", TBackgroundActivation::TOutcome::NotApplied},
};

INSTANTIATE_TEST_SUITE_P(Cases, Background, testing::ValuesIn(BackgroundCases),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST_F(MainActions, PhotoScreensaverReplacesListAndSlideshowAndPointsTheSystemAtVelmorax) {
    const TVelmoraxIni ini;
    // The settings begin with a slideshow and then get a first photo list, so the checks below
    // prove that old values are replaced and not just that new ones are written.
    ini.SetSlideshow(QStringLiteral("/opt/slydra"), QStringLiteral("/tmp/a.QXV"));
    {
        TModalHandler modal({Answer(TMediaActions::ActivatedText, "OK")});
        ASSERT_TRUE(TMediaActions::ActivatePhotoScreensaver(QStringLiteral("\"/p/a.jpg\"")));
    }
    TModalHandler modal({Answer(TMediaActions::ActivatedText, "OK")});
    ASSERT_TRUE(
        TMediaActions::ActivatePhotoScreensaver(QStringLiteral("\"/p/b.jpg\",\"/p/c d.jpg\"")));
    // The earlier a.jpg is gone, and the path with a space is still one entry.
    EXPECT_EQ(ini.FileList(), (QStringList{"/p/b.jpg", "/p/c d.jpg"}));
    EXPECT_TRUE(ini.Program().isEmpty());
    EXPECT_TRUE(ini.Filename().isEmpty());
    // The system's own setting must name the screensaver program as well; the photo list alone
    // would not start it.
    EXPECT_EQ(IniReadString(TSystemPaths::SystemFolder() + QStringLiteral("/System.Ini"),
                            QStringLiteral("boot"), QStringLiteral("SCRNSAVE.EXE")),
              TVelmoraxIni::ScreensaverProgram());
}

TEST_F(MainActions, ScreensaverThatCannotBeWrittenSaysSo) {
    // The system folder is a plain file: nothing can be written below it.
    FEnvironment.Set("XDG_CONFIG_HOME", QFile::encodeName(FHome.Write("config", "a file")));
    TModalHandler modal({[](QDialog& d) { TModalHandler::Click(d, QStringLiteral("OK")); }});
    EXPECT_FALSE(TMediaActions::ActivatePhotoScreensaver(QStringLiteral("\"/p/a.jpg\"")));
}

TEST_F(MainActions, ViewSlideshowPlaysTheChosenContainerInThePlayer) {
    TTempFolder program;
    // The program folder is a setting of the whole process, so it is remembered here and put back
    // for the tests that follow.
    const QString before = ProgramFolder();
    SetProgramFolder(program.Path());
    program.Write(QStringLiteral("SlideShow/Holiday.QXV"), "container");
    FDesktop.Add(QStringLiteral("slydra"));
    {
        TFMain main;
        main.Media()->SetPlayer(FDesktop.BinFolder() + QStringLiteral("/slydra"));
        TModalHandler modal({[](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("View slideshow"));
            auto* list = d.findChild<QListWidget*>();
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count(), 1);
            // Item rectangles are relative to the list's viewport, so the click goes to the
            // viewport and not to the list itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
            TModalHandler::Click(d, QStringLiteral("OK"));
        }});
        main.Media()->ViewSlideshow();
    }
    SetProgramFolder(before);
    // The player is a separate process that may record its call only after ViewSlideshow has
    // returned.
    const QList<QStringList> calls = FDesktop.WaitForCalls(1);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].value(1), program.File(QStringLiteral("SlideShow/Holiday.QXV")));
}

// `kwinto-tool slideshow VERB ARGS...`: its standard output, split into lines of fields.
QList<QStringList> Tool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(KWINTO_TOOL), QStringList{QStringLiteral("slideshow")} + arguments);
    // Waits at most 30 seconds for the tool, so a hanging one fails the test.
    EXPECT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    QList<QStringList> lines;
    // The output ends with a line break, which would otherwise give an empty last entry. For
    // "list" the callers read the size from field 2 and the name from field 3; for "extract" they
    // read the path from field 0.
    for (const QByteArray& line : tool.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            lines << QString::fromUtf8(line).split(u'\t');
    return lines;
}

TEST_F(MainActions, SavedSlideshowHoldsShrunkAndUnchangedPhotosInStripOrder) {
    TTempFolder program;
    const QString before = ProgramFolder();
    SetProgramFolder(program.Path());
    const QString large =
        program.Write(QStringLiteral("Albums/Album1/large.jpg"),
                      TestPictures::JpegBytes(TestPictures::PhotoLike(1024, 768)));
    // The bytes are kept because a photo that already fits must be stored unchanged, and its size
    // is compared with them.
    const QByteArray smallBytes = TestPictures::JpegBytes(TestPictures::PhotoLike(640, 480, 2));
    const QString small = program.Write(QStringLiteral("Albums/Album1/small.jpg"), smallBytes);
    // Goes in as the proposed name and comes back as the path of the saved container.
    QString name = QStringLiteral("Holiday");
    {
        TFMain main;
        TModalHandler modal({
            [](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), QStringLiteral("Determine slide size"));
                auto& format = TModalHandler::As<TfrmSlideShowFormaat>(d);
                // Shrinking has to be switched on; the photos would otherwise keep their sizes.
                format.ChangeSizeChoice()->setChecked(true);
                EXPECT_TRUE(format.MaximumSizeGroup()->isEnabled());
                TModalHandler::Click(d, QStringLiteral("OK"));
            },
            [](QDialog& d) {
                EXPECT_EQ(d.findChild<QLineEdit*>()->text(), QStringLiteral("Holiday"));
                TModalHandler::Click(d, QStringLiteral("OK"));
            },
            Answer("Slideshow saved as Holiday.QXV", "OK"),
        });
        ASSERT_TRUE(main.Media()->SaveSlideshow(
            name, QStringLiteral("\"%1\",\"%2\",\"%1\"").arg(large, small)));
    }
    SetProgramFolder(before);
    const QString container = program.File(QStringLiteral("SlideShow/Holiday.QXV"));
    EXPECT_EQ(name, container);
    const QList<QStringList> entries = Tool({QStringLiteral("list"), container});
    ASSERT_EQ(entries.size(), 3);
    // A shrunk photo is written anew and stored as tmp.JPG, while an unchanged one keeps its own
    // name.
    EXPECT_EQ(entries[0].value(3), QStringLiteral("tmp.JPG"));
    EXPECT_EQ(entries[1].value(2).toLongLong(), smallBytes.size()); // stored byte for byte
    EXPECT_EQ(entries[1].value(3), QStringLiteral("small.jpg"));
    EXPECT_EQ(entries[2].value(3), QStringLiteral("tmp.JPG")); // a repeated photo twice
    const QString out = program.File(QStringLiteral("out"));
    const QList<QStringList> files = Tool({QStringLiteral("extract"), container, out});
    ASSERT_EQ(files.size(), 3);
    // 1024 by 768 is reduced to a width of 796, and 796 x 768 / 1024 gives the height 597.
    EXPECT_EQ(QImageReader(files[0].value(0)).size(), QSize(796, 597));
    EXPECT_EQ(QImageReader(files[1].value(0)).size(), QSize(640, 480));
}

// The overview of a modal step, its grid loaded.
TFImageOverview& LoadedOverview(QDialog& dialog) {
    auto& overview = TModalHandler::As<TFImageOverview>(dialog);
    // The grid is filled in the background. The event loop lets the loader work and ends at
    // Finished or after 30 seconds, so a stuck loader cannot block the test run.
    if (overview.Loader().Busy()) {
        QEventLoop loop;
        QObject::connect(&overview.Loader(), &TCardFolderLoader::Finished, &loop,
                         &QEventLoop::quit);
        QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return overview;
}

void ClickPhoto(TFImageOverview& overview, const QString& path) {
    // Looks the card up by path and stops at the first match, so one call is one click whatever
    // the order of the grid.
    for (int i = 0; i < overview.Grid().Count(); ++i)
        if (overview.Grid().Get(i)->Filename() == path) {
            QTest::mouseClick(overview.Grid().Get(i), Qt::LeftButton);
            return;
        }
    // Without this failure a wrong path would pass as a click that did nothing.
    ADD_FAILURE() << "no card of " << path.toStdString();
}

// A program folder with camera-sized and phone-sized photos in its first album.
class OverviewProducts : public MainActions {
protected:
    TTempFolder FProgram;
    // Initialized when the fixture is constructed, before SetUp changes the program folder, so it
    // holds the value that TearDown puts back.
    QString FBefore = ProgramFolder();
    QString FLarge, FWide, FSmall;
    QByteArray FSmallBytes = TestPictures::JpegBytes(TestPictures::PhotoLike(640, 480, 2));

    void SetUp() override {
        // This override replaces the SetUp of the base class, so the private home has to be asked
        // for explicitly.
        MainActions::SetUp();
        SetProgramFolder(FProgram.Path());
        FLarge = FProgram.Write(QStringLiteral("Albums/Album1/large.jpg"),
                                TestPictures::JpegBytes(TestPictures::PhotoLike(1024, 768)));
        FWide = FProgram.Write(QStringLiteral("Albums/Album1/wide.jpg"),
                               TestPictures::JpegBytes(TestPictures::PhotoLike(3000, 2000, 3)));
        FSmall = FProgram.Write(QStringLiteral("Albums/Album1/small.jpg"), FSmallBytes);
    }
    void TearDown() override { SetProgramFolder(FBefore); }
};

TEST_F(OverviewProducts, SlideshowsAreSavedFromTheStripInItsOrderWhileTheOverviewStaysOpen) {
    {
        TFMain main;
        const auto shrink = [](QDialog& d) {
            auto& format = TModalHandler::As<TfrmSlideShowFormaat>(d);
            format.ChangeSizeChoice()->setChecked(true);
            TModalHandler::Click(d, QStringLiteral("OK"));
        };
        // The returned step copies both pointers, because the parameters are gone when the dialog
        // opens later.
        const auto name = [](const char* proposed, const char* typed) {
            return [proposed, typed](QDialog& d) {
                auto* edit = d.findChild<QLineEdit*>();
                EXPECT_EQ(edit->text(), QLatin1String(proposed));
                edit->setText(QLatin1String(typed));
                TModalHandler::Click(d, QStringLiteral("OK"));
            };
        };
        // The first step is still running while the others answer: each Save click in it opens
        // three dialogs, for the size, the name and the confirmation. So the list holds two groups
        // of three after the overview's own step.
        TModalHandler modal({
            [&](QDialog& d) {
                TFImageOverview& overview = LoadedOverview(d);
                EXPECT_EQ(d.windowTitle(), QStringLiteral("New Slideshow - Selected album: "));
                ASSERT_EQ(overview.Grid().Count(), 3);
                // small, large, small, wide: the strip's order, one photo twice.
                for (const QString& photo : {FSmall, FLarge, FSmall, FWide})
                    ClickPhoto(overview, photo);
                TModalHandler::Click(d, QStringLiteral("Save Slideshow"));
                // Saving must leave the overview open, or the second save could not follow.
                ASSERT_TRUE(d.isVisible());
                // Swap the first two and save again under the name proposed from the first.
                QTest::mouseClick(overview.StripCard(0), Qt::LeftButton);
                TModalHandler::Click(d, QStringLiteral("Forward>>"));
                TModalHandler::Click(d, QStringLiteral("Save Slideshow"));
                // Both saved: closing asks nothing.
                TModalHandler::Click(d, QStringLiteral("Close"));
            },
            shrink,
            name("", "Holiday"),
            Answer("Slideshow saved as Holiday.QXV", "OK"),
            [](QDialog& d) { TModalHandler::Click(d, QStringLiteral("OK")); }, // keep size
            name("Holiday", "Swapped"),
            Answer("Slideshow saved as Swapped.QXV", "OK"),
        });
        main.Media()->CreateSlideshow();
    }
    const QString holiday = FProgram.File(QStringLiteral("SlideShow/Holiday.QXV"));
    const QList<QStringList> entries = Tool({QStringLiteral("list"), holiday});
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].value(3), QStringLiteral("small.jpg"));
    EXPECT_EQ(entries[0].value(2).toLongLong(), FSmallBytes.size()); // within the size: as is
    // The large and the wide photo exceed the slide size, so both were written anew and share the
    // name tmp.JPG.
    EXPECT_EQ(entries[1].value(3), QStringLiteral("tmp.JPG"));
    EXPECT_EQ(entries[2].value(3), QStringLiteral("small.jpg"));
    EXPECT_EQ(entries[3].value(3), QStringLiteral("tmp.JPG"));
    const QList<QStringList> files =
        Tool({QStringLiteral("extract"), holiday, FProgram.File(QStringLiteral("out"))});
    ASSERT_EQ(files.size(), 4);
    // The order is that of the strip. The wide photo of 3000 by 2000 gets the width 796, and 796 x
    // 2000 / 3000 = 530.67 is cut to 530.
    const QSize sizes[] = {{640, 480}, {796, 597}, {640, 480}, {796, 530}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(QImageReader(files[i].value(0)).size(), sizes[i]) << i;

    const QList<QStringList> swapped =
        Tool({QStringLiteral("list"), FProgram.File(QStringLiteral("SlideShow/Swapped.QXV"))});
    ASSERT_EQ(swapped.size(), 4);
    // The second save kept the sizes, so even the large photos stand under their own names.
    const char* names[] = {"large.jpg", "small.jpg", "small.jpg", "wide.jpg"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(swapped[i].value(3), QLatin1String(names[i])) << i;
}

TEST_F(OverviewProducts, ScreensaverTakesTheStripInItsOrder) {
    {
        TFMain main;
        TModalHandler modal({
            [&](QDialog& d) {
                TFImageOverview& overview = LoadedOverview(d);
                EXPECT_EQ(d.windowTitle(), QStringLiteral("New Screensaver - Selected album: "));
                // The wide photo is clicked twice, to show that a repeated photo stays in the list
                // and in its place.
                for (const QString& photo : {FWide, FSmall, FWide})
                    ClickPhoto(overview, photo);
                TModalHandler::Click(d, QStringLiteral("Activate screensaver"));
            },
            Answer(TMediaActions::ActivatedText, "OK"),
        });
        main.Media()->CreateScreensaver();
    }
    // The screensaver's list holds the paths of the original photos, not of shrunk copies.
    EXPECT_EQ(TVelmoraxIni().FileList(), (QStringList{FWide, FSmall, FWide}));
}

TEST_F(OverviewProducts, CancelledOverviewsWriteNothing) {
    TFMain main;
    {
        // Cancel ends the screensaver overview without a question, even with a photo in the strip.
        // The block ends this handler before the next one is made.
        TModalHandler modal({[&](QDialog& d) {
            ClickPhoto(LoadedOverview(d), FSmall);
            TModalHandler::Click(d, QStringLiteral("Cancel"));
        }});
        main.Media()->CreateScreensaver();
    }
    EXPECT_FALSE(TVelmoraxIni().FileList().contains(FSmall));
    TModalHandler modal({[&](QDialog& d) {
        ClickPhoto(LoadedOverview(d), FSmall);
        TModalHandler::Click(d, QStringLiteral("Close"));
    }});
    // The changed strip asks before closing; No leaves without a slideshow.
    modal.Then(Answer("Slideshow has been changed. Save changes?", "No"));
    main.Media()->CreateSlideshow();
    // The slideshow folder may have been created, but then it must be empty.
    EXPECT_FALSE(QFileInfo::exists(FProgram.File(QStringLiteral("SlideShow"))) &&
                 !QDir(FProgram.File(QStringLiteral("SlideShow"))).isEmpty());
}

TEST(SlideSizeDialog, KeepsTheFixedProportionWhileChecked) {
    TfrmSlideShowFormaat format;
    EXPECT_FALSE(format.ChangeSize());
    // The size fields stay disabled until the size is to be changed.
    EXPECT_FALSE(format.MaximumSizeGroup()->isEnabled());
    format.ChangeSizeChoice()->setChecked(true);
    format.WidthBox()->setValue(1000);
    // The height follows the width at 600 / 800, so 1000 gives 750.
    EXPECT_EQ(format.HeightBox()->value(), 750);
    format.HeightBox()->setValue(301);
    EXPECT_EQ(format.WidthBox()->value(), 401); // 800 / 600 x 301, truncated
    // From here on the two boxes are independent.
    format.KeepProportionBox()->setChecked(false);
    format.WidthBox()->setValue(123);
    // Besides ignoring the new width, the 301 shows that the derived width of 401 was not carried
    // back: 401 x 600 / 800 = 300.75 would have turned the height into 300.
    EXPECT_EQ(format.HeightBox()->value(), 301);
    EXPECT_EQ(QSize(format.SlideWidth(), format.SlideHeight()), QSize(123, 301));
}

} // namespace
