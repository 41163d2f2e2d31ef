/*
 * Runs the wallpaper upload from start to finish against a real FTP server in a child process.
 * TWallpaperUpload has the photo written to a temporary folder under a claimed name, sends it to
 * the server and opens a delivery page, showing dialogs on the way. The tests answer those dialogs
 * with a list of steps in the order of appearance, and a recorder takes the place of xdg-open.
 * Clock and random digits are supplied by the tests, so the file name is known beforehand. Smaller
 * tests first cover the naming and the service settings without a server.
 */
#include "albums/TWallpaperUpload.h"
#include "../platform/TCommandRecorder.h"
#include "../platform/TScopedEnvironment.h"
#include "albums/TUploadName.h"
#include "albums/TUploadProgressDialog.h"
#include "albums/TfrmWallpaperBrowser.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every label of a dialog, so a step can tell which message it answers.
QString DialogText(QDialog& dialog) {
    // The search goes through nested widgets as well, and the line breaks keep the texts of
    // neighbouring labels from running together into a false match.
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts.join(u'\n');
}

// Waits, with the event loop running, until the progress dialog closed by itself.
void WaitUntilClosed(QDialog& dialog) {
    // The limit is 20 seconds. Running out of time records a failure but does not stop the step,
    // so the test goes on to its remaining checks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 20000))
        << "the upload never ended";
}

// pyftpdlib on loopback, serving root for one user; rate > 0 slows uploads to that many
// bytes a second. With certFile the server requires explicit TLS with a throwaway
// self-signed certificate, written to certFile.
class TLoopbackFtpServer {
public:
    // Returns once the server has printed its port, so a test can connect straight away. If the
    // process does not start or stays silent, the port remains 0, and tests that need the server
    // assert a port above 0 first.
    TLoopbackFtpServer(const QString& root, int rate = 0, const QString& certFile = QString()) {
        // The server's errors appear in the test output, while its standard output stays separate
        // for reading the port.
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The script takes these by position: folder, user, password, rate, then the certificate
        // path if there is one. The rate is therefore passed even when it is 0.
        QStringList arguments{QStringLiteral(LOOPBACK_FTPD), root, QString::fromLatin1(User),
                              QString::fromLatin1(Password), QString::number(rate)};
        if (!certFile.isEmpty())
            arguments << certFile;
        FProcess.start(QStringLiteral("/usr/bin/python3"), arguments);
        if (!FProcess.waitForStarted(10000) || !FProcess.waitForReadyRead(20000))
            return;
        // No port is passed in; the server reports the one it listens on. Text that is not a
        // number gives 0, the same as a failed start.
        FPort = FProcess.readLine().trimmed().toInt();
    }
    ~TLoopbackFtpServer() { Kill(); }
    // May be called more than once: a test kills the server in mid-transfer and the destructor
    // calls this again, finding nothing to do. Waiting for the end makes sure the connections are
    // gone on return.
    void Kill() {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(10000);
        }
    }
    // The port is part of the host text, the same form the Host setting takes.
    QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(FPort); }
    int Port() const { return FPort; }
    static constexpr const char* User = "wallpap";
    // The colon, at sign and slash all have a meaning inside a URL, so the login succeeds only if
    // the password reaches the server unaltered.
    static constexpr const char* Password = "s3cret:p@ss/w";

private:
    QProcess FProcess;
    int FPort = 0;
};

// A fixed clock, giving every claimed name the beginning 261218030405.
QDateTime Moment() {
    return QDateTime(QDate(2026, 12, 18), QTime(3, 4, 5));
}

