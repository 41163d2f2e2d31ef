// The uninstall window: the album question and its three answers, and the player's window
// without the album box.
#include "installer/TInstallObserver.h"
#include "installer/TInstallation.h"
#include "platform/TRegistry.h"
#include "uninstaller/TFUninstall.h"

#include "../installer/TTestInstallHome.h"
#include "support/TModalHandler.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Swallows everything the installer reports, errors included, so an installation can run without a
// window. A failed one shows only through the result of Run, which SetUp asserts.
class TQuietInstall : public TInstallObserver {
public:
    void ShowText(const QString&) override {}
    void SetGauge(int, int) override {}
    void HideGauge() override {}
    void ShowError(const QString&) override {}
};

class UninstallWindow : public testing::Test {
protected:
    TTestInstallHome FHome;
    QString Folder() const { return FHome.InstallRoot() + QStringLiteral("/Kwinto"); }
    // Makes a real installation before each test. When the assertion here fails, gtest skips the
    // test body, so no test runs against a half-made installation.
    void SetUp() override {
        TInstallation installation(FHome.Medium(), TInstallDescription::Read(FHome.Medium()));
        TQuietInstall observer;
        ASSERT_TRUE(installation.Run(Folder(), true, observer));
    }
    // Looks only at the product's registry key; the tests check the files on disk separately.
    bool Installed() const {
        return TRegistry(TRegistry::TRoot::LocalMachine)
            .KeyExists(QStringLiteral("SOFTWARE\\Tolvar Software\\Kwinto"));
    }
};

TEST_F(UninstallWindow, ShowsTheProductAndCancelIsTheDefault) {
    TFUninstall window(QStringLiteral("kwinto"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Uninstall kwinto"));
    EXPECT_EQ(window.size(), QSize(401, 238));
    EXPECT_TRUE(window.AlbumBoxShown());
    EXPECT_FALSE(window.KeepAlbums());
    // The handler takes one function per modal dialog, in the order in which the dialogs open.
    // Here the uninstall window is the only one.
    TModalHandler modal({[](QDialog& d) {
        EXPECT_TRUE(
            TModalHandler::Button(d, QStringLiteral("Cancel")).property("default").toBool());
        TModalHandler::Click(d, QStringLiteral("Cancel"));
    }});
    EXPECT_EQ(RunModal(window), QDialog::Rejected);
    EXPECT_TRUE(Installed());
}

TEST_F(UninstallWindow, ThePlayerHasNoAlbumBox) {
    TFUninstall window(QStringLiteral("Slydra"));
    EXPECT_FALSE(window.AlbumBoxShown());
    // Without a box the answer is true, while the untouched box of the kwinto window gives false.
    EXPECT_TRUE(window.KeepAlbums());
}

TEST_F(UninstallWindow, CancelToTheAlbumQuestionKeepsEverything) {
    TFUninstall window(QStringLiteral("kwinto"));
    TModalHandler modal({
        [](QDialog& d) {
            // This click opens the album question, so the second function runs inside it. Control
            // comes back here only once that question is closed.
            TModalHandler::Click(d, QStringLiteral("Uninstall"));
            // The window stays open after the cancelled question.
            EXPECT_TRUE(d.isVisible());
            TModalHandler::Click(d, QStringLiteral("Cancel"));
        },
        [](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Attention"));
            TModalHandler::Click(d, QStringLiteral("Cancel"));
        },
    });
    EXPECT_EQ(RunModal(window), QDialog::Rejected);
    EXPECT_TRUE(Installed());
    EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("/kwinto")));
}

TEST_F(UninstallWindow, NoToTheAlbumQuestionUninstallsAndKeepsTheAlbums) {
    TFUninstall window(QStringLiteral("kwinto"));
    // Copied out of the closing message while that dialog is open, because its label cannot be
    // counted on after RunModal returns.
    QString message;
    TModalHandler modal({
        [](QDialog& d) { TModalHandler::Click(d, QStringLiteral("Uninstall")); },
        [](QDialog& d) { TModalHandler::Click(d, QStringLiteral("No")); },
        [&](QDialog& d) {
            // A missing label gives an empty text, so the comparison at the end fails instead of
            // the test crashing on a null pointer.
            message = d.findChild<QLabel*>(QStringLiteral("Label1"))
                          ? d.findChild<QLabel*>(QStringLiteral("Label1"))->text()
                          : QString();
            TModalHandler::Click(d, QStringLiteral("OK"));
        },
    });
    EXPECT_EQ(RunModal(window), QDialog::Accepted);
    EXPECT_TRUE(window.KeepAlbums());
    EXPECT_FALSE(Installed());
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("/kwinto")));
    EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("/Albums/Album1/Sunset.jpg")));
    EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("/Album.tqz")));
    // Kept album files count towards the maximum but are not deleted, so the gauge ends below it.
    EXPECT_LT(window.GaugePosition(), window.GaugeMaximum());
    EXPECT_EQ(message, QStringLiteral("Kwinto is removed."));
}

TEST_F(UninstallWindow, YesToTheAlbumQuestionRemovesTheAlbumsToo) {
    TFUninstall window(QStringLiteral("kwinto"));
    TModalHandler modal({
        [](QDialog& d) { TModalHandler::Click(d, QStringLiteral("Uninstall")); },
        [](QDialog& d) { TModalHandler::Click(d, QStringLiteral("Yes")); },
        [](QDialog& d) { TModalHandler::Click(d, QStringLiteral("OK")); },
    });
    EXPECT_EQ(RunModal(window), QDialog::Accepted);
    // The answer No leaves this folder standing for the albums and their index. After Yes nothing
    // is left to hold it, so the folder itself must go.
    EXPECT_FALSE(QFileInfo::exists(Folder()));
}

} // namespace
