/*
 * Shows the pictures of one album folder as a grid of thumbnail cards in a modal window, with
 * buttons to delete, rotate, resize and import them. A click in the grid reaches CardSelected,
 * which sets the buttons and offers the photo to the strip of selected photos below. FStrip holds
 * the strip's photos and their order while FStripCards holds the widgets, matched by index, so a
 * change to FStrip's photos must be followed by the method that brings the widgets back in step.
 * Work that changes the files or the folder ends in reading the folder anew, or in redrawing a
 * single card. OkClick hands the chosen photos to FOnConfirm, and Execute answers whether that
 * closed the window.
 */
#include "TFImageOverview.h"

#include "PhotoListText.h"
#include "TAlbumImportBrowser.h"
#include "TAlbumStore.h"
#include "TFMapOverview.h"
#include "TOverviewRules.h"
#include "TPhotoRewrite.h"
#include "common/CommonForms.h"

#include "codecs/EImageError.h"
#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/TMessageDialog.h"
#include "common/TSettings.h"
#include "composer/TFScaleImage.h"
#include "composer/TRotateDialog.h"
#include "imagecard/TCardFolderLoader.h"
#include "imagecard/TCardGrid.h"
#include "imagecard/TImageCard.h"
#include "imagecard/TImageCardList.h"
#include "imagecard/TThumbnailCache.h"
#include "platform/EIniFileException.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Holds one button and the panel's side margins: 113 + 4 + 4 = 121, which just fits.
constexpr int PanelWidth = 122;
constexpr QSize ButtonSize(113, 25);
constexpr int StripAreaHeight = 135;
// Strip cards are squares of 81 - 10 = 71 pixels placed at y = 5, which leaves 5 pixels free above
// and below them.
constexpr int StripBoxHeight = 81;

QPushButton* PanelButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setFixedSize(ButtonSize);
    FitCaptions({button}, ButtonSize.width() - 12);
    return button;
}

