#include "TMailCommands.h"

#include "common/TFSelectFileDialog.h"
#include "mail/TMapiControl.h"

#include <QDir>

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

    mapi.SetAttachedFiles(
        {QDir(TFSelectFileDialog::SlideshowFolder()).filePath(chooser.SelectedName())});
    mapi.SetShowDialog(true);
    mapi.SendMail();
}
