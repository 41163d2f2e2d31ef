/*
 * Drives the real main window and its dialogs on a temporary program folder and checks what a user
 * would see: tabs, captions, menus, buttons and the saved settings. The MainWindow fixture sets up
 * folder and window, and parameterized suites derive from it to run one scenario with several
 * answers. Dialogs block their caller, so a test puts a TModalHandler with its answers in place
 * before the call that opens them, and checks tabs and files after that call. The splash, the help
 * window and closing by signal are tested last, without the fixture.
 */
#include "albums/PhoneListScrambling.h"
#include "albums/TAlbumStore.h"
#include "albums/TFImageOverview.h"
#include "albums/TfrmMobliePhonoList.h"
#include "balloons/TTextBaloon.h"
#include "common/PathRoutines.h"
#include "common/PhotoInfo.h"
#include "common/ProgramValues.h"
#include "common/TCloseOnSignal.h"
#include "composer/TFCreateDesktop.h"
#include "composer/TFEditOptionsDialog.h"
#include "composer/TFImageEditor.h"
#include "composer/TOptionsDialog.h"
#include "composer/TPhotoObject.h"
#include "imagecard/TImageCard.h"
#include "mainwindow/TFHelpWindow.h"
#include "mainwindow/TFMain.h"
#include "mainwindow/TFSplash.h"
#include "mainwindow/TFormMenuItem.h"
#include "mainwindow/TFormTabSheet.h"
#include "mainwindow/TMainActions.h"
#include "mainwindow/TMnemonics.h"
#include "mainwindow/TReopenMenuItem.h"
#include "mainwindow/TShowTipDialog.h"
#include "mainwindow/TStartupTips.h"
#include "mainwindow/TWallpaperActions.h"
#include "support/TFileSizeLimit.h"
#include "support/TModalHandler.h"
#include "support/TOverviewPick.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

// A message box gives its text directly. In another dialog the longest visible label is taken for
// the message. On equal length the first one found stays, and a dialog without such a label gives
// an empty text.
QString DialogText(QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog))
        return box->text();
    QString text;
    // isVisibleTo asks whether the label shows whenever the dialog does, so the dialog itself need
    // not be on screen yet.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisibleTo(&dialog) && label->text().size() > text.size())
            text = label->text();
    return text;
}

// Answers a message dialog with a button after checking its text.
TModalHandler::TStep Answer(const QString& expected, const QString& button) {
    // Captures copies, because the step runs when the dialog appears, after Answer has returned. A
    // wrong text is reported with EXPECT and not ASSERT: the click must still follow, or the
    // dialog would stay open and hold up the test.
    return [expected, button](QDialog& dialog) {
        EXPECT_EQ(DialogText(dialog), expected);
        TModalHandler::Click(dialog, button);
    };
}

class MainWindow : public testing::Test {
protected:
    // The program folder and the ini file must be there before TFMain is created, so that the
    // window starts from them. ShowTip=0 keeps the start-up tip out of tests that are not about
    // it.
    void SetUp() override {
        SetProgramFolder(FFolder.Path());
        FFolder.Write(QStringLiteral("Joliq.ini"), "[Startup]\nShowTip=0\n");
        FMain = std::make_unique<TFMain>();
        FMain->resize(900, 600);
        FMain->show();
    }
    // Destroys the window while its folder still exists; the folder goes later, together with the
    // fixture.
    void TearDown() override { FMain.reset(); }

    // Writes a real JPEG of 48 x 32, so that a width of 48 later proves that the picture was
    // loaded. Without a device no photo info is written, and the photo counts as one whose phone
    // is unknown.
    QString Photo(const QString& name, const QString& device = QString()) {
        const QString path =
            FFolder.Write(QStringLiteral("Albums/Album1/") + name,
                          TestPictures::JpegBytes(TestPictures::PhotoLike(48, 32)));
        if (!device.isEmpty())
            WritePhotoInfo(path, device);
        return path;
    }
    QStringList TabCaptions() const {
        QStringList captions;
        for (int i = 0; i < FMain->TabCount(); ++i)
            captions << FMain->PageControl()->tabText(i);
        return captions;
    }
    // Empty when no tab is open, since Qt gives an empty text for index -1.
    QString ActiveCaption() const {
        return FMain->PageControl()->tabText(FMain->PageControl()->currentIndex());
    }
    // The index must belong to an open tab. The result is null if the form in it is not an image
    // editor.
    TFImageEditor* Editor(int index) const {
        return qobject_cast<TFImageEditor*>(FMain->Tab(index)->Form());
    }
    // Reads the file anew on each call, so a text kept from an earlier call can be compared with
    // the present one.
    QString Ini() const { return QString::fromUtf8(FFolder.Read(QStringLiteral("Joliq.ini"))); }
    // Sends the event itself instead of calling close(), which would also hide the window once it
    // agrees. The event starts out accepted, so false means that the window refused.
    bool CloseMain() {
        QCloseEvent event;
        QApplication::sendEvent(FMain.get(), &event);
        return event.isAccepted();
    }

    // Declared before FMain, so that it is also destroyed after it.
    TTempFolder FFolder;
    std::unique_ptr<TFMain> FMain;
};

