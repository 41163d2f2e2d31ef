/*
 * Lets the user walk through folders and hand selected image files to an import callback. Tree,
 * drive box, location box and history all lead to Navigate, which settles on a reachable folder,
 * brings the controls into line and refills the grid. The grid's selection decides whether Import
 * is enabled; ImportClick then runs the callback and clears the selection, closes or stays as
 * TExploreRules says. A caller sets the switches with Configure before Execute, which takes the
 * window title they set as the base of its caption.
 */
#include "TFExplore.h"

#include "TAlbumStore.h"
#include "TExploreRules.h"
#include "TOverviewRules.h"

#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/TFolderListing.h"
#include "common/TMessageDialog.h"
#include "common/TSettings.h"
#include "imagecard/TCardFolderLoader.h"
#include "imagecard/TCardGrid.h"
#include "imagecard/TClientImageCard.h"
#include "imagecard/TImageCardList.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int TreeWidth = 207;

bool FolderExists(const QString& folder) {
    return QFileInfo(folder).isDir();
}

} // namespace

TFExplore::TFExplore(QString programFolder, QWidget* parent)
    : QDialog(parent)
    , FProgramFolder(std::move(programFolder)) {
    setObjectName(QStringLiteral("FExplore"));
    // Configure writes to btnCancel, so the form has to be built first.
    BuildForm();
    Configure(TExploreSwitches{});
}

TFExplore::~TFExplore() {
    // The cards go before the button their selection reaches.
    FGrid->Clear();
}

TImageCardList& TFExplore::Grid() const {
    return FGrid->List();
}

TCardFolderLoader& TFExplore::Loader() const {
    return FGrid->Loader();
}

void TFExplore::BuildForm() {
    setMinimumSize(690, 508);
    resize(820, 580);
    auto* outer = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* lblDrive = new QLabel(QStringLiteral("Drive"), this);
    cbDrive = new QComboBox(this);
    cbDrive->setObjectName(QStringLiteral("cbDrive"));
    cbDrive->addItems(TFolderListing::Drives());
    cbDrive->setMinimumWidth(TreeWidth - 50);
    auto* lblLocation = new QLabel(QStringLiteral("Location"), this);
    cbLocation = new QComboBox(this);
    cbLocation->setObjectName(QStringLiteral("cbLocation"));
    cbLocation->setEditable(true);
    // Enter is the browser's own (see eventFilter), never an insertion into the history.
    cbLocation->setInsertPolicy(QComboBox::NoInsert);
    cbLocation->lineEdit()->installEventFilter(this);
    lblDrive->setBuddy(cbDrive);
    lblLocation->setBuddy(cbLocation);
    top->addWidget(lblDrive);
    top->addWidget(cbDrive);
    top->addSpacing(8);
    top->addWidget(lblLocation);
    top->addWidget(cbLocation, 1);
    outer->addLayout(top);

    auto* split = new QSplitter(Qt::Horizontal, this);
    FFolderModel = new QFileSystemModel(this);
    FFolderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    FFolderModel->setRootPath(QStringLiteral("/"));
    tvFolders = new QTreeView(split);
    tvFolders->setObjectName(QStringLiteral("tvFolders"));
    tvFolders->setModel(FFolderModel);
    for (int column = 1; column < FFolderModel->columnCount(); ++column)
        tvFolders->hideColumn(column);
    tvFolders->header()->hide();
    // The parent of "/" is the model's invisible root; with it as the view's root, "/" itself
    // appears as the top row.
    tvFolders->setRootIndex(FFolderModel->index(QStringLiteral("/")).parent());
    FGrid = new TCardGrid(TExploreRules::GridLayout, split);
    split->addWidget(tvFolders);
    split->addWidget(FGrid);
    split->setStretchFactor(1, 1);
    split->setSizes({TreeWidth, width() - TreeWidth});
    outer->addWidget(split, 1);

    auto* bottom = new QHBoxLayout;
    btnHelp = new QPushButton(QStringLiteral("Help"), this);
    btnHelp->hide();
    lblAlbum = new QLabel(this);
    lblAlbum->setObjectName(QStringLiteral("lblAlbum"));
    QFont comic(QStringLiteral("Comic Sans MS"));
    comic.setBold(true);
    lblAlbum->setFont(comic);
    btnImport = new QPushButton(QStringLiteral("Import"), this);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    btnImport->setEnabled(false);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Without this, Enter could press Cancel, since a dialog's push buttons are auto-default.
    btnCancel->setAutoDefault(false);
    for (QPushButton* button : {btnImport, btnCancel})
        button->setMinimumWidth(90);
    bottom->addWidget(btnHelp);
    bottom->addWidget(lblAlbum, 1);
    bottom->addWidget(btnImport);
    bottom->addWidget(btnCancel);
    outer->addLayout(bottom);

    connect(btnImport, &QPushButton::clicked, this, &TFExplore::ImportClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFExplore::reject);
    // activated fires on the user's choice only, so Navigate can set the box without being called
    // again.
    connect(cbDrive, &QComboBox::activated, this, &TFExplore::DriveChosen);
    connect(cbLocation, &QComboBox::activated, this,
            [this](int index) { Navigate(cbLocation->itemText(index)); });
    // The model lists folders in the background: once the folders down to the current one
    // are in, the tree can show it.
    connect(FFolderModel, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        // For "/home/photos" the loads of "/", "/home" and the folder itself count; the added
        // slash keeps "/hom" from matching.
        const QString current = TExploreRules::WithoutSeparator(FCurrentFolder);
        if (!current.isEmpty() &&
            (path == QLatin1String("/") || current == path || current.startsWith(path + u'/')))
            ShowInTree(current);
    });
    connect(tvFolders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { TreeChanged(current); });

    connect(FGrid, &TCardGrid::CardSelected, this, &TFExplore::CardSelected);
    connect(FGrid, &TCardGrid::CardDoubleClicked, this, [this] {
        if (FSwitches.DoubleClickImports && btnImport->isEnabled())
            ImportClick();
    });
}

