// Mail through the user's mail client: stand-in clients registered as the desktop's mailto
// handler record what they receive, through the real xdg-mime, xdg-email and xdg-open.
#include "common/ProgramValues.h"
#include "composer/TFImageEditor.h"
#include "imagecard/TImageCard.h"
#include "mail/TMapiControl.h"
#include "mainwindow/TMailCommands.h"
#include "platform/TCommandRecorder.h"
#include "platform/TMailClient.h"
#include "platform/TScopedEnvironment.h"
#include "platform/TSystemPaths.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

class MailSending : public testing::Test {
protected:
    TTempFolder FTemp;
    TScopedEnvironment FEnvironment;
    QString FRecord;

    void SetUp() override {
        for (const char* folder : {"home", "config", "data/applications", "tmp", "bin", "photos"})
            QDir().mkpath(FTemp.File(QLatin1String(folder)));
        FEnvironment.Set("HOME", FTemp.File(QStringLiteral("home")).toUtf8());
        FEnvironment.Set("XDG_CONFIG_HOME", FTemp.File(QStringLiteral("config")).toUtf8());
        // Home and system-wide data folders are the same private folder, as are the two
        // configuration folders below, so mail clients installed on the machine are not found as
        // handlers.
        FEnvironment.Set("XDG_DATA_HOME", FTemp.File(QStringLiteral("data")).toUtf8());
        FEnvironment.Set("XDG_DATA_DIRS", FTemp.File(QStringLiteral("data")).toUtf8());
        FEnvironment.Set("XDG_CONFIG_DIRS", FTemp.File(QStringLiteral("config")).toUtf8());
        FEnvironment.Set("TMPDIR", FTemp.File(QStringLiteral("tmp")).toUtf8());
        FEnvironment.Set("PATH", (FTemp.File(QStringLiteral("bin")) + ":/usr/bin:/bin").toUtf8());
        // A display that looks set but has no server: xdg-email asks it (xprop) which desktop
        // runs, and ":0" may be an end-to-end test's own X server at the same moment.
        FEnvironment.Set("DISPLAY", ":64999");
        // The xdg scripts choose a desktop's own opener, or a preferred mailer or browser, from
        // variables like these. Without them the scripts take their generic way, whatever session
        // the tests run in.
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "MAILER",
                                 "DBUS_SESSION_BUS_ADDRESS", "BROWSER", "WAYLAND_DISPLAY"})
            FEnvironment.Unset(name);
        FRecord = FTemp.File(QStringLiteral("record"));
    }

    // A program that writes its arguments one per line, then "END".
    void StandIn(const QString& name) {
        // The lines go to a ".tmp" file that is renamed once it is complete, so a waiting test
        // does not see a half-written record. An argument with a line break in it takes up several
        // lines of the record.
        const QString path = FTemp.Write(
            QStringLiteral("bin/") + name,
            QStringLiteral("#!/bin/sh\n{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; "
                           "echo END; } > '%1.tmp' && mv '%1.tmp' '%1'\n")
                .arg(FRecord)
                .toUtf8());
        // Without the execute bit the program could not be started by its path or found through
        // PATH.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A desktop entry for the program, made the default for mailto by xdg-mime itself.
    void RegisterMailClient(const QString& entry, const QString& program) {
        // arg() replaces the numbered %1 alone; %u stays in the entry as the desktop standard's
        // placeholder for the URL handed to the program.
        FTemp.Write(QStringLiteral("data/applications/") + entry,
                    QStringLiteral("[Desktop Entry]\nType=Application\nName=Mail\nExec=%1 %u\n"
                                   "MimeType=x-scheme-handler/mailto;\n")
                        .arg(program)
                        .toUtf8());
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdg-mime"),
                                    {QStringLiteral("default"), entry,
                                     QStringLiteral("x-scheme-handler/mailto")}),
                  0);
        // The program's own lookup must name the same entry that xdg-mime has just set, or the
        // sending tests would start from a wrong default.
        ASSERT_EQ(TMailClient::DefaultClient(), entry);
    }
    QStringList Received() const {
        // The client is a separate process, so its record is fetched through WaitForFile instead
        // of being opened at once.
        QStringList lines = QString::fromUtf8(TCommandRecorder::WaitForFile(FRecord)).split(u'\n');
        EXPECT_TRUE(lines.contains(QStringLiteral("END"))) << "the mail client was not started";
        // Keeps the arguments before the first END. Without an END, indexOf gives -1 and mid(0,
        // -1) returns all lines, so the caller still gets whatever was recorded.
        return lines.mid(0, lines.indexOf(QStringLiteral("END")));
    }
    // The names hold characters with a meaning on the way to the client: quotes for the shell and
    // the compose line, commas for lists, and %, &, ; and = for URLs. Each file's content is its
    // own name in UTF-8, which ExpectCopies relies on.
    QStringList AwkwardPhotos() {
        QStringList paths;
        for (const QString& name :
             {QStringLiteral("Beach day, 2 o'clock.jpg"), QStringLiteral("Zoë \"at\" Åre.jpg"),
              QStringLiteral("100% & more;x=1.jpg")})
            paths << FTemp.Write(QStringLiteral("photos/") + name, name.toUtf8());
        return paths;
    }
    // Each received copy is a file of the private temporary folder with the original's
    // name and bytes.
    void ExpectCopies(const QStringList& received, const QStringList& originals) {
        // The loop reads both lists with the same index, so their sizes have to match first. The
        // order has to match as well.
        ASSERT_EQ(received.size(), originals.size());
        for (qsizetype i = 0; i < originals.size(); ++i) {
            const QFileInfo copy(received[i]);
            EXPECT_EQ(copy.fileName(), QFileInfo(originals[i]).fileName());
            // The added slash keeps out a sibling folder whose name merely begins like the
            // temporary folder's.
            EXPECT_TRUE(copy.absoluteFilePath().startsWith(TSystemPaths::TempFolder() + u'/'))
                << copy.absoluteFilePath().toStdString();
            QFile file(received[i]);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << received[i].toStdString();
            // Comparing with the name works for files made by AwkwardPhotos. Tests with other
            // content compare the bytes or the picture themselves.
            EXPECT_EQ(file.readAll(), QFileInfo(originals[i]).fileName().toUtf8());
        }
    }
};