// Opens three photos at once, of which c becomes active. Choosing a in the Window menu must then
// load its picture and take the check mark, the title and the close button along.
TEST_F(MainWindow, OpenedPhotosGetTabsWindowEntriesAndOnlyTheLastLoads) {
    EXPECT_EQ(FMain->windowTitle(), QStringLiteral("Zeduda Kwinto 1.7 - freeware"));
    EXPECT_FALSE(FMain->Actions()->Action(QStringLiteral("actClose"))->isEnabled());
    EXPECT_TRUE(FMain->Actions()->Action(QStringLiteral("actOpen"))->isEnabled());
    // The action's text carries an ampersand for its mnemonic, which Shown removes before the
    // comparison.
    EXPECT_EQ(TMnemonics::Shown(FMain->Actions()->Action(QStringLiteral("actNewDesktop"))->text()),
              QStringLiteral("New mobile wallpaper..."));

    const QString a = Photo(QStringLiteral("a.jpg"), QStringLiteral("Nokia 3310"));
    const QString b = Photo(QStringLiteral("b.jpg"));
    const QString c = Photo(QStringLiteral("c.jpg"), QStringLiteral("Siemens C35"));
    FMain->OpenPhotoList({a, b, c});

    EXPECT_EQ(TabCaptions(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(FMain->ActiveFormKind(), tfkPhoto);
    EXPECT_EQ(ActiveCaption(), QStringLiteral("c"));
    EXPECT_EQ(FMain->windowTitle(), QStringLiteral("Zeduda Kwinto 1.7 - freeware [Siemens C35]"));
    EXPECT_EQ(Editor(2)->ImageCard()->PhotoInfo(), QStringLiteral("Siemens C35"));
    // Bulk opens load when their tab is first shown.
    EXPECT_EQ(Editor(2)->ImageCard()->FullPictureWidth(), 48);
    EXPECT_FALSE(FMain->Tab(0)->Shown());
    // Width 0 means that the tab exists but its picture has not been read. It turns into 48 once
    // the menu entry below has brought the tab to the front.
    EXPECT_EQ(Editor(0)->ImageCard()->FullPictureWidth(), 0);

    const QList<TFormMenuItem*> items = FMain->WindowMenuItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items.at(2)->isChecked());
    items.at(0)->trigger();
    EXPECT_EQ(ActiveCaption(), QStringLiteral("a"));
    EXPECT_TRUE(items.at(0)->isChecked());
    EXPECT_FALSE(items.at(2)->isChecked());
    EXPECT_EQ(Editor(0)->ImageCard()->FullPictureWidth(), 48);
    EXPECT_EQ(FMain->windowTitle(), QStringLiteral("Zeduda Kwinto 1.7 - freeware [Nokia 3310]"));
    EXPECT_TRUE(FMain->Actions()->Action(QStringLiteral("actClose"))->isEnabled());
    EXPECT_TRUE(FMain->CloseButton()->isVisible());
    EXPECT_EQ(FMain->CloseButton()->parentWidget(), FMain->Tab(0));
}

// The button is 17 wide and starts 20 before the right edge, which leaves a gap of 3. Narrowing
// the window from 900 to 700 must move it 200 to the left.
TEST_F(MainWindow, CloseButtonFollowsThePageEdge) {
    FMain->OpenPhotoList({Photo("a.jpg")});
    // Pending resize and layout events have to run first; until then the tab's width is not final.
    QApplication::processEvents();
    TFormTabSheet* tab = FMain->Tab(0);
    EXPECT_EQ(FMain->CloseButton()->geometry(), QRect(tab->width() - 20, 2, 17, 15));
    const int before = FMain->CloseButton()->x();
    FMain->resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(FMain->CloseButton()->pos(), QPoint(tab->width() - 20, 2));
    EXPECT_EQ(FMain->CloseButton()->x(), before - 200);
}

struct TAgainCase {
    const char* Name;
    const char* Button;
    int Tabs;
    const char* Active;
};

// Takes its cases through WithParamInterface, because the fixture already is a testing::Test and
// TestWithParam would bring in a second one.
class AlreadyOpened : public MainWindow, public testing::WithParamInterface<TAgainCase> {};

// Photos a and b are open with b in front when a is opened again. Yes adds a third tab, No brings
// the existing a to the front, and Cancel changes nothing, so b stays active.
TEST_P(AlreadyOpened, AnswerDecidesAboutTheSecondWindow) {
    const TAgainCase& c = GetParam();
    const QString a = Photo(QStringLiteral("a.jpg"));
    const QString b = Photo(QStringLiteral("b.jpg"));
    FMain->OpenPhotoList({a, b});
    // Must exist before the next call, which does not return until the question has been answered.
    TModalHandler modal(
        {Answer(QStringLiteral("Photo already opened. Open this photo again in a new window?"),
                QLatin1String(c.Button))});
    FMain->OpenPhotoList({a});
    EXPECT_EQ(FMain->TabCount(), c.Tabs);
    EXPECT_EQ(FMain->WindowMenuItems().size(), c.Tabs);
    EXPECT_EQ(ActiveCaption(), QLatin1String(c.Active));
}

const TAgainCase AgainCases[] = {
    {"yes_opens_a_second_window", "Yes", 3, "a"},
    {"no_shows_the_open_tab", "No", 2, "a"},
    {"cancel_opens_nothing", "Cancel", 2, "b"},
};

INSTANTIATE_TEST_SUITE_P(Cases, AlreadyOpened, testing::ValuesIn(AgainCases),
                         [](const auto& c) { return std::string(c.param.Name); });

// Closing b, index 1 of a b c d, lets c slide to index 1. Closing d at the end leaves a c, and the
// last index is again that of c. Close all then takes c before a, so the reopen list reads a, c,
// d, b.
TEST_F(MainWindow, ClosingTabsActivatesTheRightNeighbour) {
    FMain->OpenPhotoList({Photo("a.jpg"), Photo("b.jpg"), Photo("c.jpg"), Photo("d.jpg")});
    FMain->ShowFormTab(FMain->Tab(1)->Form());
    FMain->Actions()->Action(QStringLiteral("actClose"))->trigger();
    EXPECT_EQ(TabCaptions(), QStringList({"a", "c", "d"}));
    EXPECT_EQ(ActiveCaption(), QStringLiteral("c")); // slid into the closed tab's place

    FMain->ShowFormTab(FMain->Tab(2)->Form());
    FMain->CloseFormTab(FMain->ActiveForm());
    EXPECT_EQ(ActiveCaption(), QStringLiteral("c")); // the new last tab
    EXPECT_EQ(FMain->WindowMenuItems().size(), 2);

    // Kept for comparison, because closing the last tab must leave the title as it is.
    const QString caption = FMain->windowTitle();
    FMain->Actions()->Action(QStringLiteral("actCloseAll"))->trigger();
    EXPECT_EQ(FMain->TabCount(), 0);
    EXPECT_EQ(FMain->ActiveForm(), nullptr);
    EXPECT_EQ(FMain->windowTitle(), caption);
    EXPECT_FALSE(FMain->CloseButton()->isVisible());
    EXPECT_FALSE(FMain->Actions()->Action(QStringLiteral("actCloseAll"))->isEnabled());
    // Closed photos go to the reopen list, the last closed first.
    EXPECT_EQ(FMain->ReopenList().Entries().first(), FFolder.File("Albums/Album1/a.jpg"));
    EXPECT_EQ(FMain->ReopenList().Entries().size(), 4);
}

// Photo d was opened together with e and has not been in front yet, so its picture is missing.
// Closing e brings d forward without a click on its tab, and that must load the picture as well.
TEST_F(MainWindow, ClosingATabLoadsTheNeighbourItActivates) {
    FMain->OpenPhotoList({Photo("d.jpg"), Photo("e.jpg")});
    EXPECT_FALSE(FMain->Tab(0)->Shown());
    FMain->CloseFormTab(FMain->Tab(1)->Form());
    ASSERT_EQ(FMain->TabCount(), 1);
    EXPECT_TRUE(FMain->Tab(0)->Shown());
    EXPECT_EQ(Editor(0)->ImageCard()->FullPictureWidth(), 48);
    EXPECT_EQ(FMain->CloseButton()->parentWidget(), FMain->Tab(0));
}

TEST_F(MainWindow, ModifiedPhotoRefusingToCloseKeepsTheProgramRunning) {
    FMain->OpenPhotoList({Photo("a.jpg"), Photo("b.jpg"), Photo("c.jpg")});
    FMain->ShowFormTab(Editor(1)); // a photo is only changed once it has been shown
    Editor(1)->SetModified(true);
    // Close all walks from the last tab: c goes, b refuses, a is never asked.
    TModalHandler modal(
        {Answer(QStringLiteral("You have changed the photo b. Save changes?"), "Cancel")});
    EXPECT_FALSE(CloseMain());
    // The refusal does not bring c back: it was closed before b was asked.
    EXPECT_EQ(TabCaptions(), QStringList({"a", "b"}));
    EXPECT_TRUE(Editor(1)->isVisible());
    // The tip setting is written even when the window stays; the reopen keys are not.
    EXPECT_TRUE(Ini().contains(QStringLiteral("ShowTip=0")));
    EXPECT_FALSE(Ini().contains(QStringLiteral("Filename0")));

    // The same handler gets one more answer. No drops the changes, so b closes and a after it. The
    // photos closed in the order c, b, a, and with the last closed first Filename0 holds a,
    // Filename2 holds c and Filename3 is the first empty key.
    modal.Then(Answer(QStringLiteral("You have changed the photo b. Save changes?"), "No"));
    EXPECT_TRUE(CloseMain());
    EXPECT_EQ(FMain->TabCount(), 0);
    const QString ini = Ini();
    for (int n = 0; n < 10; ++n)
        EXPECT_TRUE(ini.contains(QStringLiteral("Filename%1=").arg(n))) << n;
    EXPECT_TRUE(ini.contains(QStringLiteral("Filename0=") + FFolder.File("Albums/Album1/a.jpg")));
    EXPECT_TRUE(ini.contains(QStringLiteral("Filename2=") + FFolder.File("Albums/Album1/c.jpg")));
    EXPECT_TRUE(ini.contains(QStringLiteral("Filename3=\n")));
}

// Both photos have a device, so no device dialog follows the overview and they open as photos; one
// prepared step is enough. The text file in the same folder must not appear in the grid, hence the
// count of 2.
TEST_F(MainWindow, OpenPhotoChoosesInThePhotoOverviewOfTheCurrentAlbum) {
    Photo(QStringLiteral("Beach.jpg"), QStringLiteral("Nokia 3310"));
    Photo(QStringLiteral("Dunes.JPG"), QStringLiteral("Nokia 3310"));
    FFolder.Write(QStringLiteral("Albums/Album1/notes.txt"), "not a photo");
    TModalHandler modal({[](QDialog& dialog) {
        auto& overview = TModalHandler::As<TFImageOverview>(dialog);
        EXPECT_TRUE(
            dialog.windowTitle().startsWith(QStringLiteral("Open photo - Selected album: ")))
            << dialog.windowTitle().toStdString();
        // Album choice and photo maintenance offered, no strip.
        EXPECT_TRUE(overview.btnSelectAlbum->isVisible());
        EXPECT_TRUE(overview.btnRotate->isVisible());
        EXPECT_TRUE(overview.btnPhotoSize->isVisible());
        EXPECT_TRUE(overview.btnDelete->isVisible());
        EXPECT_FALSE(overview.pnlStrip->isVisible());
        // Dunes is picked before Beach, against the alphabet, so the tabs can show that the order
        // of picking counts.
        ASSERT_TRUE(TOverviewPick::Pick(overview, {"Dunes.JPG", "Beach.jpg"}));
        EXPECT_EQ(overview.Grid().Count(), 2);
        TModalHandler::Click(dialog, QStringLiteral("Open"));
    }});
    // Returns after the overview has closed, so the tabs can be checked right away.
    FMain->Actions()->Action(QStringLiteral("actOpen"))->trigger();
    // In the order they were picked.
    EXPECT_EQ(TabCaptions(), QStringList({"Dunes", "Beach"}));
    EXPECT_EQ(FMain->Tab(0)->Title(), QStringLiteral("Nokia 3310"));
    // An unset current album defaults to the example album and is written back.
    EXPECT_TRUE(Ini().contains(QStringLiteral("album=") + FFolder.Path() +
                                   QStringLiteral("/Albums/album1/"),
                               Qt::CaseInsensitive))
        << Ini().toStdString();
}

// Picks every photo of the album in the overview, in the order of their names, and opens them.
void ChooseAllPhotos(QDialog& dialog) {
    auto& overview = TModalHandler::As<TFImageOverview>(dialog);
    // The names are read from the grid, so it has to be loaded before it is counted.
    ASSERT_TRUE(TOverviewPick::WaitLoaded(overview));
    QStringList names;
    for (int i = 0; i < overview.Grid().Count(); ++i)
        names << QFileInfo(overview.Grid().Get(i)->Filename()).fileName();
    // Makes the order independent of the grid's own, so that the first ten of the photos a to k
    // are a to j.
    names.sort();
    ASSERT_TRUE(TOverviewPick::Pick(overview, names));
    TModalHandler::Click(dialog, QStringLiteral("Open"));
}

struct TNewWallpaperCase {
    const char* Name;
    const char* DeviceButton;
    // Tabs expected afterwards; 0 also makes the test end before the checks on the wallpapers.
    int Tabs;
};

class OpenWithoutDevice : public MainWindow,
                          public testing::WithParamInterface<TNewWallpaperCase> {};

// Two dialogs follow each other: the overview and, since none of the photos has a device, the list
// of phones. What the second one answers decides whether tabs appear at all.
TEST_P(OpenWithoutDevice, PhotosBecomeWallpapersForTheChosenDevice) {
    const TNewWallpaperCase& c = GetParam();
    // The phone list is stored scrambled, so the readable text goes through ScramblePhoneList
    // first. The Format line gives the phone below it its canvas of 176 x 208, which is checked
    // further down.
    FFolder.Write(QStringLiteral("phones/mobilephone.txt"),
                  ScramblePhoneList("[START BRAND]\nNokia\nZz last brand\n[END BRAND]\n"
                                    "Format=176*208\nNokia 6600\n"));
    FMain->Wallpapers()->SetDeviceFolder(FFolder.File(QStringLiteral("phones")));
    QStringList paths;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"})
        paths << Photo(QLatin1String(name) + QStringLiteral(".jpg"));
    // The steps are used in the order in which the dialogs open. Capturing c by reference is fine,
    // as it refers to the test's parameter, which outlives the handler.
    TModalHandler modal({ChooseAllPhotos, [&c](QDialog& dialog) {
                             auto* devices = qobject_cast<TfrmMobliePhonoList*>(&dialog);
                             // A null pointer means that another dialog came up, and its title
                             // then tells which one.
                             ASSERT_NE(devices, nullptr) << dialog.windowTitle().toStdString();
                             const auto items = devices->TypeList()->findItems(
                                 QStringLiteral("Nokia 6600"), Qt::MatchExactly);
                             ASSERT_EQ(items.size(), 1);
                             devices->TypeList()->setCurrentItem(items[0]);
                             TModalHandler::Click(dialog, QLatin1String(c.DeviceButton));
                         }});
    FMain->Actions()->Action(QStringLiteral("actOpen"))->trigger();
    ASSERT_EQ(FMain->TabCount(), c.Tabs);
    if (c.Tabs == 0)
        return;
    // Only the first ten; the eleventh photo is left alone.
    QStringList expected;
    // paths was filled in this same order, so paths[i], expected[i] and tab i belong together.
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"})
        expected << QStringLiteral("M_") + QLatin1String(name);
    EXPECT_EQ(TabCaptions(), expected);
    EXPECT_EQ(FMain->ActiveFormKind(), tfkNewPhoto);
    for (int i = 0; i < FMain->TabCount(); ++i) {
        auto* window = qobject_cast<TFCreateDesktop*>(FMain->Tab(i)->Form());
        ASSERT_NE(window, nullptr) << i;
        // The wallpaper gets a name of its own in the photo's folder, M_a.jpg beside a.jpg, so
        // saving it leaves the photo alone.
        EXPECT_EQ(window->FileName(), PathFolder(paths[i]) + expected[i] + QStringLiteral(".jpg"));
        EXPECT_EQ(window->ImageCard()->FullPictureWidth(), 176);
        EXPECT_EQ(window->ImageCard()->FullPictureHeight(), 208);
        EXPECT_EQ(window->ImageCard()->PhotoInfo(), QStringLiteral("Nokia 6600"));
        EXPECT_EQ(FMain->Tab(i)->Title(), QStringLiteral("Nokia 6600"));
        EXPECT_EQ(FMain->Tab(i)->ImageIndex(), 1);
        // The chosen photo fills the new canvas as its one picture.
        ASSERT_EQ(window->ObjectCount(), 1) << i;
        EXPECT_GT(window->Object(0)->Control()->width(), 150) << i; // grown from 48 pixels
        EXPECT_FALSE(QFile::exists(window->FileName()));            // written on save only
    }
    EXPECT_EQ(FMain->windowTitle(), QStringLiteral("Zeduda Kwinto 1.7 - freeware [Nokia 6600]"));
}

const TNewWallpaperCase NewWallpaperCases[] = {
    {"ok_makes_the_first_ten_wallpapers", "OK", 10},
    {"cancel_opens_nothing", "Cancel", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, OpenWithoutDevice, testing::ValuesIn(NewWallpaperCases),
                         [](const auto& c) { return std::string(c.param.Name); });

// The overview needs a current album, and with none set the default has to be stored first. If
// that fails, the error message must be the only dialog.
TEST_F(MainWindow, OpenPhotoStopsWhenTheDefaultAlbumCannotBeStored) {
    Photo(QStringLiteral("Beach.jpg"));
    const QString before = Ini();
    TModalHandler modal({Answer(QStringLiteral("Unable to write to ") + FFolder.Path() +
                                    QStringLiteral("/Joliq.ini"),
                                QStringLiteral("OK"))});
    {
        // The limit ends with this block. The photo and the settings were written before it.
        TFileSizeLimit full(8); // as a full disk would
        FMain->OpenPhotos();
    }
    // No file choice followed (the handler would have failed on it), nothing opened.
    EXPECT_EQ(FMain->TabCount(), 0);
    // A failed write must leave the old settings whole, neither cut short nor emptied.
    EXPECT_EQ(Ini(), before);
}

// The same start as in the test before, but the album can be stored, so the overview does open and
// Cancel is what ends the action.
TEST_F(MainWindow, CancelledChoiceOpensNothing) {
    Photo(QStringLiteral("Beach.jpg"));
    TModalHandler modal({[](QDialog& dialog) { TModalHandler::Click(dialog, "Cancel"); }});
    FMain->OpenPhotos();
    EXPECT_EQ(FMain->TabCount(), 0);
}

TEST_F(MainWindow, MoreThanTwentyPhotosAsksFirst) {
    QStringList paths;
    for (int i = 0; i < 21; ++i)
        paths << Photo(QStringLiteral("p%1.jpg").arg(i));
    {
        // Lives in a block of its own, so that it is gone before the next handler is created.
        TModalHandler modal(
            {Answer(QStringLiteral("Are you sure opening 21 photos at once"), "No")});
        FMain->OpenPhotoList(paths);
        EXPECT_EQ(FMain->TabCount(), 0);
    }
    TModalHandler none; // twenty open without a question
    FMain->OpenPhotoList(paths.mid(0, 20));
    EXPECT_EQ(FMain->TabCount(), 20);
}

struct TCancelCase {
    const char* Name;
    const char* Answer;
    int Tabs;
};

class CancelOpening : public MainWindow, public testing::WithParamInterface<TCancelCase> {};

// The click comes while the second photo is being opened. Yes lets that photo finish and stops
// there, leaving p0 and p1; No carries on to p3. One answer is prepared, so being asked a second
// time would fail.
TEST_P(CancelOpening, CancelAsksWhetherToStop) {
    const TCancelCase& c = GetParam();
    QStringList paths;
    for (int i = 0; i < 4; ++i)
        paths << Photo(QStringLiteral("p%1.jpg").arg(i));
    // Runs when the progress lets input through (its second step), as a user's click would.
    QTimer::singleShot(0, FMain.get(), [] {
        // The progress window is recognized among all top-level windows by a btnCancel while the
        // window is visible.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* cancel = widget->findChild<QPushButton*>(QStringLiteral("btnCancel"));
                cancel && widget->isVisible())
                QTest::mouseClick(cancel, Qt::LeftButton);
    });
    // Has to be in place before the photos are opened, because the timer's click brings up the
    // question in the middle of that call.
    TModalHandler modal(
        {Answer(QStringLiteral("Do you want to cancel open photos"), QLatin1String(c.Answer))});
    FMain->OpenPhotoList(paths);
    EXPECT_EQ(FMain->TabCount(), c.Tabs);
    // Names count from 0, so two tabs end with p1 and four with p3.
    EXPECT_EQ(ActiveCaption(), QStringLiteral("p%1").arg(c.Tabs - 1));
}

const TCancelCase CancelCases[] = {
    {"yes_stops_after_the_current_photo", "Yes", 2},
    {"no_goes_on_without_asking_again", "No", 4},
};

INSTANTIATE_TEST_SUITE_P(Cases, CancelOpening, testing::ValuesIn(CancelCases),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST_F(MainWindow, ReopenEntryOpensTheFileOrReportsItMissing) {
    const QString kept = Photo(QStringLiteral("kept.jpg"));
    TAlbumStore(FFolder.Path()).ListAlbums(); // makes the index with "Example" in Album1
    const QString gone = FFolder.File(QStringLiteral("Albums/Album1/gone.jpg"));
    // Added first, so it ends up as entry 1 behind the kept photo. The quotes around the kept path
    // are stripped on the way in, as the comparisons with the plain path below show.
    FMain->AddToReopenList(gone);
    FMain->AddToReopenList(QStringLiteral("\"") + kept + QStringLiteral("\""));
    QList<QAction*> entries = FMain->Actions()->mnuReopen->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(FMain->Actions()->mnuReopen->isEnabled());
    EXPECT_FALSE(FMain->Actions()->miReopen->isVisible());
    EXPECT_EQ(entries.at(0)->text(), QStringLiteral("kept  -  [Album: Example]"));

    {
        TModalHandler modal({Answer(
            QStringLiteral("Photo gone not found. Photo has been deleted or removed"), "OK")});
        // A missing photo costs its entry: after the message it is taken off the list, and no tab
        // opens.
        FMain->ReopenEntryClick(qobject_cast<TReopenMenuItem*>(entries.at(1)));
    }
    EXPECT_EQ(FMain->ReopenList().Entries(), QStringList{kept});
    EXPECT_EQ(FMain->TabCount(), 0);

    // The entries fetched above date from before the list changed, so the menu is asked for its
    // present ones.
    FMain->ReopenEntryClick(
        qobject_cast<TReopenMenuItem*>(FMain->Actions()->mnuReopen->actions().at(0)));
    EXPECT_EQ(FMain->TabCount(), 1);
    EXPECT_TRUE(FMain->ReopenList().IsEmpty());
    EXPECT_FALSE(FMain->Actions()->mnuReopen->isEnabled());
    // Opening took the photo off the list; closing its tab puts it back.
    FMain->CloseAll();
    EXPECT_EQ(FMain->ReopenList().Entries(), QStringList{kept});
}

TEST_F(MainWindow, StatusSlotTwoIsClearedByItsTimer) {
    FMain->SetStatusText(2, QStringLiteral("Save photo completed"));
    EXPECT_EQ(FMain->StatusPanelText(2), QStringLiteral("Save photo completed"));
    EXPECT_TRUE(FMain->ActionTimer()->isActive());
    EXPECT_EQ(FMain->ActionTimer()->interval(), 1000);
    // Calls the timer's slot by name rather than waiting for the 1000 ms. It has to stop the timer
    // as well as clear the text.
    QMetaObject::invokeMethod(FMain.get(), "tmrActionTimer");
    EXPECT_EQ(FMain->StatusPanelText(2), QString());
    EXPECT_FALSE(FMain->ActionTimer()->isActive());
}

TEST_F(MainWindow, MenusAndToolBarsInTheirOrder) {
    // Turns a menu into a list of plain captions with "-" for a separator, so order and grouping
    // are compared in one step.
    auto captions = [](QMenu* menu) {
        QStringList list;
        for (QAction* action : menu->actions())
            list << (action->isSeparator() ? QStringLiteral("-")
                                           : TMnemonics::Shown(action->text()));
        return list;
    };
    const TMainActions& a = *FMain->Actions();
    EXPECT_EQ(
        captions(a.mnuFile),
        QStringList({"New mobile wallpaper...", "Open photo...", "Reopen photo", "-",
                     "Get my mobile wallpaper!", "-", "Save", "Save as...", "Activate background",
                     "Close", "Close all", "-", "Print...", "-", "Exit"}));
    EXPECT_EQ(captions(a.mnuInsert), QStringList({"Talkballoon", "Stressballoon", "Thinkballoon",
                                                  "Text", "Photos...", "From file..."}));
    EXPECT_EQ(captions(a.mnuHelp), QStringList({"Help", "-", "Tolvar Home Page", "-", "About..."}));
    // Compares the first five entries; those after them are not checked here.
    EXPECT_EQ(
        captions(a.PopupMenu2).mid(0, 5),
        QStringList({"Close", "-", "Background color...", "Swap and rotate...", "Photo size..."}));
    EXPECT_EQ(a.ToolButton(a.tbMain, QStringLiteral("actClose"))->toolTip(),
              QStringLiteral("Huidig scherm sluiten"));
    EXPECT_EQ(a.ToolButton(a.tbMain, QStringLiteral("actOpen"))->text(), QStringLiteral("Open"));
    // isVisibleTo looks at the bar's own state and not at whether the window is on screen: without
    // a photo the balloon bar is hidden.
    EXPECT_FALSE(a.tbBalloons->isVisibleTo(FMain.get()));
    EXPECT_EQ(a.btnZedudaPhone->width(), 154);
    // The button's own hint survives enabling changes.
    FMain->OpenPhotoList({Photo("a.jpg")});
    // A Qt tool button with a default action takes over that action's tool tip again when the
    // action changes. The hint is therefore compared a second time, after opening a photo has
    // enabled the action.
    EXPECT_TRUE(a.ToolButton(a.tbMain, QStringLiteral("actClose"))->isEnabled());
    EXPECT_EQ(a.ToolButton(a.tbMain, QStringLiteral("actClose"))->toolTip(),
              QStringLiteral("Huidig scherm sluiten"));
}

TEST_F(MainWindow, HomePageThatCannotOpenShowsItsAddress) {
    // No opener on the PATH: the desktop cannot open the page.
    const QByteArray path = qgetenv("PATH");
    TTempFolder emptyBin;
    qputenv("PATH", QFile::encodeName(emptyBin.Path()));
    // Filled by the step through a reference, so it is declared before the handler and lives
    // longer.
    QString text;
    TModalHandler modal({[&text](QDialog& dialog) {
        text = DialogText(dialog);
        TModalHandler::Click(dialog, QStringLiteral("OK"));
    }});
    FMain->Actions()->miHomePage->trigger();
    // The message may come after trigger has returned, so events run until the handler has been
    // called once, for at most ten seconds. The old PATH must not return before that, or the page
    // might open after all.
    EXPECT_TRUE(QTest::qWaitFor([&modal] { return modal.Calls() == 1; }, 10000));
    qputenv("PATH", path);
    EXPECT_TRUE(text.contains(QStringLiteral("https://tolvar.example/"))) << text.toStdString();
}

// Every menu of the menu bar, and every entry of one, answers to its own letter.
TEST_F(MainWindow, MenusAndEntriesHaveMnemonicsThatDoNotClash) {
    auto check = [](const QList<QAction*>& entries, const QString& where) {
        // Starts empty for each list: a letter may be used once within a menu and again in another
        // one.
        QSet<QChar> seen;
        for (QAction* entry : entries) {
            if (entry->isSeparator())
                continue;
            const QChar letter = TMnemonics::Of(entry->text());
            EXPECT_FALSE(letter.isNull())
                << where.toStdString() << ": " << entry->text().toStdString();
            EXPECT_FALSE(seen.contains(letter))
                << where.toStdString() << ": " << entry->text().toStdString();
            seen.insert(letter);
        }
    };
    QMenuBar* bar = FMain->menuBar();
    check(bar->actions(), QStringLiteral("menu bar"));
    for (QAction* title : bar->actions())
        if (title->menu() != FMain->Actions()->mnuWindow)
            check(title->menu()->actions(), title->text());
    const QStringList titles = [bar] {
        QStringList list;
        for (QAction* title : bar->actions())
            list << title->text();
        return list;
    }();
    // Edit stands before Email and takes the E, so Email falls back on its m. The eight other
    // titles keep their first letter.
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Insert", "&View", "&Create", "&Album",
                                   "E&mail", "&Window", "&Help"}));
    EXPECT_EQ(FMain->Actions()->Action(QStringLiteral("actNewDesktop"))->text(),
              QStringLiteral("&New mobile wallpaper..."));
}

