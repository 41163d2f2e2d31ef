/*
 * Asks for a photo's file name and answers the full path to write. The caller sets the album
 * folder, extension, initial name and options first, then calls Execute, and reads FileName after
 * it returned true. The OK click runs the checks in turn, and a failed one leaves the dialog open
 * with the typed text. Choosing another album changes the folder for this dialog and stores it in
 * the settings.
 */
#include "TSaveFotoDialog.h"

#include "albums/TAlbumStore.h"
#include "albums/TFMapOverview.h"
#include "common/CommonForms.h"
#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/ProgramValues.h"
#include "common/TFormPosition.h"
#include "common/TMessageDialog.h"
#include "common/TSaveNameRules.h"
#include "common/TSettings.h"
#include "platform/EIniFileException.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TSaveFotoDialog::TSaveFotoDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Save"));
    lblPrompt = new QLabel(this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setWordWrap(true);
    edtFileName = new QLineEdit(this);
    edtFileName->setObjectName(QStringLiteral("edtFileName"));
    lblPrompt->setBuddy(edtFileName);
    btnSelectAlbum = new QPushButton(QStringLiteral("Select an album"), this);
    btnSelectAlbum->setObjectName(QStringLiteral("btnSelectAlbum"));
    auto* buttons = OkCancelRow(this, btnOK, btnCancel);
    // Puts the album button ahead of the OK and Cancel buttons in the same row.
    buttons->insertWidget(0, btnSelectAlbum);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrompt);
    layout->addWidget(edtFileName);
    layout->addLayout(buttons);
    setMinimumWidth(380);
    // A name of blanks only counts as empty, so OK stays disabled for it.
    connect(edtFileName, &QLineEdit::textChanged, this,
            [this](const QString& text) { btnOK->setEnabled(!text.trimmed().isEmpty()); });
    connect(btnOK, &QPushButton::clicked, this, &TSaveFotoDialog::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSelectAlbum, &QPushButton::clicked, this, &TSaveFotoDialog::btnSelectAlbumClick);
    NormaliseFormFonts(this);
    // The album overview as a chooser, on the album shown; no album management from here.
    SetAlbumChooser([this](const QString& currentFolder) {
        // Made anew for each click and gone when the choice is done. A cancelled chooser gives an
        // empty string, which btnSelectAlbumClick takes as no change.
        TFMapOverview chooser(ProgramFolder(), this);
        chooser.setWindowTitle(QStringLiteral("Select an album"));
        chooser.ShowManagementButtons(false);
        return chooser.Execute(LastFolderName(currentFolder)) ? chooser.SelectedAlbumFolderPath()
                                                              : QString();
    });
}

void TSaveFotoDialog::SetAlbumFolder(const QString& folder) {
    // Callers may pass the folder with or without the slash; the rest of the class relies on one
    // form.
    FAlbumFolder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const QString album =
        TAlbumStore(ProgramFolder()).AlbumNameOfFolder(LastFolderName(FAlbumFolder));
    setWindowTitle(QStringLiteral("Save (Album: ") + album + QLatin1Char(')'));
}

void TSaveFotoDialog::SetAlbumChooser(TAlbumChooser chooser) {
    FAlbumChooser = std::move(chooser);
    // Tests the member and not the parameter, which has just been moved from.
    btnSelectAlbum->setEnabled(static_cast<bool>(FAlbumChooser));
}

bool TSaveFotoDialog::Execute() {
    // An empty prompt leaves the label with the text it already has.
    if (!FPrompt.isEmpty())
        lblPrompt->setText(FPrompt);
    edtFileName->setText(FInitialName);
    // Set here as well as in the textChanged handler, because setText sends no signal when the
    // text stays the same, as on a first run with an empty initial name.
    btnOK->setEnabled(!FInitialName.trimmed().isEmpty());
    edtFileName->setFocus();
    adjustSize();
    TFormPosition::CentreOnScreen(*this);
    return RunModal(*this) == QDialog::Accepted;
}

void TSaveFotoDialog::btnSelectAlbumClick() {
    if (!FAlbumChooser)
        return;
    // The chooser gets the current folder, so that it can start on that album.
    const QString folder = FAlbumChooser(FAlbumFolder);
    if (folder.isEmpty())
        return;
    SetAlbumFolder(folder);
    // The new folder is already in use at this point: if the settings cannot be written, the error
    // is shown and the dialog still saves into the chosen album.
    try {
        TSettings().SetAlbum(FAlbumFolder);
    } catch (const EIniFileException& error) {
        TMessageDialog::ShowError(error.Message());
    }
}

// The name is shown without folder and last extension, in capitals: "beach.jpg" appears as
// "BEACH".
bool TSaveFotoDialog::AskOverwrite(const QString& path) {
    const QString shown = QFileInfo(path).completeBaseName().toUpper();
    // The message dialog is shared, so its caption and button handler are set anew before each
    // question.
    TMessageDialog& question = TMessageDialog::Global();
    question.SetCustomCaption(QStringLiteral("Show photo"));
    // "Show photo" leaves the question open.
    question.SetOnCustomButton([this, path](QPushButton&) {
        if (FPhotoViewer)
            FPhotoViewer(path);
    });
    // No is the default button, and any answer but Yes counts as a refusal.
    return question.Execute(QStringLiteral("Photo %1 already exists. Overwrite?").arg(shown),
                            TMessageDialog::mkAttention, TMessageDialog::dbNo,
                            TMessageDialog::mbYesNoCustom) == TMessageDialog::mrYes;
}

void TSaveFotoDialog::btnOKClick() {
    // The album is looked up again on each click, before the name is checked: a folder that
    // belongs to no album stops the save.
    const QString album =
        TAlbumStore(ProgramFolder()).AlbumNameOfFolder(LastFolderName(FAlbumFolder));
    if (album.isEmpty()) {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                        QStringLiteral("No photo album found. You must select an photo album "
                                       "first"),
                        QMessageBox::Ok, this);
        RunModal(box);
        return;
    }
    TSaveNameRules rules;
    rules.Folder = FAlbumFolder;
    rules.Extension = FExtension;
    rules.AllowPath = FMayContainPath;
    rules.CheckWritable = true;
    // The rules leave out their own overwrite question because AskOverwrite puts it below, with
    // the button that shows the photo.
    rules.ConfirmOverwrite = false;
    const QString typed = edtFileName->text();
    QString path;
    // Check hands back the path it made from the typed name; the code below works on that path and
    // not on the typed text.
    switch (rules.Check(typed, path)) {
    case TSaveNameRules::svPathRefused:
        TMessageDialog::ShowError(QStringLiteral("You can only enter a filename. The location of "
                                                 "saved files can not be altered."));
        return;
    case TSaveNameRules::svNotWritable:
        TMessageDialog::ShowError(path + QStringLiteral(" can not be processed."));
        return;
    // Other results go on to the overwrite check.
    default:
        break;
    }
    // The photo's own name, or a name no file has yet, needs no question.
    const bool own = QFileInfo(path).completeBaseName().toUpper() == FInitialName.toUpper();
    // The tests run from left to right, so the question comes up only for an existing file with a
    // name other than the initial one. With the initial name "Beach", "beach.jpg" counts as the
    // photo's own, since case and extension are left out.
    if (FAskOverwrite && !own && QFileInfo::exists(path) && !AskOverwrite(path))
        return;
    // Stored only once every check has passed, so a cancelled dialog leaves the earlier value.
    FFileName = path;
    accept();
}