// Adds the "/" only when it is missing, so "/photos/Summer" becomes "/photos/Summer/" and "/"
// stays as it is. An empty folder becomes "/".
QString WithSeparator(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

// The order matters: BuildForm lays the grid out by FCellSize, so the settings are read first, and
// the grid, the menu actions and the buttons exist only after it. Configure comes last because it
// touches nearly all of those widgets.
TFImageOverview::TFImageOverview(QString programFolder, QWidget* parent)
    : QDialog(parent)
    , FProgramFolder(std::move(programFolder)) {
    setObjectName(QStringLiteral("FImageOverview"));
    const TSettings settings(FProgramFolder);
    FCellSize = TSettings::ThumbnailSizeOfCode(settings.ExploreDisplay());
    FShowFileNames = settings.ExploreDisplayName();
    BuildForm();
    FGrid->SetShowTitles(FShowFileNames);
    // Display codes run from 1 to 3 and their actions sit at indexes 0 to 2. setChecked does not
    // emit triggered, so marking the stored choice here does not write the settings again.
    for (int code = 1; code <= 3; ++code)
        FSizeActions[code - 1]->setChecked(TSettings::ThumbnailSizeOfCode(code) == FCellSize);
    FShowNameAction->setChecked(FShowFileNames);
    Configure(TOverviewSwitches{});
}

// Qt deletes child widgets in the base class destructor, when FStrip and the other members are
// already gone. Clearing the grid here lets a card that still reports a selection find them alive.
TFImageOverview::~TFImageOverview() {
    // The cards go before the buttons their selection reaches.
    FGrid->Clear();
}

TImageCardList& TFImageOverview::Grid() const {
    return FGrid->List();
}

TCardFolderLoader& TFImageOverview::Loader() const {
    return FGrid->Loader();
}

void TFImageOverview::BuildForm() {
    setMinimumSize(690, 508);
    resize(790, 560);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    FGrid = new TCardGrid(TOverviewRules::GridLayout(FCellSize), this);
    left->addWidget(FGrid, 1);
    lblAlbum = new QLabel(this);
    QFont comic(QStringLiteral("Comic Sans MS"));
    comic.setBold(true);
    lblAlbum->setFont(comic);
    left->addWidget(lblAlbum);
    top->addLayout(left, 1);

    auto* panel = new QWidget(this);
    panel->setFixedWidth(PanelWidth);
    auto* buttons = new QVBoxLayout(panel);
    buttons->setContentsMargins(4, 0, 4, 0);
    btnHelp = PanelButton(QStringLiteral("Help"), panel);
    btnDisplay = new QToolButton(panel);
    btnDisplay->setText(QStringLiteral("Display"));
    btnDisplay->setFixedSize(ButtonSize);
    btnDisplay->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(btnDisplay);
    const char* sizes[] = {"Small", "Normal", "Large"};
    for (int code = 1; code <= 3; ++code) {
        QAction* action = menu->addAction(QString::fromLatin1(sizes[code - 1]));
        action->setCheckable(true);
        // The code is captured by value because the loop variable is gone by the time the user
        // picks a size.
        connect(action, &QAction::triggered, this, [this, code] { SetDisplayCode(code); });
        FSizeActions << action;
    }
    menu->addSeparator();
    FShowNameAction = menu->addAction(QStringLiteral("Show filename"));
    FShowNameAction->setCheckable(true);
    connect(FShowNameAction, &QAction::triggered, this,
            [this](bool checked) { SetShowFileNames(checked); });
    btnDisplay->setMenu(menu);
    btnPhotoSize = PanelButton(QStringLiteral("Change photosize..."), panel);
    btnRotate = PanelButton(QStringLiteral("Rotate photo"), panel);
    btnDelete = PanelButton(QStringLiteral("Delete selected photo"), panel);
    btnSelectAlbum = PanelButton(QStringLiteral("Select photo album..."), panel);
    btnImport = PanelButton(QStringLiteral("Import photos..."), panel);
    // OK and Cancel get their captions in ApplySwitches, since these depend on the switches.
    btnOK = PanelButton(QString(), panel);
    btnOK->setDefault(true);
    btnCancel = PanelButton(QString(), panel);
    for (QWidget* w : std::initializer_list<QWidget*>{btnHelp, btnDisplay, btnPhotoSize, btnRotate,
                                                      btnDelete, btnSelectAlbum, btnImport})
        buttons->addWidget(w);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    top->addWidget(panel);

    pnlStrip = new QWidget(this);
    pnlStrip->setObjectName(QStringLiteral("pnlStrip"));
    pnlStrip->setFixedHeight(StripAreaHeight);
    pnlStrip->setAutoFillBackground(true);
    QPalette dark = pnlStrip->palette();
    dark.setColor(QPalette::Window, QColor(0x41, 0x6E, 0xAF));
    dark.setColor(QPalette::WindowText, Qt::white);
    pnlStrip->setPalette(dark);
    auto* strip = new QVBoxLayout(pnlStrip);
    strip->setContentsMargins(6, 2, 6, 2);
    strip->setSpacing(2);
    strip->addWidget(new QLabel(QStringLiteral("Selected photos"), pnlStrip));
    auto* row = new QHBoxLayout;
    btnStripLeft = new QToolButton(pnlStrip);
    btnStripLeft->setText(QStringLiteral("<"));
    btnStripLeft->setFixedSize(24, StripBoxHeight - 10);
    btnStripRight = new QToolButton(pnlStrip);
    btnStripRight->setText(QStringLiteral(">"));
    btnStripRight->setFixedSize(24, StripBoxHeight - 10);
    pnlStripBox = new QWidget(pnlStrip);
    pnlStripBox->setFixedHeight(StripBoxHeight);
    // The strip's layout depends on the width of this box, which changes with the window;
    // eventFilter picks up its resizes.
    pnlStripBox->installEventFilter(this);
    row->addWidget(btnStripLeft);
    row->addWidget(pnlStripBox, 1);
    row->addWidget(btnStripRight);
    strip->addLayout(row);
    auto* stripButtons = new QHBoxLayout;
    btnDeselectAll = new QPushButton(QStringLiteral("Deselect all"), pnlStrip);
    btnDeselect = new QPushButton(QStringLiteral("Deselect"), pnlStrip);
    btnBack = new QPushButton(QStringLiteral("<<Back"), pnlStrip);
    btnForward = new QPushButton(QStringLiteral("Forward>>"), pnlStrip);
    // The strip's white caption colour is not for its buttons' texts and arrows.
    btnStripLeft->setPalette(QPalette());
    btnStripRight->setPalette(QPalette());
    for (QPushButton* b : {btnDeselectAll, btnDeselect, btnBack, btnForward}) {
        b->setPalette(QPalette());
        stripButtons->addWidget(b);
    }
    stripButtons->addStretch(1);
    strip->addLayout(stripButtons);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top, 1);
    outer->addWidget(pnlStrip);

    connect(btnOK, &QPushButton::clicked, this, &TFImageOverview::OkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFImageOverview::reject);
    connect(btnDelete, &QPushButton::clicked, this, &TFImageOverview::DeleteSelected);
    connect(btnImport, &QPushButton::clicked, this, &TFImageOverview::ImportPhotos);
    connect(btnSelectAlbum, &QPushButton::clicked, this, &TFImageOverview::SelectAlbum);
    connect(btnRotate, &QPushButton::clicked, this, &TFImageOverview::RotateSelected);
    connect(btnPhotoSize, &QPushButton::clicked, this, &TFImageOverview::ChangePhotoSize);
    // The topic is read at the click, so a later Configure changes what this button opens.
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelp(FSwitches.HelpTopic); });
    connect(btnStripLeft, &QToolButton::clicked, this, [this] {
        FStrip.ScrollLeft();
        LayoutStrip();
    });
    connect(btnStripRight, &QToolButton::clicked, this, [this] {
        FStrip.ScrollRight();
        LayoutStrip();
    });
    // The argument is evaluated first: FStrip has already dropped its photos when
    // DeselectGridCards compares the widgets with it. The same holds for the single "Deselect"
    // below.
    connect(btnDeselectAll, &QPushButton::clicked, this,
            [this] { DeselectGridCards(FStrip.DeselectAll()); });
    connect(btnDeselect, &QPushButton::clicked, this,
            [this] { DeselectGridCards({FStrip.Deselect()}); });
    // Back and Forward change the order of the photos, not just the scroll position, so laying out
    // the widgets is not enough; their file names must be matched again.
    connect(btnBack, &QPushButton::clicked, this, [this] {
        FStrip.Back();
        ReplaceStripCards();
    });
    connect(btnForward, &QPushButton::clicked, this, [this] {
        FStrip.Forward();
        ReplaceStripCards();
    });

    connect(FGrid, &TCardGrid::CardSelected, this, &TFImageOverview::CardSelected);
    // A double click counts as OK only while the strip is off. With the strip on, photos are being
    // gathered there and the window stays open.
    connect(FGrid, &TCardGrid::CardDoubleClicked, this, [this] {
        if (!FSwitches.StripSwitch && btnOK->isVisible())
            OkClick();
    });
}

