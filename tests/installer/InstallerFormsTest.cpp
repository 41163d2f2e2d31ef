// The installer's windows driven as a user would: folder window, confirmation, progress and
// completion, with the answers given through the modal seam.
#include "common/TButtonPanel.h"
#include "installer/TFExitInstallDialog.h"
#include "installer/TFInstalDir.h"
#include "installer/TFInstallProgress.h"
#include "installer/TFMain_Inst.h"
#include "installer/TFProductInfo.h"
#include "installer/TFStartProgramDialog.h"
#include "installer/TInstallFlow.h"
#include "installer/TInstallation.h"

#include "TTestInstallHome.h"
#include "support/TModalHandler.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Holds a test home with an installation medium and an installation read from it. The flow works
// on FInstallation, so what a run registers can be asked from the same object afterwards.
class InstallerForms : public testing::Test {
protected:
    TTestInstallHome FHome;
    // FHome must stay declared above this member: fields are built in declaration order, and both
    // arguments ask FHome for the medium's path.
    TInstallation FInstallation{FHome.Medium(), TInstallDescription::Read(FHome.Medium())};

    QString Folder() const { return FHome.InstallRoot() + QStringLiteral("/Kwinto"); }
};

// qWaitFor handles events while it waits, so the dialog can still react and close. After ten
// seconds the check fails, but ASSERT_TRUE then leaves just this helper, not the test that called
// it.
void WaitUntilClosed(QDialog& dialog) {
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 10000));
}

TEST_F(InstallerForms, BackReturnsToTheFolderWindowAndInstallRunsToTheCompletionWindow) {
    // Starts as true so that the check at the end fails if the completion window never comes up.
    bool startShown = true;
    QString confirmedFolder;
    // One handler answers one modal window, in the order they open. Back brings the folder window
    // up again, so the run is folder, confirmation, folder, confirmation, progress, completion.
    TModalHandler modal({
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Installation"));
            EXPECT_EQ(d.findChild<QLineEdit*>()->text(), Folder() + u'/');
            TModalHandler::Click(d, QStringLiteral("Next >>"));
        },
        [&](QDialog& d) { TModalHandler::Click(d, QStringLiteral("<< Back")); },
        [&](QDialog& d) { TModalHandler::Click(d, QStringLiteral("Next >>")); },
        [&](QDialog& d) {
            confirmedFolder = d.findChild<QLineEdit*>()->text();
            // Unticking this box leaves the player out, which is why no Slydra folder may exist at
            // the end.
            d.findChild<QCheckBox*>()->setChecked(false);
            TModalHandler::Click(d, QStringLiteral("Install"));
        },
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Installation in progress..."));
            WaitUntilClosed(d);
        },
        [&](QDialog& d) {
            startShown = TModalHandler::As<TFStartProgramDialog>(d).StartButtonShown();
            TModalHandler::Click(d, QStringLiteral("Close"));
        },
    });
    TInstallFlow flow(FInstallation, false);
    EXPECT_TRUE(flow.Run(Folder() + u'/'));
    EXPECT_EQ(confirmedFolder, Folder() + u'/');
    EXPECT_FALSE(startShown); // "-S"
    EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("/kwinto")));
    EXPECT_FALSE(QFileInfo::exists(FHome.InstallRoot() + QStringLiteral("/Slydra")));
}

TEST_F(InstallerForms, CancelAsksAndOnlyYesEndsTheInstaller) {
    TModalHandler modal({
        [](QDialog& d) {
            // The exit question opens from inside this click, so the next handler answers it
            // before the visibility check runs. The second click reaches the third handler in the
            // same way.
            TModalHandler::Click(d, QStringLiteral("Cancel")); // answered No: stays open
            EXPECT_TRUE(d.isVisible());
            TModalHandler::Click(d, QStringLiteral("Cancel")); // answered Yes: closes
            EXPECT_FALSE(d.isVisible());
        },
        [](QDialog& d) { TModalHandler::As<TFExitInstallDialog>(d).NoButton()->Click(); },
        [](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Installation"));
            TModalHandler::As<TFExitInstallDialog>(d).YesButton()->Click();
        },
    });
    TInstallFlow flow(FInstallation, true);
    EXPECT_FALSE(flow.Run(Folder() + u'/'));
    EXPECT_FALSE(QFileInfo::exists(Folder()));
}

