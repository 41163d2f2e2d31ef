/*
 * Runs the slideshow player's main window as a user would, with keys, dialogs and actions, and
 * checks the picture shown, the settings files and the registered file type. The fixture moves the
 * home, configuration and data folders into a temporary folder before a window is made, so nothing
 * of the real user is touched. Slideshows consist of flat colours, so the centre pixel tells which
 * picture is shown. Dialogs are answered by a list of steps prepared before the action that opens
 * them. Playback follows a clock that the test moves forward itself.
 */
#include "slideshow/TFSlideShow.h"
#include "slideshow/TExtractFolder.h"
#include "slideshow/TNavigationBar.h"
#include "slideshow/TOptionsDialog.h"
#include "slideshow/TPictureListScroller.h"

#include "../platform/TScopedEnvironment.h"
#include "PlayerFixtures.h"
#include "common/TMessageDialog.h"
#include "imagecard/TClientImageCard.h"
#include "platform/TIniFile.h"
#include "platform/TRegistry.h"
#include "support/TModalHandler.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace PlayerFixtures;

namespace {

class TFSlideShowTest : public testing::Test {
protected:
    TTempFolder FTemp;
    TScopedEnvironment FEnvironment;
    std::unique_ptr<TExtractFolder> FExtract;
    TPlayerSetup FSetup;
    // The time the window sees through the function passed in Player. It stands still until a test
    // adds to it.
    qint64 FNow = 0;

