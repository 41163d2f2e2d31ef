// Runs on a private session bus (dbus-run-session) with the stand-in screensaver service.
#include "platform/TScreenSaverInhibitor.h"
#include "slideshow/TExtractFolder.h"
#include "slideshow/TFSlideShow.h"

#include "../platform/TScopedEnvironment.h"
#include "PlayerFixtures.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace PlayerFixtures;

namespace {

// Gives each test its own service process, started on demand, and a log of the calls that reached
// it.
class ScreenSaverInhibit : public testing::Test {
protected:
    TTempFolder FTemp;
    QProcess FStandIn;

    void StartStandIn() {
        FStandIn.start(QStringLiteral(TOLVAR_INHIBIT_STANDIN), {Log()});
        // The service prints a line once it is up. Without this wait the first Inhibit could find
        // no service and hold nothing.
        ASSERT_TRUE(FStandIn.waitForReadyRead(10000)) << "stand-in did not start";
        ASSERT_EQ(FStandIn.readLine().trimmed(), "ready");
    }
    void TearDown() override {
        // Runs for tests that never started the process too, where killing it does nothing.
        // Waiting ensures that it is gone before the next test begins.
        FStandIn.kill();
        FStandIn.waitForFinished();
    }
    QString Log() const { return FTemp.File(QStringLiteral("calls.log")); }
    QStringList Calls() const {
        QFile file(Log());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // The log ends its lines with a newline, and skipping empty parts drops the blank item
        // this would leave at the end.
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(ScreenSaverInhibit, WithoutAServiceNothingIsHeldAndNothingFails) {
    // With no bus address the test would show only that the bus is missing, not the service.
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        << "run under dbus-run-session";
    TScreenSaverInhibitor inhibitor(QStringLiteral("Slydra"));
    inhibitor.Inhibit(QStringLiteral("Playing a slideshow"));
    EXPECT_FALSE(inhibitor.Held());
    // Releasing when nothing is held must be harmless.
    inhibitor.Release();
}

TEST_F(ScreenSaverInhibit, HeldOnceAndReleasedWithItsCookie) {
    StartStandIn();
    {
        TScreenSaverInhibitor inhibitor(QStringLiteral("Slydra"));
        inhibitor.Inhibit(QStringLiteral("Playing a slideshow"));
        // Already held, so this sends no second call: the log below has a single Inhibit with
        // number 1.
        inhibitor.Inhibit(QStringLiteral("Playing a slideshow"));
        EXPECT_TRUE(inhibitor.Held());
        inhibitor.Release();
        EXPECT_FALSE(inhibitor.Held());
        inhibitor.Inhibit(QStringLiteral("again"));
    } // the destructor releases what is still held
    // Read after the block, so that the destructor's UnInhibit 2 is in the log.
    EXPECT_EQ(Calls(), (QStringList{"Inhibit 1 Slydra Playing a slideshow", "UnInhibit 1",
                                    "Inhibit 2 Slydra again", "UnInhibit 2"}));
}

TEST_F(ScreenSaverInhibit, ThePlayerHoldsItWhilePlayingFullScreenOnly) {
    StartStandIn();
    TScopedEnvironment environment;
    // Points the configuration into the temporary folder so that the user's own settings stay out
    // of the test.
    environment.Set("XDG_CONFIG_HOME", FTemp.File(QStringLiteral("config")).toUtf8());
    TExtractFolder extract(FTemp.Path());
    TPlayerSetup setup;
    setup.PlayerFolder = setup.SettingsFolder = FTemp.Path();
    setup.ProgramPath = FTemp.File(QStringLiteral("slydra"));
    setup.ExtractFolder = extract.Path();
    const QString show = RedGreenBlue(FTemp);
    {
        TFSlideShow window(setup);
        window.Start(TPlayerArguments::Parse({show}));
        window.show();
        // Showing the window is not enough; the hold begins with Play.
        EXPECT_FALSE(window.ScreenSaverInhibited());
        window.Controller().Play();
        EXPECT_TRUE(window.ScreenSaverInhibited());
        window.Controller().Pause();
        EXPECT_FALSE(window.ScreenSaverInhibited());
        window.Controller().Play();
        EXPECT_TRUE(window.ScreenSaverInhibited());
        window.Controller().Stop();
        EXPECT_FALSE(window.ScreenSaverInhibited());
        window.Controller().Play();
        window.close(); // closing while playing releases it too
        EXPECT_FALSE(window.ScreenSaverInhibited());
    }
    {
        // A screensaver show is the screensaver: it holds nothing off.
        TFSlideShow window(setup);
        window.Start(TPlayerArguments::Parse({show, QStringLiteral("S")}));
        window.show();
        // Playing is started here as well, so the mode alone makes the difference.
        window.Controller().StartPlay();
        EXPECT_FALSE(window.ScreenSaverInhibited());
    }
    // One pair each for pausing, stopping and closing. The screensaver window added no entry.
    EXPECT_EQ(Calls(),
              (QStringList{"Inhibit 1 Slydra Playing a slideshow", "UnInhibit 1",
                           "Inhibit 2 Slydra Playing a slideshow", "UnInhibit 2",
                           "Inhibit 3 Slydra Playing a slideshow", "UnInhibit 3"}));
}

} // namespace