// Can be called again at any time: every switch is applied from scratch. The buttons that need a
// selection are disabled by it until the next card is selected.
void TFImageOverview::Configure(const TOverviewSwitches& switches) {
    FSwitches = switches;
    ApplySwitches();
}

void TFImageOverview::ApplySwitches() {
    btnOK->setText(FSwitches.OkText.isEmpty() ? QStringLiteral("OK") : FSwitches.OkText);
    btnCancel->setText(FSwitches.CancelText.isEmpty() ? QStringLiteral("Cancel")
                                                      : FSwitches.CancelText);
    // PanelButton fitted these two while they were still empty, so they are fitted again for the
    // real texts.
    FitCaptions({btnOK}, ButtonSize.width() - 12);
    FitCaptions({btnCancel}, ButtonSize.width() - 12);
    btnHelp->setVisible(!FSwitches.HelpTopic.isEmpty());
    btnDelete->setVisible(FSwitches.EditSwitch);
    btnPhotoSize->setVisible(FSwitches.EditSwitch);
    btnRotate->setVisible(FSwitches.EditSwitch);
    // With the edit buttons hidden the panel closes up: "Select photo album..." comes right
    // under "Display", where "Change photosize..." would be.
    btnSelectAlbum->setVisible(FSwitches.AlbumSwitch);
    btnImport->setVisible(FSwitches.ImportButton);
    lblAlbum->setVisible(FSwitches.AlbumSwitch);
    pnlStrip->setVisible(FSwitches.StripSwitch);
    FGrid->SetEveryClickToggles(!FSwitches.SingleSelection);
    SetEditButtons(false);
}