TEST_F(MainWindow, AltAndALetterOpensItsMenu) {
    FMain->activateWindow();
    // The shortcut works in the active window, so the keys may be sent only once the window is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(FMain.get()));
    const TMainActions& a = *FMain->Actions();
    for (const auto& [key, menu] :
         {std::pair{Qt::Key_F, a.mnuFile}, std::pair{Qt::Key_I, a.mnuInsert},
          std::pair{Qt::Key_M, a.mnuEmail}, std::pair{Qt::Key_H, a.mnuHelp}}) {
        QTest::keyClick(FMain.get(), key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
            << menu->title().toStdString();
        // An open menu would take the next key for itself. It is closed and the window made active
        // again before the following letter.
        menu->close();
        FMain->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FMain.get()));
    }
}

// The main tool bar's buttons show their pictures at one size and line up; buttons without
// a caption of their own show their action's.
TEST_F(MainWindow, MainToolButtonsLineUpWithTheActionsCaptions) {
    const TMainActions& a = *FMain->Actions();
    EXPECT_EQ(a.ToolButton(a.tbMain, QStringLiteral("actSaveAs"))->text(),
              QStringLiteral("Save as..."));
    EXPECT_EQ(a.ToolButton(a.tbMain, QStringLiteral("actPrint"))->text(),
              QStringLiteral("Print..."));
    QList<QToolButton*> buttons;
    for (QToolButton* button : a.tbMain->findChildren<QToolButton*>())
        if (button->property("actionName").isValid()) // not the tool bar's extension button
            buttons << button;
    // ASSERT, because first() below needs at least one button.
    ASSERT_EQ(buttons.size(), 6);
    for (QToolButton* button : buttons) {
        const std::string name = button->text().toStdString();
        EXPECT_EQ(button->iconSize(), TMainActions::ToolIconSize) << name;
        // An icon is never drawn larger than its biggest picture.
        EXPECT_EQ(button->icon().actualSize(button->iconSize()), TMainActions::ToolIconSize)
            << name;
        // Equal top edges show that the buttons stand in one row.
        EXPECT_EQ(button->geometry().top(), buttons.first()->geometry().top()) << name;
        EXPECT_EQ(button->size(), QSize(70, 40)) << name;
    }
}