TEST_F(InstallerForms, AFailedInstallationReturnsToTheConfirmationWindow) {
    // The install root is now a plain file, so the Kwinto folder below it cannot be made and the
    // run fails after Install.
    TTestInstallHome::WriteFile(FHome.InstallRoot(), "a file where the folder goes");
    QString error;
    TModalHandler modal({
        [](QDialog& d) { TModalHandler::Click(d, QStringLiteral("Next >>")); },
        [](QDialog& d) { TModalHandler::Click(d, QStringLiteral("Install")); },
        [](QDialog& d) { WaitUntilClosed(d); },
        [&](QDialog& d) {
            // Kept for a check after the run. The string starts empty, so that check also fails if
            // no error window appears.
            error = d.windowTitle();
            TModalHandler::Click(d, QStringLiteral("OK"));
        },
        [](QDialog& d) {
            EXPECT_NE(d.findChild<QCheckBox*>(), nullptr); // the confirmation window again
            TModalHandler::Click(d, QStringLiteral("<< Back"));
        },
        [](QDialog& d) { TModalHandler::Click(d, QStringLiteral("Cancel")); },
        [](QDialog& d) { TModalHandler::As<TFExitInstallDialog>(d).YesButton()->Click(); },
    });
    TInstallFlow flow(FInstallation, true);
    EXPECT_FALSE(flow.Run(Folder() + u'/'));
    EXPECT_EQ(error, QStringLiteral("Error message"));
}

TEST(InstallerBackground, BlueLinesRiseFromTheBottomAndWrapAfterTheFirstFew) {
    // Row 3 is still full blue and row 4 is black, so the wrap falls between them. Blue keeps the
    // low eight bits of a larger value: 382 - 256 = 126.
    EXPECT_EQ(TFMain_Inst::BackgroundLine(0, 800), qRgb(0, 0, 255));
    EXPECT_EQ(TFMain_Inst::BackgroundLine(3, 800), qRgb(0, 0, 255));
    EXPECT_EQ(TFMain_Inst::BackgroundLine(4, 800), qRgb(0, 0, 0));
    EXPECT_EQ(TFMain_Inst::BackgroundLine(400, 800), qRgb(0, 0, 126)); // 382 & 0xFF
    EXPECT_EQ(TFMain_Inst::BackgroundLine(799, 800), qRgb(0, 0, 253));
}

TEST_F(InstallerForms, AnInstallationOverTheRegisteredOneIsOfferedThere) {
    TModalHandler modal({
        [](QDialog& d) { TModalHandler::Click(d, QStringLiteral("Next >>")); },
        [](QDialog& d) { TModalHandler::Click(d, QStringLiteral("Install")); },
        [](QDialog& d) { WaitUntilClosed(d); },
        [](QDialog& d) { TModalHandler::Click(d, QStringLiteral("Close")); },
    });
    ASSERT_TRUE(TInstallFlow(FInstallation, true).Run(Folder() + u'/'));
    // Asked of the object that did the run, without reading the medium again. The registered
    // folder ends in a slash, like the one given to Run.
    ASSERT_TRUE(FInstallation.AlreadyInstalled());
    EXPECT_EQ(FInstallation.RegisteredFolder(), Folder() + u'/');
}

TEST_F(InstallerForms, TheLogoShowsOnlyWhenItsPictureLoads) {
    {
        // Each state of logo.bmp gets a window of its own, built after the file has been changed.
        TFMain_Inst window(FInstallation, true);
        EXPECT_FALSE(window.LogoShown()); // logo.bmp is not on the medium
    }
    QImage logo(40, 30, QImage::Format_RGB888);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(FHome.Medium() + QStringLiteral("/logo.bmp"), "BMP"));
    TFMain_Inst window(FInstallation, true);
    EXPECT_TRUE(window.LogoShown());
    // The file is still there and begins with the BMP signature but holds no picture, so its
    // presence alone must not show a logo.
    TTestInstallHome::WriteFile(FHome.Medium() + QStringLiteral("/logo.bmp"), "BM broken");
    TFMain_Inst broken(FInstallation, true);
    EXPECT_FALSE(broken.LogoShown());
}

} // namespace