// Sets the four buttons that act on a selection. It is called with false after a reload, because a
// freshly loaded grid has nothing selected.
void TFImageOverview::SetEditButtons(bool enabled) {
    btnOK->setEnabled(enabled);
    btnDelete->setEnabled(enabled);
    btnRotate->setEnabled(enabled);
    btnPhotoSize->setEnabled(enabled);
}

// FChosen and FResultList are reset first so that a second run cannot report the result of an
// earlier one. RunModal returns when the window closes, and only OkClick sets FChosen, so Cancel
// and Esc answer false.
bool TFImageOverview::Execute(const QString& startFolder) {
    FCurrentFolder = WithSeparator(QDir::cleanPath(startFolder));
    FChosen = false;
    FResultList.clear();
    // The index names an album by its folder's own name.
    FAlbumName = TAlbumStore(FProgramFolder)
                     .AlbumNameOfFolder(QFileInfo(QDir::cleanPath(FCurrentFolder)).fileName());
    UpdateTexts();
    LoadGrid();
    RunModal(*this);
    return FChosen;
}

void TFImageOverview::UpdateTexts() {
    setWindowTitle(TOverviewRules::Caption(FSwitches.Caption, FAlbumName));
    lblAlbum->setText(TOverviewRules::AlbumLabel(FAlbumName));
}

// Reads the folder from disk each time, hidden files included, and passes on full paths in the
// order the file system gives them. A folder that does not exist yields no names, so the grid is
// loaded with an empty list.
void TFImageOverview::LoadGrid() {
    QStringList files;
    QDir folder(FCurrentFolder);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted))
        if (TOverviewRules::IsListedPicture(name))
            files << folder.filePath(name);
    FGrid->Load(files);
}

void TFImageOverview::LayoutGrid() {
    FGrid->LayoutCards();
}

// The buttons depend both on whether the card just touched has a readable picture and on how many
// cards are selected in all; TOverviewRules decides from these two values.
void TFImageOverview::CardSelected(TClientImageCard* card) {
    const bool okWas = btnOK->isEnabled();
    const TOverviewRules::TButtons b =
        TOverviewRules::AfterSelection(!card->ErrorState(), Grid().SelectedCount());
    btnDelete->setEnabled(b.Delete);
    btnOK->setEnabled(b.Ok);
    btnRotate->setEnabled(b.Rotate);
    btnPhotoSize->setEnabled(b.Resize);
    // The focus moves only when OK goes from disabled to enabled. Moving it at every selection
    // would take the keyboard away from the grid while the user goes on selecting.
    if (!okWas && b.Ok && btnOK->isVisible())
        btnOK->setFocus();
    AddToStrip(card->Filename());
}

// FStrip decides whether the photo is taken up; a widget is made only if it was, which keeps
// FStripCards as long as the list of photos in FStrip.
void TFImageOverview::AddToStrip(const QString& photo) {
    if (!FStrip.Add(photo, FSwitches.StripSwitch))
        return;
    auto* card = new TImageCard(pnlStripBox);
    card->SetShowTitle(false);
    card->SetBorderSize(1);
    card->SetMouseOverColor(Qt::black);
    card->SetThumbnailClient(Loader().Client());
    card->SetThumbnailBox(StripBoxHeight - 10);
    card->resize(StripBoxHeight - 10, StripBoxHeight - 10);
    connect(card, &TClientImageCard::Clicked, this, [this, card] { StripCardClicked(card); });
    FStripCards << card;
    // The layout goes by index and does not look at file names, so the card can be placed before
    // it has one. The file name is set once the thumbnail client and box are in place.
    LayoutStrip();
    card->SetFilename(photo);
}