TEST_F(MainWindow, BalloonActionsFollowTheSelection) {
    const TMainActions& a = *FMain->Actions();
    QAction* deleteObject = a.Action(QStringLiteral("actDeleteObject"));
    QAction* addText = a.Action(QStringLiteral("actAddTextBalloon"));
    EXPECT_FALSE(addText->isEnabled()); // no photo tab
    FMain->OpenPhotoList({Photo("a.jpg"), Photo("b.jpg")});
    TFImageEditor* editor = Editor(1);
    EXPECT_TRUE(addText->isEnabled());
    // A photo is open but nothing in it is selected, and that is what deleting an object depends
    // on.
    EXPECT_FALSE(deleteObject->isEnabled());

    // Adding a text object selects it, so "Delete object" is there at once.
    addText->trigger();
    ASSERT_EQ(editor->ObjectCount(), 1);
    auto* text = qobject_cast<TTextBaloon*>(editor->SelectedObject());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->BalloonType(), btText);
    EXPECT_TRUE(deleteObject->isEnabled());
    EXPECT_TRUE(a.Action(QStringLiteral("actSendToBack"))->isEnabled());
    EXPECT_TRUE(a.Action(QStringLiteral("actBringToFront"))->isEnabled());
    // One menu serves the text balloons, and its entries act on whichever object is selected.
    EXPECT_EQ(text->PopupMenu(), a.pmTextbaloon);
    EXPECT_TRUE(TOptionsDialog::Global().isVisible());

    // The page's palette adds balloons through the same actions.
    auto* palette = qobject_cast<TFEditOptionsDialog*>(FMain->Tab(1)->SidePanel());
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->width(), 64);
    QToolButton* talk = palette->Button(QStringLiteral("actAddTalkBalloon"));
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->text(), QStringLiteral("Talk"));
    EXPECT_EQ(palette->Button(QStringLiteral("actAddPicture"))->text(),
              QStringLiteral("From file..."));
    talk->click();
    ASSERT_EQ(editor->ObjectCount(), 2);
    EXPECT_EQ(qobject_cast<TTextBaloon*>(editor->SelectedObject())->BalloonType(), btTalk);

    // The balloon menu's "Transparent" shows the selected balloon's state and toggles it.
    emit a.pmTextbaloon->aboutToShow();
    // The signal is emitted by hand, which refreshes the check mark without opening the menu. The
    // new balloon starts out transparent, so the first trigger switches that off.
    EXPECT_TRUE(a.miBalloonTransparent->isChecked());
    a.miBalloonTransparent->trigger();
    EXPECT_FALSE(editor->SelectedObject()->Transparent());
    emit a.pmTextbaloon->aboutToShow();
    EXPECT_FALSE(a.miBalloonTransparent->isChecked());

    {
        TModalHandler modal(
            {Answer(QStringLiteral("Would you like to delete the selected object?"), "Yes")});
        deleteObject->trigger();
    }
    // The talk balloon, added last and still selected, is the one that went. The text stays behind
    // as object 0.
    EXPECT_EQ(editor->ObjectCount(), 1);
    // A photo opened from a file selects its last object after a delete.
    EXPECT_EQ(editor->SelectedObject(), editor->Object(0));

    // Another page: the dialog goes, and the other window has nothing selected.
    FMain->ShowFormTab(Editor(0));
    // Global() is one dialog shared by all pages, so it has to disappear when the page with its
    // object is left.
    EXPECT_FALSE(TOptionsDialog::Global().isVisible());
    EXPECT_FALSE(deleteObject->isEnabled());
    FMain->ShowFormTab(editor);
    // A changed photo asks about saving when it is closed, so the mark is cleared before the
    // fixture ends.
    editor->SetModified(false);
}