// One-digit values are padded: 7 ends the name in 07 and the year 2009 starts it with 09. Names
// thus have a constant length.
TEST(TUploadName, FormatIsTwoDigitDateTimeThenTwoRandomDigits) {
    const struct {
        QDateTime When;
        int Digits;
        const char* Expected;
    } cases[] = {
        {Moment(), 7, "26121803040507.jpg"},
        {Moment(), 0, "26121803040500.jpg"},
        {Moment(), 99, "26121803040599.jpg"},
        {QDateTime(QDate(2009, 1, 2), QTime(23, 59, 58)), 42, "09010223595842.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TUploadName::Format(c.When, c.Digits), QLatin1String(c.Expected));
}

TEST(TUploadName, ASecondUploadInTheSameSecondDrawsNewDigits) {
    TTempFolder folder;
    // The first claim takes 42. The second draws 42 again, finds that name in the folder and goes
    // on to 17. A further draw would hit an empty list, which takeFirst does not allow.
    QList<int> draws = {42, 42, 17};
    const TUploadName names([] { return Moment(); }, [&] { return draws.takeFirst(); });
    QString reason;
    const QString first = names.Claim(folder.Path(), reason);
    const QString second = names.Claim(folder.Path(), reason);
    EXPECT_EQ(first, folder.File(QStringLiteral("26121803040542.jpg")));
    EXPECT_EQ(second, folder.File(QStringLiteral("26121803040517.jpg")));
    // Claiming creates the file at once. That is what makes the name count as taken for the next
    // claim.
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));
}

TEST(TUploadName, EveryNameTakenOrNoFolderGivesNoNameAndAReason) {
    TTempFolder folder;
    // The digits never change here, so the claim has to give up after a number of tries instead of
    // drawing forever.
    const TUploadName names([] { return Moment(); }, [] { return 42; });
    // The ending differs in case from the claimed name and must still count as the same name.
    folder.Write(QStringLiteral("26121803040542.JPG"), "taken in another case");
    QString reason;
    EXPECT_TRUE(names.Claim(folder.Path(), reason).isEmpty());
    EXPECT_FALSE(reason.isEmpty());
    // Emptied so that the last check proves the second call gave a reason of its own.
    reason.clear();
    EXPECT_TRUE(names.Claim(folder.File(QStringLiteral("missing")), reason).isEmpty());
    EXPECT_FALSE(reason.isEmpty());
}

TEST(TWallpaperService, DeliveryPageNamesTheUploadOnThePageHost) {
    TWallpaperService service;
    service.Host = QStringLiteral("ftp://ftp.example.net:2121");
    EXPECT_EQ(service.DeliveryPage(QStringLiteral("26121803040542.jpg")),
              QStringLiteral("http://ftp.example.net/buy/"
                             "?prodID=29484&pushproduct=1&picName=26121803040542.jpg"));
    // Once set, the page host takes precedence over the name derived from the FTP host.
    service.PageHost = QStringLiteral("www.example.net");
    EXPECT_TRUE(service.DeliveryPage(QStringLiteral("a.jpg"))
                    .startsWith(QLatin1String("http://www.example.net/buy/?")));
}

// The keys come from their own section, the quotes around the password are dropped and the space
// inside it is kept. A settings file that does not exist is no error; it yields a service that is
// not configured.
TEST(TWallpaperService, ReadFromTheSettingsSectionAndEmptyMeansNotConfigured) {
    TTempFolder folder;
    const QString settings = folder.Write(
        QStringLiteral("Joliq.ini"),
        "[Albums]\nalbum=x\n[WallpaperService]\nHost=h:21\nUser=u\nPassword=\"p w\"\n");
    const TWallpaperService service = TWallpaperService::Read(settings);
    EXPECT_EQ(service.Host, QStringLiteral("h:21"));
    EXPECT_EQ(service.User, QStringLiteral("u"));
    EXPECT_EQ(service.Password, QStringLiteral("p w"));
    EXPECT_TRUE(service.Configured());
    EXPECT_FALSE(TWallpaperService::Read(folder.File(QStringLiteral("none.ini"))).Configured());
}

// Holds what an upload touches: the server's folder, the temporary folder for the photo, the
// recorded desktop calls and the source of the name's digits. Tests change FPhoto or FDraws before
// calling Run, since both are read while it runs.
class TWallpaperUploadTest : public testing::Test {
protected:
    TTempFolder FServerRoot;
    TTempFolder FTemp;
    // Must stay above FDesktop, which is constructed with a reference to it; members are built in
    // this order and destroyed in reverse.
    TScopedEnvironment FEnvironment;
    TCommandRecorder FDesktop{FEnvironment};
    // Each draw removes a number, so a test that uploads repeatedly has to fill the list again.
    QList<int> FDraws = {42};
    QByteArray FPhoto;

