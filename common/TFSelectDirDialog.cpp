/*
 * Lets the user walk through folders and pick one, or pick files in it. Every move, whether from
 * the drive box, the folder list or the caller, goes through SetDirectory, which checks the
 * folder, stores it in FDirectory and refills both lists from it. The path getters join names to
 * FDirectory, so list and folder must change together. FResult records whether the dialog ended
 * with OK, and Execute clears it before each run.
 */
#include "TFSelectDirDialog.h"

#include "ModalRunner.h"
#include "PathRoutines.h"
#include "TFolderListing.h"
#include "TFormPosition.h"
#include "platform/TCaseInsensitivePath.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>

namespace {
// Each folder row carries its full path under this role, because its text is only an indented
// name.
constexpr int PathRole = Qt::UserRole;
}

TFSelectDirDialog::TFSelectDirDialog(TPurpose purpose, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Directory"));
    setFixedSize(430, 409);

    lbSelectDir = new QLabel(this);
    lbSelectDir->setObjectName(QStringLiteral("lbSelectDir"));
    lbSelectDir->setWordWrap(true);
    lbSelectDir->setAutoFillBackground(true);
    QPalette prompt = lbSelectDir->palette();
    prompt.setColor(QPalette::Window, QColor(179, 205, 255)); // 16764339
    lbSelectDir->setPalette(prompt);
    lbSelectDir->setGeometry(8, 8, 414, 36);
    SetPrompt(purpose == spInstall ? QStringLiteral("Select which directory you want to install to")
                                   : QStringLiteral("Select which directory you want to browse"));

    cbDrive = new QComboBox(this);
    cbDrive->setObjectName(QStringLiteral("cbDrive"));
    cbDrive->setGeometry(8, 52, 414, 24);
    cbDrive->addItems(TFolderListing::Drives());

    splFolders = new QSplitter(Qt::Horizontal, this);
    splFolders->setObjectName(QStringLiteral("splFolders"));
    splFolders->setGeometry(8, 84, 414, 276);
    lbFolders = new QListWidget(splFolders);
    lbFolders->setObjectName(QStringLiteral("lbFolders"));
    lbFiles = new QListWidget(splFolders);
    lbFiles->setObjectName(QStringLiteral("lbFiles"));
    lbFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    splFolders->setSizes({207, 207});

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(266, 372, 75, 25);
    btnOK->setDefault(true);
    // In file mode OK waits for a selected file; SetFileMode(false) turns it on, since a folder
    // alone is then enough.
    btnOK->setEnabled(false);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(347, 372, 75, 25);

    // activated is emitted only for a user's choice, so SetDirectory can set the drive index
    // without being called again from here.
    connect(cbDrive, &QComboBox::activated, this, &TFSelectDirDialog::cbDriveChange);
    connect(lbFolders, &QListWidget::itemActivated, this, &TFSelectDirDialog::lbFoldersDblClick);
    connect(lbFiles, &QListWidget::itemSelectionChanged, this, &TFSelectDirDialog::lbFilesClick);
    connect(lbFiles, &QListWidget::itemDoubleClicked, this, &TFSelectDirDialog::lbFilesDblClick);
    connect(btnOK, &QPushButton::clicked, this, &TFSelectDirDialog::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Must follow the creation of the widgets, as it fills the lists and sets the drive box and
    // the OK button.
    SetDirectory(QDir::currentPath());
}

bool TFSelectDirDialog::Execute(const QString& startFolder) {
    // If the start folder is empty or does not exist, the dialog opens on the folder it already
    // had.
    SetDirectory(startFolder);
    FResult = false;
    RunModal(*this);
    return FResult;
}

void TFSelectDirDialog::SetDirectory(const QString& folder) {
    // Both checks come before anything is changed, so a refused folder leaves the path, the lists
    // and the buttons as they were.
    if (folder.isEmpty())
        return;
    const QString resolved = TCaseInsensitivePath::Resolve(folder);
    const QFileInfo info(resolved);
    if (!info.isDir())
        return;
    FDirectory = QDir::cleanPath(info.absoluteFilePath());
    const int drive =
        cbDrive->findText(TFolderListing::DriveOf(FDirectory, TFolderListing::Drives()));
    // If the folder's drive is not in the box, the box keeps its old entry while the lists still
    // move.
    if (drive >= 0)
        cbDrive->setCurrentIndex(drive);
    FillFolders();
    FillFiles();
    // The refilled list has no selection, so OK must wait for a new file. In folder mode it stays
    // as it is.
    if (FFileMode)
        btnOK->setEnabled(false);
}

// The path from the root down to the current folder, then its sub-folders one step deeper.
void TFSelectDirDialog::FillFolders() {
    // For /home/photos the rows are "/", "home" indented by 2 blanks and "photos" by 4, the last
    // one bold and current. With three path entries, the sub-folders then follow at 3 x 2 = 6
    // blanks.
    lbFolders->clear();
    const QStringList path = TFolderListing::PathFromRoot(FDirectory);
    for (int depth = 0; depth < path.size(); ++depth) {
        const QString name = depth == 0 ? QStringLiteral("/") : PathName(path[depth]);
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, lbFolders);
        item->setData(PathRole, path[depth]);
        if (depth == path.size() - 1) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            lbFolders->setCurrentItem(item);
        }
    }
    const QString indent(path.size() * 2, QLatin1Char(' '));
    for (const QString& name : TFolderListing::SubFolders(FDirectory)) {
        auto* item = new QListWidgetItem(indent + name, lbFolders);
        item->setData(PathRole, JoinPath(FDirectory, name));
    }
}

