#include "TMediaActions.h"

#include "TFMain.h"
#include "TOpenPhotosPlan.h"
#include "TSlideshowWriter.h"
#include "TfrmSlideShowFormaat.h"
#include "albums/PhotoListText.h"
#include "codecs/EImageError.h"
#include "common/ProgramValues.h"
#include "common/SystemRoutines.h"
#include "common/TFSelectDirDialog.h"
#include "common/TFSelectFileDialog.h"
#include "common/TMessageDialog.h"
#include "common/TSaveDialog.h"
#include "common/TSettings.h"
#include "platform/EIniFileException.h"
#include "platform/TShell.h"
#include "platform/TSystemPaths.h"
#include "screensaver/TVelmoraxIni.h"
#include "slideshow/EInOutError.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

TMediaActions::TMediaActions(TFMain& main)
    : QObject(&main)
    , FMain(main)
    , FPlayer(TSystemPaths::SiblingProgram(QStringLiteral("slydra"))) {}

QString TMediaActions::ChoosePhotos(const QString& title) {
    TFSelectDirDialog dialog(TFSelectDirDialog::spBrowse, &FMain);
    dialog.setWindowTitle(title);
    dialog.SetPrompt(QStringLiteral("Select photos you would like to use"));
    dialog.SetFileMode(true);
    dialog.SetMultiSelect(true);
    dialog.SetMask(TOpenPhotosPlan::PhotoMask());
    QString album;
    try {
        album = TSettings().CurrentAlbumWithDefault();
    } catch (const EIniFileException& error) {
        TMessageDialog::ShowError(error.Message());
        return QString();
    }
    if (!dialog.Execute(album))
        return QString();
    return JoinPhotoList(dialog.SelectedFiles());
}

void TMediaActions::CreateSlideshow() {
    const QString photos = ChoosePhotos(QStringLiteral("Create slideshow"));
    if (photos.isEmpty())
        return;
    QString name;
    SaveSlideshow(name, photos);
}

void TMediaActions::CreateScreensaver() {
    const QString photos = ChoosePhotos(QStringLiteral("Create screensaver"));
    if (!photos.isEmpty())
        ActivatePhotoScreensaver(photos);
}

void TMediaActions::ViewSlideshow() {
    TFSelectFileDialog dialog(&FMain);
    dialog.setWindowTitle(QStringLiteral("View slideshow"));
    dialog.SetPrompt(QStringLiteral("Select the slideshow you wish to view"));
    dialog.SetHelpTopic(QStringLiteral("06"));
    dialog.SetDeleteVisible(true);
    if (!dialog.Execute() || dialog.SelectedName().isEmpty())
        return;
    // The player itself, not the desktop's opener: a machine where the file type was never
    // registered plays it all the same.
    const QString container = TFSelectFileDialog::SlideshowFolder() + u'/' + dialog.SelectedName();
    if (!TShell::StartProgram(FPlayer, {container}, ProgramFolder()))
        TMessageDialog::ShowError(QString::fromLatin1(PlayerFailedText).arg(FPlayer));
}

bool TMediaActions::SaveSlideshow(QString& name, const QString& photoListText) {
    TfrmSlideShowFormaat format(&FMain);
    if (!format.Execute())
        return false;
    const QString folder = TFSelectFileDialog::SlideshowFolder();
    QDir().mkpath(folder);
    TSaveDialog save(&FMain);
    save.SetFileName(name);
    save.SetExtension(QStringLiteral(".QXV"));
    save.SetPrompt(QStringLiteral("Please enter a filename for saving your slideshow"));
    save.SetFolder(folder);
    save.SetAllowPath(false);
    if (!save.Execute())
        return false;
    const QString path = save.FileName();
    std::optional<QSize> maxSize;
    if (format.ChangeSize())
        maxSize = QSize(format.SlideWidth(), format.SlideHeight());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Written aside and renamed over an older slideshow of that name only when complete.
        TSlideshowWriter::Write(path, SplitPhotoList(photoListText), maxSize);
    } catch (const EImageError& error) {
        QApplication::restoreOverrideCursor();
        TMessageDialog::ShowError(error.Message());
        return false;
    } catch (const EInOutError& error) {
        QApplication::restoreOverrideCursor();
        TMessageDialog::ShowError(error.Message());
        return false;
    }
    QApplication::restoreOverrideCursor();
    name = path;
    TMessageDialog::Global().Execute(QString::fromLatin1(SavedText).arg(QFileInfo(path).fileName()),
                                     TMessageDialog::mkMessage, TMessageDialog::dbOK,
                                     TMessageDialog::mbOK);
    return true;
}

bool TMediaActions::ActivatePhotoScreensaver(const QString& photoListText) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        TVelmoraxIni().SetPhotoList(photoListText);
        SetSystemScreensaver(TVelmoraxIni::ScreensaverProgram());
    } catch (const EIniFileException& error) {
        QApplication::restoreOverrideCursor();
        TMessageDialog::ShowError(error.Message());
        return false;
    }
    QApplication::restoreOverrideCursor();
    TMessageDialog::Global().Execute(QString::fromLatin1(ActivatedText), TMessageDialog::mkMessage,
                                     TMessageDialog::dbNone, TMessageDialog::mbOK);
    return true;
}