    void SetUp() override {
        // The upload goes into this folder, so it is created before a server starts.
        QDir(FServerRoot.Path()).mkpath(QStringLiteral("public_html/wallpapers"));
        FDesktop.Add(QStringLiteral("xdg-open"));
        // Not a real JPEG, as only the bytes are compared. The pattern runs through all 256 byte
        // values, so a transfer that converts line ends or stops at a zero byte is noticed. The
        // multiplication is unsigned because it reaches about 2.38 billion, more than a signed int
        // holds.
        for (int i = 0; i < 300000; ++i)
            FPhoto.append(static_cast<char>((static_cast<unsigned>(i) * 7919u) >> 3));
    }

    TWallpaperService Service(const TLoopbackFtpServer& server,
                              const char* password = TLoopbackFtpServer::Password) {
        TWallpaperService service;
        service.Host = server.Host();
        service.User = QString::fromLatin1(TLoopbackFtpServer::User);
        service.Password = QString::fromLatin1(password);
        // Different from the server's address, so the page address shows which of the two was
        // used.
        service.PageHost = QStringLiteral("wallpapers.example.net");
        return service;
    }

    TWallpaperUpload Upload(const TWallpaperService& service) {
        // The digits come from the fixture's list by way of this, so the upload must not outlive
        // the test.
        return TWallpaperUpload(
            service, TUploadName([] { return Moment(); }, [this] { return FDraws.takeFirst(); }),
            FTemp.Path());
    }

    // Reports success only if the whole photo was written; a file that cannot be opened ends the
    // check before any write.
    TWallpaperUpload::TWriter Writer() {
        return [this](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(FPhoto) == FPhoto.size();
        };
    }

    // The default is the fixed moment followed by the first digits in FDraws, 42.
    QString Arrived(const QString& name = QStringLiteral("26121803040542.jpg")) const {
        return FServerRoot.File(QStringLiteral("public_html/wallpapers/") + name);
    }
    // Run has to remove its copy of the photo whether the upload succeeds, fails or is cancelled.
    // Hidden files count too.
    bool TempFolderEmpty() const {
        return QDir(FTemp.Path()).entryList(QDir::Files | QDir::Hidden).isEmpty();
    }
    static TModalHandler::TStep ClickOk() {
        return [](QDialog& d) { TModalHandler::Click(d, QStringLiteral("OK")); };
    }
    // The step keeps the bare pointer, so the text must live until the dialog appears. String
    // literals and TWallpaperUpload::FailedText do.
    static TModalHandler::TStep ExpectMessage(const char* text) {
        return [text](QDialog& d) {
            EXPECT_TRUE(DialogText(d).contains(QLatin1String(text))) << DialogText(d).toStdString();
            TModalHandler::Click(d, QStringLiteral("OK"));
        };
    }
};

TEST_F(TWallpaperUploadTest, StoresUnderTheUploadNameThenOpensTheDeliveryPage) {
    TLoopbackFtpServer server(FServerRoot.Path());
    ASSERT_GT(server.Port(), 0);
    TWallpaperUpload upload = Upload(Service(server));
    QList<bool> busy;
    QString page;
    TModalHandler modal({
        ClickOk(), // the connection notice
        [](QDialog& d) { WaitUntilClosed(d); },
        ExpectMessage("Cheers! Your mobile phone wallpaper has been processed"),
        ExpectMessage("transfer the wallpaper to your mobile phone"),
        [&](QDialog& d) {
            // Read before the click, while the browser dialog is still there to be asked.
            page = TModalHandler::As<TfrmWallpaperBrowser>(d).Page();
            TModalHandler::Click(d, QStringLiteral("Close"));
        },
    });
    EXPECT_EQ(upload.Run(Writer(), [&](bool b) { busy << b; }),
              TWallpaperUpload::TOutcome::Delivered)
        << upload.ErrorText().toStdString();
    QFile arrived(Arrived());
    ASSERT_TRUE(arrived.open(QIODevice::ReadOnly));
    EXPECT_EQ(arrived.readAll(), FPhoto);
    EXPECT_TRUE(TempFolderEmpty());
    // The caller is told once that work begins and once that it has ended, with nothing in
    // between.
    EXPECT_EQ(busy, (QList<bool>{true, false}));
    EXPECT_EQ(page, QStringLiteral("http://wallpapers.example.net/buy/"
                                   "?prodID=29484&pushproduct=1&picName=26121803040542.jpg"));
    // The program is started as a separate process, so its call may arrive a little later than Run
    // returns.
    const QList<QStringList> calls = FDesktop.WaitForCalls(1);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0], (QStringList{QStringLiteral("xdg-open"), page}));
}