// FStrip must learn the width first, since the positions it gives are for that width. A negative
// position means that the card is scrolled out of view: it is hidden but stays in the list, so the
// indexes still match.
void TFImageOverview::LayoutStrip() {
    FStrip.Layout(pnlStripBox->width());
    for (int k = 0; k < FStripCards.size(); ++k) {
        const int x = FStrip.CardLeft(k);
        FStripCards[k]->setVisible(x >= 0);
        if (x >= 0)
            FStripCards[k]->move(x, 5);
        FStripCards[k]->SetSelected(k == FStrip.Selected());
    }
    UpdateStripButtons();
}

void TFImageOverview::UpdateStripButtons() {
    btnStripLeft->setEnabled(FStrip.LeftArrow());
    btnStripRight->setEnabled(FStrip.RightArrow());
    btnDeselectAll->setEnabled(FStrip.CanDeselectAll());
    btnDeselect->setEnabled(FStrip.CanDeselect());
    btnBack->setEnabled(FStrip.CanBack());
    btnForward->setEnabled(FStrip.CanForward());
}

// The widget's place in FStripCards is also the photo's index in FStrip. Toggling changes only the
// mark, so a new layout is enough to show it.
void TFImageOverview::StripCardClicked(QWidget* card) {
    FStrip.Toggle(static_cast<int>(FStripCards.indexOf(card)));
    LayoutStrip();
}

void TFImageOverview::ReplaceStripCards() {
    // The strip's order changed: the widgets follow the model's photos.
    for (int k = 0; k < FStripCards.size(); ++k)
        if (FStripCards[k]->Filename() != FStrip.Photos().value(k))
            FStripCards[k]->SetFilename(FStrip.Photos().value(k));
    LayoutStrip();
}

void TFImageOverview::DeselectGridCards(const QStringList& photos) {
    // Drop the widgets of photos no longer in the strip, keeping the others' order.
    QList<TImageCard*> kept;
    // Each match is taken out of this copy, so a photo name accounts for no more widgets than it
    // has entries in the strip. With cards a, b, c and a strip of a, c, the cards a and c are kept
    // and b goes.
    QStringList remaining = FStrip.Photos();
    for (TImageCard* card : FStripCards) {
        const qsizetype at = remaining.indexOf(card->Filename());
        if (at >= 0) {
            remaining.removeAt(at);
            kept << card;
        } else {
            // deleteLater waits for the event loop, as the call may come from a signal still being
            // handled; hiding the card takes it off the strip at once.
            card->deleteLater();
            card->hide();
        }
    }
    FStripCards = kept;
    // The strip outlives a change of album, so a photo may have no card in the grid shown now.
    // Such a photo is simply not found here and only leaves the strip.
    for (int i = 0; i < Grid().Count(); ++i) {
        TSelectableCard* card = Grid().Card(i);
        if (card->Selected() && photos.contains(card->Filename()))
            card->SetSelected(false);
    }
    ReplaceStripCards();
}

// Without a hook the answer counts as agreed. The hook gets the strip's photos when the strip is
// on and the grid's selection otherwise, but closing the window needs a selected card in the grid
// in both cases, and FResultList is taken from the grid.
void TFImageOverview::OkClick() {
    bool agreed = true;
    if (FOnConfirm)
        agreed = FOnConfirm(FNameValue,
                            FSwitches.StripSwitch ? FStrip.ListText() : Grid().SelectedFileList());
    // Keeps the name without its folder and last extension: "pics/day.one.jpg" becomes "day.one".
    FNameValue = QFileInfo(FNameValue).completeBaseName();
    // From here on the strip counts as handed over, so reject does not ask about it unless it
    // changes again.
    FStrip.ClearChanged();
    if (FSwitches.CloseOnOk && agreed && Grid().FirstSelected()) {
        FResultList = Grid().SelectedFileList();
        FChosen = true;
        accept();
    }
}