// The parameter is the complete text of Joliq.ini.
class StartupTip : public MainWindow, public testing::WithParamInterface<const char*> {};

TEST_P(StartupTip, ShownUnlessSwitchedOffAndWrittenBack) {
    // The fixture's window was created with the earlier settings. It goes first, and a new one is
    // created on the text written here.
    FMain.reset();
    FFolder.Write(QStringLiteral("Joliq.ini"), QByteArray(GetParam()));
    FMain = std::make_unique<TFMain>();
    const bool expectTip = FMain->ShowTip();
    // Starts without any step; one is added only if a tip is due.
    TModalHandler modal;
    if (expectTip)
        modal.Then([](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tip!"));
            auto& tip = TModalHandler::As<TShowTipDialog>(dialog);
            EXPECT_TRUE(TStartupTips::Tips().contains(tip.TipText()));
            EXPECT_TRUE(tip.SupportText().startsWith(QStringLiteral("We hope you enjoy")));
            TModalHandler::Key(dialog, Qt::Key_Escape);
        });
    if (expectTip) {
        // Two calls but one prepared answer: the second call must return without opening a dialog.
        FMain->ShowStartupTip();
        FMain->ShowStartupTip(); // once per run
    }
    EXPECT_EQ(FMain->TipShown(), expectTip);
    // Closing writes the setting, so the ini file is read after it.
    EXPECT_TRUE(CloseMain());
    EXPECT_TRUE(
        Ini().contains(expectTip ? QStringLiteral("ShowTip=1") : QStringLiteral("ShowTip=0")))
        << Ini().toStdString();
}

