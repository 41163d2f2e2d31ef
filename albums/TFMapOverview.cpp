/*
 * Shows the albums as cards in a scroll area and turns buttons, keys and mouse signals into album
 * actions. ListAlbums merges the store's records into the cards already there and never removes
 * one, so a deletion goes through Rebuild, which drops all cards first. SelectCard is where
 * FSelected takes a card; opening, importing, renaming and deleting then work from that pointer.
 * In the chooser, OpenClick records the choice that Execute returns once the modal run ends.
 */
#include "TFMapOverview.h"

#include "TAlbumCard.h"
#include "TAlbumGrid.h"
#include "TAlbumImportBrowser.h"
#include "TAlbumStore.h"
#include "TBookPictures.h"
#include "TDialogAlbumPrompts.h"
#include "TFImageOverview.h"
#include "TOverviewCaller.h"
#include "common/CommonForms.h"
#include "common/ModalRunner.h"
#include "common/PathRoutines.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// FBooks is built from the member FProgramFolder, not the parameter, which has been moved from by
// then; this relies on FProgramFolder being declared before FBooks. The one set of pictures is
// shared by all cards.
TFMapOverview::TFMapOverview(QString programFolder, QWidget* parent)
    : QDialog(parent)
    , FProgramFolder(std::move(programFolder))
    , FBooks(
          std::make_shared<const TBookPictures>(TBookPictures::FromProgramFolder(FProgramFolder))) {
    setObjectName(QStringLiteral("FMapOverview"));
    setWindowTitle(QStringLiteral("Zeduda Kwinto"));
    // The form must exist before a resize event arrives, because LayoutGrid uses FScroll and
    // FGridPanel unchecked.
    BuildForm();
    resize(640, 480);
}

void TFMapOverview::BuildForm() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("sbAlbums"));
    // LayoutGrid sizes the panel itself; a resizable widget would have its size overruled by the
    // scroll area.
    FScroll->setWidgetResizable(false);
    FScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScroll->verticalScrollBar()->setSingleStep(TAlbumGrid::ScrollStep);
    FScroll->setBackgroundRole(QPalette::Base);
    // A chooser lists its albums before it is shown: the columns follow the viewport's
    // real width once it has one.
    FScroll->viewport()->installEventFilter(this);
    FGridPanel = new QWidget(FScroll);
    FScroll->setWidget(FGridPanel);
    layout->addWidget(FScroll, 1);

    FButtonPanel = new QWidget(this);
    FButtonPanel->setFixedWidth(109);
    auto* buttons = new QVBoxLayout(FButtonPanel);
    buttons->setContentsMargins(4, 4, 4, 4);
    const auto add = [this, buttons](const QString& text) {
        auto* button = new QPushButton(text, FButtonPanel);
        button->setFixedSize(100, 25);
        // With auto-default on, a focused button would take Enter as a click; without it the key
        // reaches keyPressEvent.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    btnHelp = add(QStringLiteral("Help"));
    btnImport = add(QStringLiteral("Import photos..."));
    btnNew = add(QStringLiteral("New album..."));
    btnRename = add(QStringLiteral("Rename album..."));
    btnDelete = add(QStringLiteral("Delete album..."));
    buttons->addStretch(1);
    btnOpen = add(QStringLiteral("Open"));
    btnCancel = add(QStringLiteral("Cancel"));
    FitCaptions({btnHelp, btnImport, btnNew, btnRename, btnDelete, btnOpen, btnCancel}, 100 - 12);
    layout->addWidget(FButtonPanel);

    connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelp(QStringLiteral("08")); });
    connect(btnImport, &QPushButton::clicked, this, &TFMapOverview::ImportIntoAlbum);
    connect(btnNew, &QPushButton::clicked, this, &TFMapOverview::NewAlbum);
    connect(btnRename, &QPushButton::clicked, this, &TFMapOverview::RenameAlbum);
    connect(btnDelete, &QPushButton::clicked, this, &TFMapOverview::DeleteAlbum);
    connect(btnOpen, &QPushButton::clicked, this, &TFMapOverview::OpenClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    UpdateButtons();
}