    void SetUp() override {
        FEnvironment.Set("XDG_CONFIG_HOME", FTemp.File(QStringLiteral("config")).toUtf8());
        FEnvironment.Set("XDG_DATA_HOME", FTemp.File(QStringLiteral("data")).toUtf8());
        FEnvironment.Set("HOME", FTemp.File(QStringLiteral("home")).toUtf8());
        // No desktop tools: the association's files are written, the tools not found.
        FEnvironment.Set("PATH", FTemp.File(QStringLiteral("no-tools")).toUtf8());
        QDir().mkpath(FTemp.File(QStringLiteral("player")));
        FExtract = std::make_unique<TExtractFolder>(FTemp.Path());
        FSetup.PlayerFolder = FTemp.File(QStringLiteral("player"));
        FSetup.ProgramPath = FSetup.PlayerFolder + QStringLiteral("/slydra");
        // Settings lie beside the program, so a test can prepare or read them as
        // player/DiaJOLIQ.ini.
        FSetup.SettingsFolder = FSetup.PlayerFolder;
        FSetup.ExtractFolder = FExtract->Path();
    }
    // The clock function captures the fixture, so the window must not outlive the test.
    std::unique_ptr<TFSlideShow> Player(const QStringList& arguments = {}) {
        auto window = std::make_unique<TFSlideShow>(FSetup, [this] { return FNow; });
        window->resize(749, 530);
        window->Start(TPlayerArguments::Parse(arguments));
        window->show();
        return window;
    }
    // Answers an invalid colour while no picture is shown. Its channels read as zero, so it is
    // near none of the test colours.
    static QColor Shown(TFSlideShow& window) {
        const QImage picture = window.PictureArea()->Card()->DisplayedPicture();
        return picture.isNull() ? QColor() : picture.pixelColor(picture.rect().center());
    }
    QString Ini() const { return FSetup.SettingsFolder + QStringLiteral("/DiaJOLIQ.ini"); }
    // Chooses a file in the open dialog.
    static TModalHandler::TStep Choose(const QString& name) {
        // The name is captured by value because the step runs later, when the dialog is open. The
        // click goes to the viewport, since the item rectangle is given in its coordinates.
        return [name](QDialog& d) {
            auto& files = *d.findChild<QListWidget*>(QStringLiteral("lbFiles"));
            const QList<QListWidgetItem*> items = files.findItems(name, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1) << name.toStdString();
            QTest::mouseClick(files.viewport(), Qt::LeftButton, {},
                              files.visualItemRect(items[0]).center());
            TModalHandler::Click(d, "OK");
        };
    }
};

TEST_F(TFSlideShowTest, AContainerOnTheCommandLineOpensAndStepsWithTheKeys) {
    const QString show = RedGreenBlue(FTemp);
    auto window = Player({show});
    // Started with a container, the player shows its first picture half a second later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Near(Shown(*window), Qt::red); }, 5000));
    EXPECT_EQ(window->PositionLabel()->text(), "Slide 1 out of 3");
    QTest::keyClick(window->PictureArea(), Qt::Key_End);
    EXPECT_TRUE(Near(Shown(*window), Qt::blue));
    QTest::keyClick(window->PictureArea(), Qt::Key_Left);
    EXPECT_TRUE(Near(Shown(*window), Qt::green));
    EXPECT_EQ(window->PositionLabel()->text(), "Slide 2 out of 3");
    // Three pictures were shown, and none has left an extracted file behind.
    EXPECT_EQ(FilesIn(FExtract->Path()), QStringList());
    // A start with a container registers no file type.
    EXPECT_FALSE(TRegistry(TRegistry::TRoot::ClassesRoot).KeyExists(QStringLiteral(".QXV")));
}

TEST_F(TFSlideShowTest, StartingWithoutArgumentsRegistersTheFileTypeEachTime) {
    const QString entry = FTemp.File(QStringLiteral("data/applications/tolvar-slydra.desktop"));
    for (int start = 0; start < 2; ++start) {
        // The window is destroyed at the end of this statement; what it registered has to outlast
        // it.
        Player();
        const TRegistry classes(TRegistry::TRoot::ClassesRoot);
        EXPECT_EQ(classes.ReadString(QStringLiteral(".QXV"), QString()), "QXV_auto_file");
        EXPECT_EQ(
            classes.ReadString(QStringLiteral("QXV_auto_file\\Shell\\Open\\Command"), QString()),
            u'"' + FSetup.ProgramPath + QStringLiteral("\" \"%1\""));
        EXPECT_TRUE(FTemp.Read(QStringLiteral("data/applications/tolvar-slydra.desktop"))
                        .contains("MimeType=application/x-tolvar-slideshow;"));
        // Removes both traces of the first start, so that the second round can pass only if the
        // player registers again.
        classes.DeleteKey(QStringLiteral(".QXV"));
        QFile::remove(entry);
    }
}

TEST_F(TFSlideShowTest, ABrokenContainerIsRefusedAndThePreviousOneStaysOpen) {
    const QString good = RedGreenBlue(FTemp);
    FTemp.Write(QStringLiteral("broken.QXV"), QByteArray(1000, 'x')); // index cut short
    auto window = Player({good});
    QTest::keyClick(window->PictureArea(), Qt::Key_Right);
    QString message;
    // One step for each dialog in order: the first picks the file, the second reads the message
    // and closes it.
    TModalHandler modal({Choose(QStringLiteral("broken.QXV")), [&](QDialog& d) {
                             message = d.findChild<QLabel*>(QStringLiteral("Label1"))->text();
                             TModalHandler::Click(d, "OK");
                         }});
    window->SetBrowseFolder(FTemp.Path());
    window->actOpenExecute();
    EXPECT_EQ(message, "This slideshow can not be opened");
    // The title already names the refused file, while the open slideshow is still the old one.
    EXPECT_EQ(window->windowTitle(), "Slydra - broken.QXV");
    EXPECT_EQ(window->SlideshowFile(), good);
    // Whatever the Right key had brought up, the refused attempt ends on the first picture of the
    // old slideshow.
    EXPECT_TRUE(Near(Shown(*window), Qt::red));
    EXPECT_EQ(window->PositionLabel()->text(), "Slide 1 out of 3");
}

TEST_F(TFSlideShowTest, OpeningRemembersTheFolderAndAnEmptyContainerIsRefusedWhileOneIsOpen) {
    const QString good = RedGreenBlue(FTemp);
    FTemp.Write(QStringLiteral("shows/empty.QXV"), QByteArray(60800, '\0'));
    auto window = Player();
    window->SetBrowseFolder(FTemp.Path());
    {
        TModalHandler modal({Choose(QStringLiteral("show.QXV"))});
        window->actOpenExecute();
    }
    EXPECT_EQ(window->SlideshowFile(), good);
    // The folder is stored and reported with a trailing slash, although it was set without one.
    EXPECT_EQ(TIniFile(Ini()).ReadString(QStringLiteral("destination"), QStringLiteral("pathname")),
              FTemp.Path() + u'/');
    EXPECT_EQ(window->BrowseFolder(), FTemp.Path() + u'/');
    window->SetBrowseFolder(FTemp.File(QStringLiteral("shows")));
    TModalHandler modal(
        {Choose(QStringLiteral("empty.QXV")), [](QDialog& d) { TModalHandler::Click(d, "OK"); }});
    window->actOpenExecute();
    EXPECT_EQ(window->SlideshowFile(), good);
    // Entry 1 is the second dialog. With value() a dialog that never appeared gives an empty title
    // and a failed check instead of an index out of range.
    EXPECT_EQ(modal.Titles().value(1), "Error message");
}

TEST_F(TFSlideShowTest, OptionsWriteTimeAndBackgroundAndCancelWritesNothing) {
    auto window = Player({RedGreenBlue(FTemp)});
    // With no settings file yet, the player uses 4 while the dialog offers 6. One press of Up
    // therefore stores 7, not 5.
    EXPECT_EQ(window->DisplayTime(), 4);
    int shownTime = 0;
    {
        TModalHandler modal({[&](QDialog& d) {
            auto& options = TModalHandler::As<TOptionsDialog>(d);
            shownTime = options.TimeField()->value();
            QTest::keyClick(options.TimeField(), Qt::Key_Up);
            options.ColorList()->setCurrentIndex(9);
            TModalHandler::Click(d, "OK");
        }});
        window->actOptionsExecute();
    }
    EXPECT_EQ(shownTime, 6);
    const TIniFile ini(Ini());
    EXPECT_EQ(ini.ReadString(QStringLiteral("options"), QStringLiteral("time")), "7");
    EXPECT_EQ(ini.ReadString(QStringLiteral("options"), QStringLiteral("Background")), "9");
    EXPECT_EQ(window->DisplayTime(), 7);
    // Entry 9 of the colour list is pure red, and the open window takes it at once.
    EXPECT_EQ(window->PictureArea()->Card()->Color(), QColor(255, 0, 0));

    // Comparing the whole file also catches a Cancel that rewrites unchanged settings in another
    // form.
    const QByteArray before = FTemp.Read(QStringLiteral("player/DiaJOLIQ.ini"));
    {
        TModalHandler modal({[](QDialog& d) {
            TModalHandler::As<TOptionsDialog>(d).ColorList()->setCurrentIndex(3);
            TModalHandler::Click(d, "Cancel");
        }});
        window->actOptionsExecute();
    }
    EXPECT_EQ(FTemp.Read(QStringLiteral("player/DiaJOLIQ.ini")), before);
    EXPECT_EQ(window->PictureArea()->Card()->Color(), QColor(255, 0, 0));
}

TEST_F(TFSlideShowTest, UseAsScreensaverNamesPlayerAndSlideshowForTheScreensaver) {
    const QString show = RedGreenBlue(FTemp);
    auto window = Player({show});
    // Agrees to the question; the entries checked below are written after this answer.
    TModalHandler modal({[](QDialog& d) { TModalHandler::Click(d, "Yes"); }});
    window->actSaveAsScreensaverExecute();
    const TIniFile config(FTemp.File(QStringLiteral("config/tolvar/VELMORAX.INI")));
    EXPECT_EQ(config.ReadString(QStringLiteral("Screensaver"), QStringLiteral("Program")),
              FSetup.ProgramPath);
    EXPECT_EQ(config.ReadString(QStringLiteral("Screensaver"), QStringLiteral("Filename")), show);
    // The screensaver itself is entered in a second file, under the boot section. Only the end of
    // its path is checked because the folder depends on the installation.
    const TIniFile system(FTemp.File(QStringLiteral("config/tolvar/System.Ini")));
    EXPECT_TRUE(system.ReadString(QStringLiteral("boot"), QStringLiteral("SCRNSAVE.EXE"))
                    .endsWith(QStringLiteral("/velmorax")));
}

TEST_F(TFSlideShowTest, PlayGoesFullScreenSkipsABadPictureByNameAndEndsOnPictureOne) {
    const QString show = Container(FTemp, QStringLiteral("show.QXV"),
                                   {{"red.jpg", ColourJpeg(Qt::red)},
                                    {"broken.jpg", "no picture"},
                                    {"blue.jpg", ColourJpeg(Qt::blue)}});
    // Written before the window is made, so that playback starts with one second per picture.
    FTemp.Write(QStringLiteral("player/DiaJOLIQ.ini"), "[options]\ntime=1\n");
    auto window = Player({show});
    window->Controller().Play();
    // Lets the change to full screen take effect before it is checked.
    QApplication::processEvents();
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_TRUE(window->NavigationBar()->isVisible());
    // 21 ticks of 50 milliseconds make 1050, just over the second set for a picture, and three
    // such rounds cover all three entries.
    for (int tick = 0; tick < 21 * 3; ++tick) {
        FNow += 50;
        window->Controller().Tick();
        // The 27th tick, at 1350 milliseconds: the first picture's second is over and the broken
        // entry has had its turn. It must be named in the status text without stopping playback.
        if (tick == 21 + 5) {
            EXPECT_EQ(window->StatusText(), "Skipped broken.jpg: broken.jpg can not be opened");
            EXPECT_TRUE(window->Controller().Playing());
        }
    }
    // After the last picture playback ends by itself, leaves full screen and goes back to the
    // first picture.
    EXPECT_FALSE(window->Controller().Playing());
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(Near(Shown(*window), Qt::red));
    EXPECT_EQ(FilesIn(FExtract->Path()), QStringList());
}

} // namespace