TEST_F(TWallpaperUploadTest, ExplicitTlsStoresWithATrustedCertificateAndRefusesAnother) {
    // The server refuses anything but TLS on both connections: what arrives came over TLS.
    TTempFolder certificates;
    const QString trusted = certificates.File(QStringLiteral("server.pem"));
    TLoopbackFtpServer server(FServerRoot.Path(), 0, trusted);
    ASSERT_GT(server.Port(), 0);
    TWallpaperService service = Service(server);
    // A self-signed certificate is its own authority, so the file the server wrote serves as the
    // list of trusted ones.
    service.CaFile = trusted;
    {
        TWallpaperUpload upload = Upload(service);
        // The last step dismisses the browser without its button. The photo has arrived by then,
        // so the outcome is still Delivered.
        TModalHandler modal({ClickOk(), [](QDialog& d) { WaitUntilClosed(d); }, ClickOk(),
                             ClickOk(), [](QDialog& d) { d.reject(); }});
        EXPECT_EQ(upload.Run(Writer()), TWallpaperUpload::TOutcome::Delivered)
            << upload.ErrorText().toStdString();
        QFile arrived(Arrived());
        ASSERT_TRUE(arrived.open(QIODevice::ReadOnly));
        EXPECT_EQ(arrived.readAll(), FPhoto);
    }
    // The same server is not trusted by the system's authorities nor by another certificate:
    // the client refuses it and does not go on without TLS.
    const QString other = certificates.File(QStringLiteral("other.pem"));
    // This second server only supplies a valid certificate that belongs to somebody else; the
    // uploads below still go to the first one.
    TLoopbackFtpServer stranger(FServerRoot.Path(), 0, other);
    ASSERT_GT(stranger.Port(), 0);
    for (const QString& caFile : {QString(), other}) {
        // Other digits than in the successful upload, whose file ending in 42 is still in the
        // server folder and would spoil the check that nothing arrived.
        FDraws = {17};
        TWallpaperService untrusted = Service(server);
        untrusted.CaFile = caFile;
        TWallpaperUpload upload = Upload(untrusted);
        TModalHandler modal({ClickOk(), [](QDialog& d) { WaitUntilClosed(d); },
                             ExpectMessage(TWallpaperUpload::FailedText)});
        EXPECT_EQ(upload.Run(Writer()), TWallpaperUpload::TOutcome::Failed);
        // The text must point to the certificate, so the failure cannot stem from a different
        // cause such as a refused login.
        EXPECT_TRUE(upload.ErrorText().contains(QLatin1String("certificate")))
            << upload.ErrorText().toStdString();
        EXPECT_FALSE(QFile::exists(Arrived(QStringLiteral("26121803040517.jpg"))));
    }
    EXPECT_TRUE(TempFolderEmpty());
}

TEST_F(TWallpaperUploadTest, RefusedLoginOrNoServerGivesTheFailureMessage) {
    TLoopbackFtpServer server(FServerRoot.Path());
    ASSERT_GT(server.Port(), 0);
    // Here the connection works and the login fails; in the other case there is no connection at
    // all. The user sees the same message for both.
    TWallpaperService refused = Service(server, "wrong password");
    TWallpaperService gone = Service(server);
    gone.Host = QStringLiteral("127.0.0.1:1"); // nothing listens there
    for (const TWallpaperService& service : {refused, gone}) {
        FDraws = {42};
        TWallpaperUpload upload = Upload(service);
        TModalHandler modal({ClickOk(), [](QDialog& d) { WaitUntilClosed(d); },
                             ExpectMessage(TWallpaperUpload::FailedText)});
        EXPECT_EQ(upload.Run(Writer()), TWallpaperUpload::TOutcome::Failed);
        EXPECT_FALSE(upload.ErrorText().contains(QLatin1String(TLoopbackFtpServer::Password)));
        EXPECT_FALSE(QFile::exists(Arrived()));
        EXPECT_TRUE(TempFolderEmpty());
    }
}

