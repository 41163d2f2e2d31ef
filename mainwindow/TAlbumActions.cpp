/*
 * Carries out the album commands of the main window. ShowManagement builds or shows again the tab
 * with the album overview; the commands for that tab fetch the overview through ActiveAlbumWindow,
 * skip their work when another kind of tab is active, and end with UpdateActions. Delete and
 * Rename first ask RefuseInUse, which checks the album's cover against the photos open in tabs.
 * The object holds only a reference to the main window, so it can be made for a single call.
 */
#include "TAlbumActions.h"

#include "TFMain.h"
#include "TFormTabSheet.h"
#include "TMainActions.h"
#include "albums/TAlbumCard.h"
#include "albums/TAlbumFlows.h"
#include "albums/TFAlbumDialog.h"
#include "albums/TFAlbumPreview.h"
#include "albums/TFMapOverview.h"
#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/ProgramValues.h"
#include "common/TSettings.h"
#include "composer/TFPhotoWindow.h"

#include <QApplication>
#include <QMessageBox>

TAlbumActions::TAlbumActions(TFMain& main)
    : FMain(main) {}

TFMapOverview* TAlbumActions::ActiveAlbumWindow() const {
    return FMain.ActiveFormKind() == tfkAlbum ? qobject_cast<TFMapOverview*>(FMain.ActiveForm())
                                              : nullptr;
}

void TAlbumActions::ShowManagement() {
    const QString caption = QString::fromLatin1(ManagementCaption);
    for (int i = 0; i < FMain.TabCount(); ++i) {
        QWidget* form = FMain.Tab(i)->Form();
        // The caption is part of the test: an album tab is taken for the management tab only while
        // its window bears ManagementCaption.
        if (TFMain::FormKind(form) == tfkAlbum && form->windowTitle() == caption) {
            FMain.ShowFormTab(form);
            return;
        }
    }
    // The hooks outlive this object: they hold the main window, never this.
    auto* overview = new TFMapOverview(ProgramFolder());
    overview->SetManagementTab(true);
    overview->setWindowTitle(caption);
    overview->SetOnOpenAlbumPhotos(
        [main = &FMain](const QString& list) { main->DoOpenPhoto(list); });
    QObject::connect(overview, &TFMapOverview::AlbumsChanged, &FMain, &TFMain::UpdateActions);
    // The card of the current album starts selected.
    overview->Execute(LastFolderName(PathFolder(TSettings().Album())));
    // On false AddFormTab has already deleted the overview, so the pointer must not be used after
    // it.
    if (!FMain.AddFormTab(overview, caption))
        return;
    // AddFormTab gave the page image index 1 and, for an album, no side panel; both are set before
    // ShowFormTab.
    TFormTabSheet* tab = FMain.TabOfForm(overview);
    tab->SetImageIndex(2);
    tab->SetSidePanel(new TFAlbumDialog(
        [main = &FMain](const QString& name) { return main->Actions()->Action(name); }, tab));
    FMain.ShowFormTab(overview);
}

void TAlbumActions::ViewAlbum() {
    QString folder;
    {
        // The chooser lives in an inner block so that it is gone before the preview opens; only
        // the folder path outlives it.
        TFMapOverview chooser(ProgramFolder(), &FMain);
        chooser.setWindowTitle(QStringLiteral("Select photo album"));
        chooser.ShowManagementButtons(false);
        if (!chooser.Execute(QString()))
            return;
        folder = chooser.SelectedAlbumFolderPath();
    }
    TFAlbumPreview preview(ProgramFolder(), &FMain);
    preview.Execute(folder);
}

void TAlbumActions::New() {
    if (TFMapOverview* overview = ActiveAlbumWindow())
        overview->NewAlbum();
    FMain.UpdateActions();
}

void TAlbumActions::Open() {
    if (TFMapOverview* overview = ActiveAlbumWindow())
        overview->OpenAlbum();
    FMain.UpdateActions();
}

// Needs an active album window with a selected album: overview is used untested, so callers check
// both first.
bool TAlbumActions::RefuseInUse(const QString& text) const {
    const TFMapOverview* overview = ActiveAlbumWindow();
    QStringList openPhotos;
    for (int i = 0; i < FMain.TabCount(); ++i)
        if (auto* photo = qobject_cast<TFPhotoWindow*>(FMain.Tab(i)->Form()))
            openPhotos << photo->FileName();
    // The cover is looked up afresh: photos may have come into the album since it was listed.
    const QString cover = TAlbumCard::FindCoverPicture(overview->SelectedAlbumFolderPath());
    if (!TAlbumFlows::InUse(cover, openPhotos))
        return false;
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    &FMain);
    RunModal(box);
    return true;
}

void TAlbumActions::Delete() {
    TFMapOverview* overview = ActiveAlbumWindow();
    // The order of the tests counts, as RefuseInUse relies on the first two. It shows its message
    // itself, so a refusal needs nothing more here.
    if (overview && overview->AlbumSelected() && !RefuseInUse(TAlbumFlows::DeleteInUseText()))
        overview->DeleteAlbum();
    FMain.UpdateActions();
}

void TAlbumActions::Rename() {
    TFMapOverview* overview = ActiveAlbumWindow();
    if (overview && overview->AlbumSelected() && !RefuseInUse(TAlbumFlows::RenameInUseText()))
        overview->RenameAlbum();
    FMain.UpdateActions();
}

void TAlbumActions::Import() {
    if (TFMapOverview* overview = ActiveAlbumWindow())
        overview->ImportIntoAlbum();
    FMain.UpdateActions();
}