// The last text has no ShowTip key at all, so the window uses its default and must write that
// value when it closes.
INSTANTIATE_TEST_SUITE_P(Settings, StartupTip,
                         testing::Values("[Startup]\nShowTip=0\n", "[Startup]\nShowTip=1\n", ""));

// --- Splash and help ------------------------------------------------------------------

TEST(Splash, NoLogoNeverShows) {
    TTempFolder folder;
    TFSplash splash;
    // The folder is empty. Without a startup.ini there is no logo, and the splash window stays
    // hidden.
    splash.ShowSplash(folder.Path());
    EXPECT_FALSE(splash.HasLogo());
    EXPECT_FALSE(splash.isVisible());
}

TEST(Splash, ZeroDisplayTimeClosesWithTheMainWindow) {
    TTempFolder folder;
    // A real picture this time, because the splash takes its size from it.
    QImage logo(120, 80, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    logo.save(folder.File(QStringLiteral("logo.bmp")));
    folder.Write(QStringLiteral("startup.ini"), "[splash]\nlogo=logo.bmp\ndisplaytime=0\n");
    TFSplash splash;
    splash.ShowSplash(folder.Path());
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.size(), QSize(120, 80));
    // With a time of 0 the timer stays off, so MainWindowShown is what has to close the splash.
    EXPECT_FALSE(splash.Timer()->isActive());
    splash.MainWindowShown();
    EXPECT_FALSE(splash.isVisible());
}

