/*
 * Hands a slideshow, a choice of photos or the current picture to the mail client. Each route
 * fills a fresh TMapiControl with attachments, asks for the dialog and then calls SendMail.
 * SendPhotos itself only opens the overview window; its confirm callback passes the chosen list to
 * SendPhotoList, which does the sending.
 */
#include "TMailCommands.h"

#include "albums/TFImageOverview.h"
#include "common/ProgramValues.h"
#include "common/TFSelectFileDialog.h"
#include "common/TMessageDialog.h"
#include "common/TSettings.h"
#include "composer/TFPhotoWindow.h"
#include "mail/TMapiControl.h"
#include "platform/TSystemPaths.h"

#include <QDir>
#include <QTemporaryDir>

void TMailCommands::SendSlideshow(QWidget* parent) {
    TFSelectFileDialog chooser(parent);
    chooser.setWindowTitle(QStringLiteral("Email slideshow"));
    chooser.SetPrompt(QStringLiteral("Select the slideshow you wish to email"));
    chooser.SetHelpTopic(QStringLiteral("09"));
    chooser.SetDeleteVisible(false);
    chooser.SetOKCaption(QStringLiteral("Send by mail..."));
    if (!chooser.Execute() || chooser.SelectedName().isEmpty())
        return;
    TMapiControl mapi;
    mapi.SetBody(TMapiControl::SlideshowBody);
    mapi.SetSubject(TMapiControl::SlideshowSubject(chooser.SelectedName()));

    // The chooser's name is relative to the slideshow folder, so the attachment path is built from
    // both.
    mapi.SetAttachedFiles(
        {QDir(TFSelectFileDialog::SlideshowFolder()).filePath(chooser.SelectedName())});
    mapi.SetShowDialog(true);
    mapi.SendMail();
}

void TMailCommands::SendPhotos(QWidget* parent) {
    TFImageOverview overview(ProgramFolder(), parent);
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::EmailPhotos));
    // Has to be set before Execute, which runs the overview; the callback's first argument isn't
    // needed here.
    overview.SetOnConfirm(
        [](QString&, const QString& photoList) { return SendPhotoList(photoList); });
    overview.Execute(TSettings().CurrentAlbumWithDefault());
}

bool TMailCommands::SendPhotoList(const QString& photoListText) {
    TMapiControl mapi;
    mapi.SetSubject(QStringLiteral("Photos"));
    mapi.SetAttachedFiles(TMapiControl::PhotoAttachments(photoListText));
    mapi.SetShowDialog(true);
    mapi.SendMail();
    return true;
}

void TMailCommands::SendPicture(TFPhotoWindow& window) {
    // Rendered into a private folder of the suite's temporary folder; the mail client gets
    // its own copy, so the folder goes when the call returns.
    QTemporaryDir folder(QDir(TSystemPaths::TempFolder()).filePath(QStringLiteral("send-XXXXXX")));
    if (!folder.isValid()) {
        TMessageDialog::ShowError(folder.errorString());
        return;
    }
    // This name becomes the attachment's file name, so a picture without one goes out as
    // "noname.jpg".
    QString name = TFPhotoWindow::NameWithoutExtension(window.FileName());
    if (name.isEmpty())
        name = QStringLiteral("noname");
    const QString target = QDir(folder.path()).filePath(name + QStringLiteral(".jpg"));
    // A failed rendering ends the call before any mail is prepared, and the folder's destructor
    // clears up.
    if (!window.RenderComposite(target))
        return;
    TMapiControl mapi;
    mapi.SetAttachedFiles({target});
    mapi.SetShowDialog(true);
    mapi.SendMail();
    window.activateWindow();
    window.raise();
}