TEST_F(MailSending, OtherClientsGetTheAttachmentsThroughXdgEmail) {
    StandIn(QStringLiteral("mail-standin"));
    RegisterMailClient(QStringLiteral("tolvar-mail-standin.desktop"),
                       FTemp.File(QStringLiteral("bin/mail-standin")));
    const QStringList photos = AwkwardPhotos();
    TMapiControl mapi;
    mapi.SetSubject(QStringLiteral("Photos"));
    mapi.SetAttachedFiles(photos);
    mapi.SetShowDialog(true);
    int succeeded = 0;
    mapi.SetOnSuccess([&](TMapiControl&) { ++succeeded; });
    EXPECT_EQ(mapi.SendMail(), 0);
    EXPECT_EQ(succeeded, 1);
    // The display names are the bare file names, without folders, in the order of the attached
    // files.
    EXPECT_EQ(mapi.DisplayFileName(), (QStringList{QStringLiteral("Beach day, 2 o'clock.jpg"),
                                                   QStringLiteral("Zoë \"at\" Åre.jpg"),
                                                   QStringLiteral("100% & more;x=1.jpg")}));

    const QStringList received = Received();
    // The handler gets the whole message as a single argument, one mailto URL.
    ASSERT_EQ(received.size(), 1);
    const QUrl mailto(received[0]);
    ASSERT_EQ(mailto.scheme(), QStringLiteral("mailto"));
    // The query stays encoded until QUrlQuery has split it. Decoded earlier, the & and = in "100%
    // & more;x=1.jpg" would count as separators and break the name into several items.
    const QUrlQuery query(mailto.query(QUrl::FullyEncoded));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Photos"));
    // The attach item occurs once for each file, hence the call that returns all values of the
    // key.
    ExpectCopies(query.allQueryItemValues(QStringLiteral("attach"), QUrl::FullyDecoded), photos);
}

TEST_F(MailSending, ThunderbirdGetsItsComposeCommandLine) {
    StandIn(QStringLiteral("thunderbird"));
    // This entry's Exec is a bare program name, so the start also depends on the private bin
    // folder in PATH.
    RegisterMailClient(QStringLiteral("thunderbird.desktop"), QStringLiteral("thunderbird"));
    const QStringList photos = AwkwardPhotos();
    TMapiControl mapi;
    mapi.SetSubject(TMapiControl::SlideshowSubject(QStringLiteral("/s/SlideShow/Anna's.QXV")));
    mapi.SetBody(TMapiControl::SlideshowBody);
    mapi.SetAttachedFiles(photos);
    EXPECT_EQ(mapi.SendMail(), 0);

    const QStringList received = Received();
    ASSERT_GE(received.size(), 2);
    EXPECT_EQ(received[0], QStringLiteral("-compose"));
    // Line breaks in the message body split the compose argument over several lines of the record;
    // joining them restores it.
    const QString compose = received.mid(1).join(u'\n');
    // Single quotes enclose the values of the compose line, so the straight apostrophe of "Anna's"
    // has to arrive as the typographic one, U+2019.
    EXPECT_TRUE(compose.startsWith(QStringLiteral("subject='Slideshow Anna\u2019s',body='Hello,")))
        << compose.toStdString();
    const qsizetype start = compose.indexOf(QStringLiteral("attachment='"));
    ASSERT_GE(start, 0);
    ASSERT_TRUE(compose.endsWith(u'\''));
    // The text "attachment='" has 12 characters, and the thirteenth one left out is the closing
    // quote. For "attachment='abc'" with start 0 and size 16 this is mid(12, 3), which gives
    // "abc".
    const QString list = compose.mid(start + 12, compose.size() - start - 13);
    QStringList files;
    // Splitting at commas works because a comma within a file name must arrive percent-encoded. A
    // plain one in "Beach day, 2 o'clock.jpg" would give four entries for three photos, and
    // ExpectCopies would fail on the size.
    for (const QString& url : list.split(u','))
        files << QUrl::fromEncoded(url.toLatin1()).toLocalFile();
    ExpectCopies(files, photos);
}

