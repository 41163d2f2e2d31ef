/*
 * Runs the slideshow and screensaver commands as chains of modal dialogs. Both create commands get
 * a start album from StartAlbum and open the photo overview; the slideshow is saved from a
 * callback while the overview is open, the screensaver is set after it closes. ViewSlideshow hands
 * a chosen file to an external player. Failures of settings, writing or starting the player are
 * shown in a message, and a cancelled dialog ends the command quietly.
 */
#include "TMediaActions.h"

#include "TFMain.h"
#include "TSlideshowWriter.h"
#include "TfrmSlideShowFormaat.h"
#include "albums/PhotoListText.h"
#include "albums/TFImageOverview.h"
#include "codecs/EImageError.h"
#include "common/ProgramValues.h"
#include "common/SystemRoutines.h"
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

// Parented to the main window, which deletes this object, so the plain reference FMain is enough.
TMediaActions::TMediaActions(TFMain& main)
    : QObject(&main)
    , FMain(main)
    , FPlayer(TSystemPaths::SiblingProgram(QStringLiteral("slydra"))) {}

// album is assigned only on success; on false the error has already been shown and callers just
// return.
bool TMediaActions::StartAlbum(QString& album) {
    try {
        album = TSettings().CurrentAlbumWithDefault();
    } catch (const EIniFileException& error) {
        TMessageDialog::ShowError(error.Message());
        return false;
    }
    return true;
}

void TMediaActions::CreateSlideshow() {
    QString album;
    if (!StartAlbum(album))
        return;
    TFImageOverview overview(ProgramFolder(), &FMain);
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::NewSlideshow));
    // Each "Save Slideshow" saves the strip as it stands; the overview stays open and
    // proposes the saved name for the next one.
    overview.SetOnConfirm([this, &overview](QString& name, const QString& photoList) {
        // Capturing overview by reference works because it lives on the stack until Execute
        // returns. It is also passed as parent, so the save dialogs belong to the open overview
        // and not to the window behind it.
        return SaveSlideshow(name, photoList, &overview);
    });
    // The result is not needed: whatever was saved has been saved by the callback.
    overview.Execute(album);
}

void TMediaActions::CreateScreensaver() {
    QString album;
    if (!StartAlbum(album))
        return;
    TFImageOverview overview(ProgramFolder(), &FMain);
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::NewScreensaver));
    if (!overview.Execute(album))
        return;
    // The strip in its order; a strip emptied while photos stayed selected (Ctrl+A) still
    // gives the screensaver the chosen photos rather than none.
    QString photos = overview.StripList();
    if (photos.isEmpty())
        photos = overview.ResultList();
    // With no photos at all the present screensaver stays as it is.
    if (!photos.isEmpty())
        ActivatePhotoScreensaver(photos);
}

void TMediaActions::ViewSlideshow() {
    TFSelectFileDialog dialog(&FMain);
    dialog.setWindowTitle(QStringLiteral("View slideshow"));
    dialog.SetPrompt(QStringLiteral("Select the slideshow you wish to view"));
    dialog.SetHelpTopic(QStringLiteral("06"));
    dialog.SetDeleteVisible(true);
    // An accepted dialog may still have no name selected; without this check the folder itself
    // would go to the player.
    if (!dialog.Execute() || dialog.SelectedName().isEmpty())
        return;
    // The player itself, not the desktop's opener: a machine where the file type was never
    // registered plays it all the same.
    const QString container = TFSelectFileDialog::SlideshowFolder() + u'/' + dialog.SelectedName();
    if (!TShell::StartProgram(FPlayer, {container}, ProgramFolder()))
        TMessageDialog::ShowError(QString::fromLatin1(PlayerFailedText).arg(FPlayer));
}

// Cancelling either dialog returns before anything is written and leaves name unchanged.
bool TMediaActions::SaveSlideshow(QString& name, const QString& photoListText, QWidget* parent) {
    if (!parent)
        parent = &FMain;
    TfrmSlideShowFormaat format(parent);
    if (!format.Execute())
        return false;
    const QString folder = TFSelectFileDialog::SlideshowFolder();
    // Creates the folder on first use and does nothing when it already exists.
    QDir().mkpath(folder);
    TSaveDialog save(parent);
    save.SetFileName(name);
    save.SetExtension(QStringLiteral(".QXV"));
    save.SetPrompt(QStringLiteral("Please enter a filename for saving your slideshow"));
    save.SetFolder(folder);
    save.SetAllowPath(false);
    if (!save.Execute())
        return false;
    const QString path = save.FileName();
    // Stays empty unless the user asked for a size, so the writer can tell "no limit" from a real
    // size.
    std::optional<QSize> maxSize;
    if (format.ChangeSize())
        maxSize = QSize(format.SlideWidth(), format.SlideHeight());
    // Override cursors stack up, so each way out must restore exactly once, and before a message
    // opens, or the dialog would show the wait cursor.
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
    // Set only after a complete write, so a failed attempt does not change the name proposed next.
    name = path;
    TMessageDialog::Global().Execute(QString::fromLatin1(SavedText).arg(QFileInfo(path).fileName()),
                                     TMessageDialog::mkMessage, TMessageDialog::dbOK,
                                     TMessageDialog::mbOK);
    return true;
}

bool TMediaActions::ActivatePhotoScreensaver(const QString& photoListText) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The list is stored first: if that throws, the system's screensaver setting is not
        // touched.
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