TEST_F(TWallpaperUploadTest, AServerThatVanishesMidTransferGivesTheFailureMessage) {
    // 9,000,000 bytes at 65,536 a second take about 137 seconds, far beyond the 20 seconds any
    // step waits.
    FPhoto = FPhoto.repeated(30); // 9 MB at 64 KiB a second: still running when killed
    TLoopbackFtpServer server(FServerRoot.Path(), 64 * 1024);
    ASSERT_GT(server.Port(), 0);
    TWallpaperUpload upload = Upload(Service(server));
    TModalHandler modal(
        {ClickOk(),
         [&](QDialog& d) {
             // Waits for the first bytes on the server's side, so the kill hits a running transfer
             // and not the login. A new QFileInfo per look avoids a remembered size.
             EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(Arrived()).size() > 0; }, 20000));
             server.Kill();
             WaitUntilClosed(d);
         },
         ExpectMessage(TWallpaperUpload::FailedText)});
    EXPECT_EQ(upload.Run(Writer()), TWallpaperUpload::TOutcome::Failed);
    EXPECT_TRUE(TempFolderEmpty());
}

TEST_F(TWallpaperUploadTest, CancelStopsASlowTransferWithoutAFailureMessage) {
    FPhoto = FPhoto.repeated(30);
    TLoopbackFtpServer server(FServerRoot.Path(), 64 * 1024);
    ASSERT_GT(server.Port(), 0);
    TWallpaperUpload upload = Upload(Service(server));
    // No step follows the progress dialog, because a cancelled upload must end without another
    // message.
    TModalHandler modal(
        {ClickOk(), [&](QDialog& d) {
             EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(Arrived()).size() > 0; }, 20000));
             TModalHandler::Click(d, QStringLiteral("Cancel"));
             WaitUntilClosed(d);
         }});
    EXPECT_EQ(upload.Run(Writer()), TWallpaperUpload::TOutcome::Cancelled);
    // Holds for a part of the photo left on the server as well as for no file, whose size counts
    // as 0.
    EXPECT_LT(QFileInfo(Arrived()).size(), FPhoto.size());
    EXPECT_TRUE(TempFolderEmpty());
}

// Three early ends: no service set, the notice declined, the photo not written. FDraws holds a
// single number and is not refilled, so at most one of the three runs may draw digits for a name.
TEST_F(TWallpaperUploadTest, NothingIsSentWhenNotConfiguredDeclinedOrNotWritten) {
    TLoopbackFtpServer server(FServerRoot.Path());
    {
        TWallpaperUpload upload = Upload(TWallpaperService());
        TModalHandler modal({ExpectMessage("No wallpaper service is configured")});
        EXPECT_EQ(upload.Run(Writer()), TWallpaperUpload::TOutcome::NotConfigured);
    }
    {
        TWallpaperUpload upload = Upload(Service(server));
        TModalHandler modal(
            {[](QDialog& d) { TModalHandler::Click(d, QStringLiteral("Cancel")); }});
        EXPECT_EQ(upload.Run(Writer()), TWallpaperUpload::TOutcome::Declined);
    }
    {
        TWallpaperUpload upload = Upload(Service(server));
        // Just the connection notice is expected: a writer that returns false must lead neither to
        // a progress dialog nor to a failure message.
        TModalHandler modal({ClickOk()});
        // A photo too large to save: the save says so itself and nothing is uploaded.
        EXPECT_EQ(upload.Run([](const QString&) { return false; }),
                  TWallpaperUpload::TOutcome::NotWritten);
    }
    EXPECT_TRUE(QDir(FServerRoot.File(QStringLiteral("public_html/wallpapers")))
                    .entryList(QDir::Files)
                    .isEmpty());
    EXPECT_TRUE(TempFolderEmpty());
}

} // namespace