TEST_F(MailSending, NoMailClientCountsAsCancelledAndStartsNothing) {
    // The program can be found through PATH but is not registered for mailto, so being installed
    // must not be enough to get it started.
    StandIn(QStringLiteral("thunderbird"));
    TMapiControl mapi;
    mapi.SetAttachedFiles(AwkwardPhotos());
    int aborted = 0;
    int errors = 0;
    mapi.SetOnUserAbort([&](TMapiControl&) { ++aborted; });
    mapi.SetOnMapiError([&](TMapiControl&, int) { ++errors; });
    // A result of 1 stands for cancelled. It is reported through the abort callback, and the error
    // callback stays silent.
    EXPECT_EQ(mapi.SendMail(), 1);
    EXPECT_EQ(aborted, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(QFile::exists(FRecord));
    // A cancelled send must leave no folder of attachment copies behind either.
    EXPECT_TRUE(QDir(TSystemPaths::TempFolder())
                    .entryList({QStringLiteral("mail-*")}, QDir::Dirs)
                    .isEmpty());
}

TEST_F(MailSending, MissingAttachmentIsAnErrorAndNothingIsHandedOver) {
    StandIn(QStringLiteral("mail-standin"));
    RegisterMailClient(QStringLiteral("tolvar-mail-standin.desktop"),
                       FTemp.File(QStringLiteral("bin/mail-standin")));
    TMapiControl mapi;
    // A client is registered and just the file is absent, so the failure can come from nothing but
    // the attachment.
    mapi.SetAttachedFiles({FTemp.File(QStringLiteral("photos/gone.jpg"))});
    int code = 0;
    mapi.SetOnMapiError([&](TMapiControl&, int error) { code = error; });
    // Errors start at 2, above 0 for sent and 1 for cancelled. The callback gets an error code in
    // the same range.
    EXPECT_GE(mapi.SendMail(), 2);
    EXPECT_GE(code, 2);
    EXPECT_FALSE(QFile::exists(FRecord));
}

TEST_F(MailSending, PhotoListTextIsReadByItsQuoting) {
    // The comma within the second pair of quotes belongs to the name, so the text gives two paths
    // and not three.
    EXPECT_EQ(TMapiControl::PhotoAttachments(QStringLiteral("\"/a/x.jpg\",\"/b/y, z.jpg\"")),
              (QStringList{QStringLiteral("/a/x.jpg"), QStringLiteral("/b/y, z.jpg")}));
    // The subject uses the file name without its folder and extension.
    EXPECT_EQ(TMapiControl::SlideshowSubject(QStringLiteral("/p/SlideShow/Holiday.QXV")),
              QStringLiteral("Slideshow Holiday"));
}

TEST_F(MailSending, SendSlideshowAttachesTheChosenSlideshow) {
    StandIn(QStringLiteral("mail-standin"));
    RegisterMailClient(QStringLiteral("tolvar-mail-standin.desktop"),
                       FTemp.File(QStringLiteral("bin/mail-standin")));
    const QString program = FTemp.File(QStringLiteral("program"));
    SetProgramFolder(program);
    // The two slideshows differ in name and content, so attaching the wrong one would show in both
    // checks at the end.
    FTemp.Write(QStringLiteral("program/SlideShow/Anniversary.QXV"), "show a");
    FTemp.Write(QStringLiteral("program/SlideShow/Holiday.QXV"), "show b");
    QString caption;
    // The dialog is modal and holds up SendSlideshow until it is closed, so its answer must be
    // ready before the call.
    TModalHandler modal({[&](QDialog& d) {
        caption = d.windowTitle();
        auto* list = d.findChild<QListWidget*>();
        list->setCurrentItem(list->findItems(QStringLiteral("Holiday.QXV"), Qt::MatchExactly)[0]);
        TModalHandler::Click(d, "Send by mail...");
    }});
    TMailCommands::SendSlideshow(nullptr);
    EXPECT_EQ(caption, QStringLiteral("Email slideshow"));
    const QStringList received = Received();
    ASSERT_EQ(received.size(), 1);
    const QUrlQuery query(QUrl(received[0]).query(QUrl::FullyEncoded));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Slideshow Holiday"));
    EXPECT_TRUE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                    .contains(QStringLiteral("slydra")));
    const QStringList attached =
        query.allQueryItemValues(QStringLiteral("attach"), QUrl::FullyDecoded);
    ASSERT_EQ(attached.size(), 1);
    EXPECT_EQ(QFileInfo(attached[0]).fileName(), QStringLiteral("Holiday.QXV"));
    // The content here is not the file's name, so ExpectCopies cannot be used.
    QFile copy(attached[0]);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("show b"));
}