// Call it before Execute, which reads the flag to decide whether to run modally. Passing false
// changes only the flag; the window flags and the panel stay as they are.
void TFMapOverview::SetManagementTab(bool tab) {
    FManagementTab = tab;
    if (tab) {
        setWindowFlags(Qt::Widget);
        FButtonPanel->hide();
    }
}

void TFMapOverview::ShowManagementButtons(bool show) {
    btnRename->setVisible(show);
    btnDelete->setVisible(show);
    btnImport->setVisible(show);
}

bool TFMapOverview::Execute(const QString& preselectedFolder) {
    FPreselected = preselectedFolder;
    // Cleared on each run, so leaving by Cancel cannot return the choice of an earlier run.
    FChosen = false;
    ListAlbums();
    if (FManagementTab)
        return false;
    RunModal(*this);
    return FChosen;
}

void TFMapOverview::Refresh() {
    ListAlbums();
}

// Records are matched to cards by folder, so a known album keeps its card, and with it the
// selection, and only gets its title renewed. With cards A and B and a store of A, B and C, only C
// is created. New cards go to the end of FCards, whatever their place in the store's list.
void TFMapOverview::ListAlbums() {
    const TAlbumStore store(FProgramFolder);
    for (const TAlbumRecord& record : store.ListAlbums()) {
        TAlbumCard* existing = nullptr;
        for (TAlbumCard* card : FCards)
            if (card->Directory() == record.Folder)
                existing = card;
        if (existing) {
            existing->SetTitle(record.Name);
            continue;
        }
        auto* card = new TAlbumCard(record.Name, record.Folder, store.AlbumFolder(record.Folder),
                                    FGridPanel);
        card->SetBookPictures(FBooks);
        connect(card, &TAlbumCard::Pressed, this, &TFMapOverview::SelectCard);
        connect(card, &TAlbumCard::DoubleClicked, this, &TFMapOverview::CardDoubleClicked);
        // Children added to a window that is already visible stay hidden until shown.
        card->show();
        FCards << card;
        // Only a card created in this pass can be preselected, so a later Refresh does not pull
        // the selection back to it.
        if (!FPreselected.isEmpty() && record.Folder == FPreselected)
            SelectCard(card);
    }
    LayoutGrid();
    emit AlbumsChanged();
}

// FSelected is cleared before the cards are deleted, so it never points to a dead card. Clearing
// FPreselected leaves the new list without a selection, and UpdateButtons then disables the
// buttons that need one.
void TFMapOverview::Rebuild() {
    FSelected = nullptr;
    qDeleteAll(FCards);
    FCards.clear();
    FPreselected.clear();
    ListAlbums();
    UpdateButtons();
}

void TFMapOverview::LayoutGrid() {
    const int width = FScroll->viewport()->width();
    const int rows = TAlbumGrid::Rows(static_cast<int>(FCards.size()), width);
    // The panel scrolls as a whole, so positions are laid out unscrolled.
    FGridPanel->resize(width, TAlbumGrid::Margin + rows * TAlbumGrid::Pitch);
    for (int i = 0; i < FCards.size(); ++i)
        FCards[i]->move(TAlbumGrid::CardPosition(i, width));
}

void TFMapOverview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayoutGrid();
}

// The viewport can change width while the dialog does not, for instance when the vertical scroll
// bar appears. The event is only observed and still goes on to its receiver.
bool TFMapOverview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FScroll->viewport() && event->type() == QEvent::Resize)
        LayoutGrid();
    return QDialog::eventFilter(watched, event);
}

void TFMapOverview::SelectCard(TAlbumCard* card) {
    // A card that is already open is left alone, so clicking it again does not emit AlbumsChanged.
    if (!card || card->IsOpen())
        return;
    for (TAlbumCard* other : FCards)
        if (other != card)
            other->SetOpen(false);
    card->SetOpen(true);
    // Set before UpdateButtons and the signal, since the buttons depend on it and listeners may
    // ask for SelectedCard.
    FSelected = card;
    FChosenName = card->Title();
    FScroll->ensureWidgetVisible(card, 0, TAlbumGrid::Margin);
    UpdateButtons();
    emit AlbumsChanged();
}