void TFImageOverview::DeleteSelected() {
    // The Delete key also leads here, so there may be nothing selected; the question is then not
    // asked.
    if (!Grid().FirstSelected())
        return;
    if (!TMessageDialog::AskYesNo(
            QStringLiteral(" Would you like to delete the selected photo(s)?"),
            TMessageDialog::mkAttention))
        return;
    for (int i = 0; i < Grid().Count(); ++i)
        if (Grid().Card(i)->Selected())
            QFile::remove(Grid().Card(i)->Filename());
    // The loop above leaves the cards in place, which keeps its indexes steady. Reading the folder
    // afterwards makes the grid show what is really left on disk.
    LoadGrid();
    SetEditButtons(false);
}

QStringList TFImageOverview::SelectedFiles() const {
    return SplitPhotoList(Grid().SelectedFileList());
}

// Only the folder and the grid change with the album; the strip is left alone, so photos from
// several albums can be gathered in it.
void TFImageOverview::SelectAlbum() {
    TFMapOverview chooser(FProgramFolder, this);
    chooser.setWindowTitle(QStringLiteral("Select photo album"));
    chooser.ShowManagementButtons(FSwitches.ChooserManagement);
    if (chooser.Execute(LastFolderName(FCurrentFolder))) {
        FCurrentFolder = chooser.SelectedAlbumFolderPath();
        FAlbumName = chooser.ChosenAlbumName();
        // The new album is already in use at this point. If it cannot be stored as the current
        // one, the user is told and the window still goes on with it.
        try {
            TSettings(FProgramFolder).SetAlbum(FCurrentFolder);
        } catch (const EIniFileException& error) {
            TMessageDialog::ShowError(error.Message());
        }
    } else {
        // The chooser may have renamed or deleted the album shown.
        FAlbumName = TAlbumStore(FProgramFolder).AlbumNameOfFolder(LastFolderName(FCurrentFolder));
    }
    UpdateTexts();
    LoadGrid();
    SetEditButtons(false);
}

namespace {

// A photo rewritten within the second its thumbnail was cached in would still match the
// entry's time: the entries of rewritten photos go.
void ForgetThumbnails(const QStringList& photos) {
    // There may be no thumbnail cache at all, and then there is nothing to forget.
    const auto cache = TClientImageCard::SharedThumbnailQueue().Cache();
    if (!cache)
        return;
    // Cache entries are found by the URI of the absolute path, so a relative name is made absolute
    // first. Removing an entry that does not exist does no harm.
    for (const QString& photo : photos)
        QFile::remove(
            cache->EntryPath(TThumbnailCache::FileUri(QFileInfo(photo).absoluteFilePath())));
}

// Runs change on every photo; the failures are named together afterwards, the photo of each
// left as it was.
template <class TChange> void RewriteEach(const QStringList& photos, TChange change) {
    QStringList failures;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    for (const QString& photo : photos) {
        // The exception is caught inside the loop, so one bad picture does not keep the rest from
        // being changed.
        try {
            change(photo);
        } catch (const EImageError& error) {
            failures << error.Message();
        }
    }
    // The photos that failed lose their entries too; that costs no more than making their
    // thumbnails again.
    ForgetThumbnails(photos);
    // The normal cursor is back before the message box opens, so the user does not answer it with
    // a busy cursor.
    QApplication::restoreOverrideCursor();
    if (!failures.isEmpty())
        TMessageDialog::ShowError(failures.join(QLatin1Char('\n')));
}

} // namespace

void TFImageOverview::RotateSelected() {
    // The names are copied out before anything else, because LoadGrid at the end replaces the
    // cards they come from.
    const QStringList photos = SelectedFiles();
    if (photos.isEmpty())
        return;
    TRotateDialog dialog(this);
    if (!dialog.Execute())
        return;
    const int code = dialog.ResultCode();
    RewriteEach(photos, [code](const QString& photo) { TPhotoRewrite::Rotate(photo, code); });
    SetEditButtons(false);
    LoadGrid();
}