void TFSelectDirDialog::FillFiles() {
    lbFiles->clear();
    lbFiles->addItems(TFolderListing::Files(FDirectory, FMask));
}

// Goes by the current row, not the selection, so with several files selected it names just the one
// that has the focus.
QString TFSelectDirDialog::FilePath() const {
    const QListWidgetItem* item = lbFiles->currentItem();
    return item ? JoinPath(FDirectory, item->text()) : QString();
}

QStringList TFSelectDirDialog::SelectedFiles() const {
    QStringList files;
    // Walking the rows gives list order, whatever order the files were selected in.
    for (int row = 0; row < lbFiles->count(); ++row) {
        if (lbFiles->item(row)->isSelected())
            files << JoinPath(FDirectory, lbFiles->item(row)->text());
    }
    return files;
}

void TFSelectDirDialog::SetPrompt(const QString& prompt) {
    lbSelectDir->setText(prompt);
}

void TFSelectDirDialog::SetMask(const QString& mask) {
    FMask = mask;
    // The list is read again at once, which drops any selection made under the old mask.
    FillFiles();
}

void TFSelectDirDialog::SetMultiSelect(bool multiSelect) {
    lbFiles->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                          : QAbstractItemView::SingleSelection);
}

void TFSelectDirDialog::SetFileMode(bool fileMode) {
    FFileMode = fileMode;
    lbFiles->setVisible(fileMode);
    if (!fileMode)
        btnOK->setEnabled(true);
}

void TFSelectDirDialog::showEvent(QShowEvent* event) {
    // Runs at every show, so a position from an earlier run is not kept.
    TFormPosition::CentreOnScreen(*this);
    QDialog::showEvent(event);
    lbFiles->update();
}

void TFSelectDirDialog::cbDriveChange(int index) {
    SetDirectory(cbDrive->itemText(index));
}

void TFSelectDirDialog::lbFoldersDblClick(QListWidgetItem* item) {
    // toString makes a copy of the path before SetDirectory clears the list and deletes the item
    // it came from.
    if (item)
        SetDirectory(item->data(PathRole).toString());
}

void TFSelectDirDialog::lbFilesClick() {
    // Clearing the list can also change the selection; the empty check keeps that from enabling
    // OK.
    if (FFileMode && !lbFiles->selectedItems().isEmpty())
        btnOK->setEnabled(true);
}

// The first click of the pair has already selected the file, so this can end the dialog as OK
// does.
void TFSelectDirDialog::lbFilesDblClick(QListWidgetItem* item) {
    if (item)
        btnOKClick();
}

void TFSelectDirDialog::btnOKClick() {
    // Set before accept ends the modal loop, because Execute reads it as soon as the loop returns.
    // Cancel leaves it false.
    FResult = true;
    accept();
}