TEST(Splash, DisplayTimeClosesThroughTheTimer) {
    TTempFolder folder;
    QImage logo(50, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    logo.save(folder.File(QStringLiteral("logo.bmp")));
    folder.Write(QStringLiteral("startup.ini"), "[splash]\nlogo=logo.bmp\ndisplaytime=2500\n");
    TFSplash splash;
    splash.ShowSplash(folder.Path());
    EXPECT_TRUE(splash.Timer()->isActive());
    EXPECT_EQ(splash.Timer()->interval(), 2500);
    // With a display time of its own the splash stays when the main window appears; this call must
    // leave it open.
    splash.MainWindowShown();
    EXPECT_TRUE(splash.isVisible());
    // Called directly instead of waiting 2500 ms. It hides the splash and stops the timer, so the
    // timer does not fire again.
    splash.tmrSplashTimer();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer()->isActive());
}

TEST(HelpWindow, ShowsTheTopicOfTheHelpPage) {
    TTempFolder folder;
    // Set before a topic is shown, because the help page is looked up in the program folder.
    SetProgramFolder(folder.Path());
    folder.Write(QStringLiteral("Zeduda Help.html"),
                 "<html><body><h1 id=\"top\">Contents</h1><p><a href=\"#14\">Photo</a></p>"
                 "<h2><a name=\"14\"></a>Working on a photo</h2></body></html>");
    TFHelpWindow window;
    // A topic is the name of an anchor in the page. A null topic, as used below, shows the page
    // without one, and CurrentTopic is then empty.
    window.ShowTopic(QStringLiteral("14"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.CurrentTopic(), QStringLiteral("14"));
    EXPECT_TRUE(window.Browser()->toPlainText().contains(QStringLiteral("Working on a photo")));
    window.ShowTopic(QString());
    EXPECT_EQ(window.CurrentTopic(), QString());
}

TEST(HelpWindow, LinksGoToTheirAnchorsAndEscapeOrCloseEndIt) {
    TTempFolder folder;
    SetProgramFolder(folder.Path());
    // The 200 paragraphs push anchor 14 far down the page, so following the link has to scroll. On
    // a short page the scroll bar could stay at 0 even though the link worked.
    folder.Write(QStringLiteral("Zeduda Help.html"),
                 "<html><body><h1><a name=\"contents\"></a>Contents</h1>"
                 "<p><a href=\"#14\">Photo</a></p>" +
                     QByteArray("<p>filler</p>").repeated(200) +
                     "<h2><a name=\"14\"></a>Working on a photo</h2></body></html>");
    QWidget main;
    main.setGeometry(60, 30, 700, 560); // inside the offscreen 800 x 600 screen
    main.show();
    main.activateWindow();
    // The help is placed over the window in use, so this one must be active before the help opens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    TFHelpWindow window;
    window.ShowTopic(QString());
    // Opens centred over the window the user works in, not at the screen's corner.
    EXPECT_EQ(window.geometry().center(), main.geometry().center());

    // The keyboard's way to a link: Tab selects it, Return follows it.
    window.Browser()->setFocus();
    // The page has a single link, so one Tab is enough to select it.
    QTest::keyClick(window.Browser(), Qt::Key_Tab);
    QTest::keyClick(window.Browser(), Qt::Key_Return);
    EXPECT_EQ(window.CurrentTopic(), QStringLiteral("14"));
    EXPECT_GT(window.Browser()->verticalScrollBar()->value(), 0);

    QTest::keyClick(window.Browser(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    // Escape only hides the window, so the same object can be shown again to try the close button.
    window.ShowTopic(QStringLiteral("14"));
    ASSERT_TRUE(window.isVisible());
    QTest::mouseClick(window.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST(HelpWindow, MissingHelpFileIsReported) {
    TTempFolder folder;
    SetProgramFolder(folder.Path());
    TFHelpWindow window;
    // No help page was written, so ShowTopic reports that and the message is answered inside the
    // call. The text is compared by its beginning alone.
    TModalHandler modal({[](QDialog& dialog) {
        EXPECT_TRUE(DialogText(dialog).startsWith(QStringLiteral("Help file ")));
        TModalHandler::Click(dialog, QStringLiteral("OK"));
    }});
    window.ShowTopic(QStringLiteral("14"));
    EXPECT_FALSE(window.isVisible());
}

} // namespace

TEST(CloseOnSignal, BurstOfSignalsBeforeTheLoopRunsClosesOnceWithoutHanging) {
    QWidget window;
    window.show();
    // Must be in place before the first raise, since an unhandled SIGHUP ends the process.
    new TCloseOnSignal(&window); // owned by the window
    // A handler blocked on a full pipe never returns: end the run instead of hanging it.
    ::alarm(60);
    // raise returns after the handler has run, so all 5000 signals are handled before the event
    // loop gets a turn. A handler that waited for the loop to read would never come back.
    for (int i = 0; i < 5000; ++i)
        ::raise(SIGHUP);
    ::alarm(0);
    // The window closes through the event loop, which may take more than one round. The limit of
    // 100 ends the wait if it stays open.
    for (int i = 0; i < 100 && window.isVisible(); ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}