void TFExplore::Configure(const TExploreSwitches& switches) {
    FSwitches = switches;
    setWindowTitle(FSwitches.Caption);
    btnCancel->setText(FSwitches.CancelText);
}

bool TFExplore::Execute(const QString& startFolder) {
    // LoadHistory may navigate to the newest entry; a start folder given below takes its place.
    LoadHistory();
    FRememberedCaption = windowTitle();
    FResultList.clear();
    if (!startFolder.isEmpty()) {
        Navigate(startFolder);
        FDefaultFolder = FCurrentFolder;
        FChosen = false;
        FAlbumName = TAlbumStore(FProgramFolder).AlbumNameOfFolder(LastFolderName(FCurrentFolder));
        lblAlbum->setText(TOverviewRules::AlbumLabel(FAlbumName));
        if (FSwitches.AlbumSuffix)
            setWindowTitle(TOverviewRules::Caption(FRememberedCaption, FAlbumName));
    }
    RunModal(*this);
    // Saved after Import and after Cancel alike; FHistory gains its entries in ImportClick.
    SaveHistory();
    return FChosen;
}

void TFExplore::LoadHistory() {
    FHistory = TLocationHistory(TSettings(FProgramFolder).ExplorerFavorites());
    FillLocationBox();
    const QStringList& entries = FHistory.Entries();
    // Tested first, so that a vanished folder at the top of the history brings up no Retry
    // question when the browser opens.
    if (!entries.isEmpty() && FolderExists(entries.first()))
        Navigate(entries.first());
    if (!entries.isEmpty())
        cbLocation->setCurrentIndex(0);
}

// An error is reported here and goes no further, so Execute still returns its result.
void TFExplore::SaveHistory() {
    try {
        TSettings(FProgramFolder).SetExplorerFavorites(FHistory.Saved());
    } catch (const std::exception& error) {
        TMessageDialog::ShowError(QString::fromStdString(error.what()));
    }
}

void TFExplore::FillLocationBox() {
    // clear and the index of -1 wipe the edit text, so it is saved and put back last.
    const QString text = cbLocation->currentText();
    cbLocation->clear();
    cbLocation->addItems(FHistory.Entries());
    cbLocation->setCurrentIndex(-1);
    cbLocation->setEditText(text);
}

bool TFExplore::AskRetry(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error message"), text,
                    QMessageBox::Abort | QMessageBox::Retry, this);
    box.setDefaultButton(QMessageBox::Retry);
    // Whatever closes the box other than Retry counts as Abort.
    return RunModal(box) == QMessageBox::Retry;
}

// A missing folder is asked about until it exists or the user aborts, and after an abort the root
// is shown. FCurrentFolder is set before the grid is filled, because LoadGrid reads it.
void TFExplore::Navigate(const QString& folder) {
    const QString wanted = TExploreRules::WithoutSeparator(folder);
    const QString shown = TExploreRules::Reachable(wanted, FolderExists, [&] {
        return AskRetry(TExploreRules::PathNotAvailableText(TExploreRules::WithSeparator(wanted)));
    });
    FCurrentFolder = TExploreRules::WithSeparator(shown);
    // An unlisted drive gives -1 and leaves the box as it was.
    const int drive = cbDrive->findText(TFolderListing::DriveOf(shown, TFolderListing::Drives()));
    if (drive >= 0)
        cbDrive->setCurrentIndex(drive);
    ShowInTree(shown);
    cbLocation->setEditText(shown);
    LoadGrid();
}

void TFExplore::ShowInTree(const QString& folder) {
    // Showing the folder must not navigate again.
    FNavigating = true;
    // setCurrentIndex emits currentChanged at once, which calls TreeChanged; the flag must cover
    // it and be dropped after it.
    const QModelIndex index = FFolderModel->index(folder);
    if (index.isValid()) {
        tvFolders->setCurrentIndex(index);
        tvFolders->scrollTo(index);
    }
    FNavigating = false;
}