TEST_F(MailSending, OldAttachmentFoldersGoFreshOnesStay) {
    const QString old = TSystemPaths::TempFolder() + QStringLiteral("/mail-old");
    const QString fresh = TSystemPaths::TempFolder() + QStringLiteral("/mail-new");
    // The inner folder makes the old one non-empty, so removing it has to include its contents.
    QDir().mkpath(old + QStringLiteral("/1"));
    QDir().mkpath(fresh);
    // Creating the inner folder renews the modification time of the outer one, so the old date
    // must be set after that.
    ASSERT_EQ(QProcess::execute(QStringLiteral("touch"),
                                {QStringLiteral("-d"), QStringLiteral("3 days ago"), old}),
              0);
    TMailClient::RemoveOldAttachmentFolders();
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(fresh));
}

TEST_F(MailSending, SendPhotosAttachesEachQuotedPhotoUnderThePhotosSubject) {
    StandIn(QStringLiteral("mail-standin"));
    RegisterMailClient(QStringLiteral("tolvar-mail-standin.desktop"),
                       FTemp.File(QStringLiteral("bin/mail-standin")));
    const QStringList photos = AwkwardPhotos();
    QStringList quoted;
    // A quote within a path is doubled and the whole path is quoted, so the part "at" with its
    // quotes turns into ""at"". This is how the commas and quotes in the names survive in one
    // comma-separated text.
    for (const QString& photo : photos)
        quoted << u'"' + QString(photo).replace(u'"', QStringLiteral("\"\"")) + u'"';
    EXPECT_TRUE(TMailCommands::SendPhotoList(quoted.join(u',')));
    // value(0) gives an empty string when nothing was received, so the checks below fail instead
    // of reading past the end of the list.
    const QUrlQuery query(QUrl(Received().value(0)).query(QUrl::FullyEncoded));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Photos"));
    ExpectCopies(query.allQueryItemValues(QStringLiteral("attach"), QUrl::FullyDecoded), photos);
}

TEST_F(MailSending, SendPictureAttachesTheComposedPhotoAndLeavesNoRenderBehind) {
    StandIn(QStringLiteral("mail-standin"));
    RegisterMailClient(QStringLiteral("tolvar-mail-standin.desktop"),
                       FTemp.File(QStringLiteral("bin/mail-standin")));
    const QString photo =
        FTemp.Write(QStringLiteral("photos/Beach day.JPG"),
                    TestPictures::JpegBytes(TestPictures::PhotoLike(320, 240, 3)));
    TFImageEditor editor;
    editor.ImageCard()->SetShowSaveProgress(false);
    editor.resize(600, 500);
    editor.show();
    editor.OpenPhoto(photo);
    TMailCommands::SendPicture(editor);
    const QUrlQuery query(QUrl(Received().value(0)).query(QUrl::FullyEncoded));
    const QStringList attached =
        query.allQueryItemValues(QStringLiteral("attach"), QUrl::FullyDecoded);
    ASSERT_EQ(attached.size(), 1);
    // The attachment is a new JPEG named after the photo, so the extension .JPG of the original
    // becomes .jpg.
    EXPECT_EQ(QFileInfo(attached[0]).fileName(), QStringLiteral("Beach day.jpg"));
    // The picture has the photo's own size, not that of the 600 by 500 editor window.
    EXPECT_EQ(QImage(attached[0]).size(), QSize(320, 240));
    // Sending must not turn the rendered file into the editor's current photo.
    EXPECT_EQ(editor.FileName(), photo);
    // The attachment was still readable above, so it is a copy apart from the render, whose own
    // folder has to be gone by now.
    EXPECT_TRUE(QDir(TSystemPaths::TempFolder())
                    .entryList({QStringLiteral("send-*")}, QDir::Dirs)
                    .isEmpty());
}

} // namespace