// Indexes out of range are ignored, which lets the key handler pass -1 or the card count without
// checking.
void TFMapOverview::SelectIndex(int index) {
    if (index >= 0 && index < FCards.size())
        SelectCard(FCards[index]);
}

void TFMapOverview::UpdateButtons() {
    const bool selected = FSelected != nullptr;
    for (QPushButton* button : {btnOpen, btnRename, btnDelete, btnImport})
        button->setEnabled(selected);
}

QString TFMapOverview::SelectedAlbumFolderPath() const {
    if (!FSelected)
        return QString();
    return TAlbumStore(FProgramFolder).AlbumFolder(FSelected->Directory());
}

void TFMapOverview::NewAlbum() {
    TDialogAlbumPrompts prompts(this);
    if (TAlbumFlows(TAlbumStore(FProgramFolder), prompts).NewAlbum())
        Refresh();
}

// F2 gets here even with nothing selected, when the button is disabled; the flow is then given an
// empty name.
void TFMapOverview::RenameAlbum() {
    TDialogAlbumPrompts prompts(this);
    const QString selected = FSelected ? FSelected->Title() : QString();
    if (const auto name = TAlbumFlows(TAlbumStore(FProgramFolder), prompts).RenameAlbum(selected)) {
        FChosenName = *name;
        Refresh();
    }
}

void TFMapOverview::DeleteAlbum() {
    TDialogAlbumPrompts prompts(this);
    const QString selected = FSelected ? FSelected->Title() : QString();
    // Refresh would leave the deleted album's card standing, because ListAlbums only adds and
    // retitles.
    if (TAlbumFlows(TAlbumStore(FProgramFolder), prompts).DeleteAlbum(selected))
        Rebuild();
}

void TFMapOverview::OpenAlbum() {
    if (!FSelected)
        return;
    TFImageOverview photos(FProgramFolder, this);
    photos.Configure(OverviewSwitchesFor(TOverviewCaller::OpenAlbum));
    // OK in the photo window calls this hook, which passes the photo list on and lets the window
    // close. The work is done here, so the result of Execute is not needed.
    photos.SetOnConfirm([this](QString&, const QString& list) {
        if (FOnOpenAlbumPhotos)
            FOnOpenAlbumPhotos(list);
        return true;
    });
    photos.Execute(SelectedAlbumFolderPath());
}

void TFMapOverview::ImportIntoAlbum() {
    if (!FSelected)
        return;
    // The callback lists the albums while the browser is still open. It uses Refresh and not
    // Rebuild, so the selected card survives.
    TAlbumImportBrowser::Run(FProgramFolder, SelectedAlbumFolderPath(), FSelected->Title(), this,
                             [this] { Refresh(); });
    Refresh();
}

void TFMapOverview::OpenClick() {
    if (!FSelected)
        return;
    // The title is read again because the album may have been renamed since it was selected.
    FChosenName = FSelected->Title();
    FChosen = true;
    accept();
}

void TFMapOverview::CardDoubleClicked() {
    if (FManagementTab)
        OpenAlbum();
    else
        OpenClick();
}

void TFMapOverview::keyPressEvent(QKeyEvent* event) {
    // This is -1 when nothing is selected. Right then selects card 0, and Left is sent to 0
    // explicitly. At the ends the selection stays: Left on card 0 asks for -1, and Right on the
    // last of 5 cards asks for 5.
    const int current = static_cast<int>(FCards.indexOf(FSelected));
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OpenAlbum();
        break;
    case Qt::Key_Escape:
        // In a tab, reject would hide the whole album page, so Escape is swallowed there.
        if (!FManagementTab)
            reject();
        break;
    case Qt::Key_End:
        SelectIndex(static_cast<int>(FCards.size()) - 1);
        break;
    case Qt::Key_Home:
        SelectIndex(0);
        break;
    case Qt::Key_Left:
        SelectIndex(current < 0 ? 0 : current - 1);
        break;
    case Qt::Key_Right:
        SelectIndex(current + 1);
        break;
    case Qt::Key_Insert:
        NewAlbum();
        break;
    case Qt::Key_Delete:
        DeleteAlbum();
        break;
    case Qt::Key_F2:
        RenameAlbum();
        break;
    default:
        // The base class decides whether the event is accepted; returning here keeps the accept
        // below from overriding that.
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}