void TFImageOverview::ChangePhotoSize() {
    const QStringList photos = SelectedFiles();
    if (photos.isEmpty())
        return;
    TFScaleImage dialog(this);
    if (!dialog.Execute(Grid().SelectedFileList()))
        return;
    // Has to come before either way of redrawing below, or the old thumbnail could be found in the
    // cache and shown again.
    ForgetThumbnails(photos);
    // One photo still under its name: only its card is drawn again, and like a reloaded
    // grid it is no longer selected.
    TClientImageCard* card = nullptr;
    // The size test in the loop condition skips the search when several photos were changed. card
    // then stays null and the whole grid is loaded, as it is when the single photo is no longer
    // found under its old name.
    for (int i = 0; i < Grid().Count() && photos.size() == 1; ++i)
        if (Grid().Card(i)->Selected())
            card = Grid().Get(i);
    if (card && QFileInfo::exists(card->Filename())) {
        Grid().DeselectAll();
        // The card still holds the picture from before the change, so that is let go before the
        // new one is fetched.
        card->ReleasePicture();
        card->RefillPicture(true);
    } else {
        LoadGrid();
    }
    SetEditButtons(false);
}

void TFImageOverview::ImportPhotos() {
    TAlbumImportBrowser::Run(FProgramFolder, FCurrentFolder, FAlbumName, this);
    // The grid is loaded again however the browser was closed, so photos copied into this folder
    // show up without asking how the import ended.
    LoadGrid();
}

void TFImageOverview::SetDisplayCode(int code) {
    FCellSize = TSettings::ThumbnailSizeOfCode(code);
    // Clicking a checkable action flips its own mark, even when it was the current size. Setting
    // all three marks again leaves exactly the chosen one checked.
    for (int c = 1; c <= 3; ++c)
        FSizeActions[c - 1]->setChecked(c == code);
    TSettings(FProgramFolder).SetExploreDisplay(code);
    FGrid->SetGridLayout(TOverviewRules::GridLayout(FCellSize));
}

void TFImageOverview::SetShowFileNames(bool show) {
    FShowFileNames = show;
    // Keeps the menu in step when the call does not come from the menu. setChecked does not emit
    // triggered, so this does not call the method again.
    FShowNameAction->setChecked(show);
    FGrid->SetShowTitles(show);
    TSettings(FProgramFolder).SetExploreDisplayName(show);
}

// Keys not handled here go on to QDialog, which gives Enter to the default button and turns Esc
// into reject.
void TFImageOverview::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_A) {
        Grid().SelectAll();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Delete:
        DeleteSelected();
        return;
    case Qt::Key_Insert:
        ImportPhotos();
        return;
    case Qt::Key_F5:
        LoadGrid();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TFImageOverview::keyReleaseEvent(QKeyEvent* event) {
    QDialog::keyReleaseEvent(event);
}

// Cancel, Esc and the window's close button all end up here. The question is asked only if there
// is a text for it, the strip is on and has changed, and there is a hook to take the photos. Yes
// hands over the strip and closes, No closes without doing so, and any other answer keeps the
// window open.
void TFImageOverview::reject() {
    if (!FSwitches.CloseQuestion.isEmpty() && FSwitches.StripSwitch && FStrip.Changed() &&
        FOnConfirm) {
        const int answer = TMessageDialog::AskYesNoCancel(FSwitches.CloseQuestion);
        if (answer == TMessageDialog::mrYes) {
            FOnConfirm(FNameValue, FStrip.ListText());
        } else if (answer != TMessageDialog::mrNo) {
            return;
        }
    }
    // Stops the loading of thumbnails before the window closes; it comes after the question, so a
    // user who stays keeps the loading going.
    Loader().Cancel();
    QDialog::reject();
}

// The box already has its new width when the resize event arrives, so LayoutStrip can read it
// directly. The event is passed on, not swallowed.
bool TFImageOverview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == pnlStripBox)
        LayoutStrip();
    return QDialog::eventFilter(watched, event);
}