QString TFExplore::TreeFolder() const {
    // With no current row in the tree, the folder of the grid stands in.
    const QModelIndex index = tvFolders->currentIndex();
    return index.isValid() ? TExploreRules::WithoutSeparator(FFolderModel->filePath(index))
                           : TExploreRules::WithoutSeparator(FCurrentFolder);
}

void TFExplore::TreeChanged(const QModelIndex& current) {
    // Passes only the user's moves in the tree; those of ShowInTree come while FNavigating is set.
    if (FNavigating || !current.isValid())
        return;
    Navigate(FFolderModel->filePath(current));
}

void TFExplore::LocationEntered() {
    const QString folder =
        TExploreRules::WithoutSeparator(TExploreRules::WithSeparator(cbLocation->currentText()));
    // A mistyped folder is refused here and the current one stays; Navigate would ask to retry
    // and, on Abort, end at the root.
    if (folder.isEmpty() || !FolderExists(folder)) {
        TMessageDialog::ShowError(QLatin1String(TExploreRules::DirectoryNotFoundText));
        return;
    }
    Navigate(folder);
}

void TFExplore::DriveChosen(int index) {
    // The drive is tested with its own question first; after Abort this is "/" and Navigate goes
    // there.
    const QString root = TExploreRules::Reachable(cbDrive->itemText(index), FolderExists, [this] {
        return AskRetry(QLatin1String(TExploreRules::DriveInaccessibleText));
    });
    Navigate(root);
}

void TFExplore::LoadGrid() {
    // Disabled until CardSelected has judged the new cards.
    btnImport->setEnabled(false);
    QStringList files;
    const QDir folder(FCurrentFolder);
    // Hidden files are listed too; the name test then keeps the image files, as full paths in
    // order of name.
    for (const QString& name :
         folder.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase))
        if (IsImageFileName(name))
            files << folder.filePath(name);
    FGrid->Load(files);
}

void TFExplore::LayoutGrid() {
    FGrid->LayoutCards();
}

void TFExplore::CardSelected(TClientImageCard* card) {
    // Read before the change below, so the focus moves only when Import turns from disabled to
    // enabled, and not at each further card.
    const bool was = btnImport->isEnabled();
    // The clicked card decides together with the count: three selected cards with a failed one
    // clicked last leave Import disabled.
    const bool enabled = TExploreRules::ImportEnabled(!card->ErrorState(), Grid().SelectedCount());
    btnImport->setEnabled(enabled);
    if (!was && enabled)
        btnImport->setFocus();
}

void TFExplore::ImportClick() {
    // The import's progress dialog lets input through: a second click must wait for the first.
    if (FImporting)
        return;
    const QString folder = TreeFolder();
    // The history is updated before the import, so the folder is kept even when the import fails.
    FHistory.PutFirst(folder);
    FillLocationBox();
    FImporting = true;
    // Without a callback the import counts as agreed.
    bool agreed = true;
    try {
        TSettings(FProgramFolder).SetExploreDirectory(folder);
        if (FOnImport)
            agreed = FOnImport(FNameValue, Grid().SelectedFileList());
    } catch (const std::exception& error) {
        // A bitmap that cannot be read stops the import; what came before stays imported.
        agreed = false;
        TMessageDialog::ShowError(QString::fromStdString(error.what()));
    }
    // Reached after success and after a reported exception; while the flag is set, clicks on
    // Import and reject do nothing.
    FImporting = false;
    // Drops the folder and the last extension: "/a/trip.one.jpg" becomes "trip.one".
    FNameValue = QFileInfo(FNameValue).completeBaseName();
    switch (TExploreRules::AfterImport(FSwitches.CloseAfterImport, agreed,
                                       Grid().FirstSelected() != nullptr)) {
    case TExploreRules::TAfterImport::ClearSelection:
        Grid().DeselectAllNotify();
        btnImport->setEnabled(false);
        break;
    case TExploreRules::TAfterImport::Close:
        FResultList = Grid().SelectedFileList();
        FChosen = true;
        accept();
        break;
    case TExploreRules::TAfterImport::Stay:
        break;
    }
}

// Only keys the focused child leaves unhandled arrive here, so Ctrl+A in the location box selects
// its text.
void TFExplore::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_A) {
        Grid().SelectAll();
        return;
    }
    if (event->key() == Qt::Key_F5) {
        LoadGrid();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFExplore::reject() {
    // Escape, Cancel and the window's close button end here; during an import they are ignored, as
    // the callback is still running.
    if (FImporting)
        return;
    Loader().Cancel();
    QDialog::reject();
}

bool TFExplore::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cbLocation->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            LocationEntered();
            // Swallowed, or the dialog could take the same Enter as a press of its default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
