/*
 * Shows the photos of one album folder, a column of thumbnails beside one large picture. Open
 * lists the files and starts the loader, whose cards come back one at a time through
 * PlaceThumbnail or, for unreadable files, AddErrorThumbnail. FFiles gives each photo its number
 * and FIndexOfFile leads from a card's path back to that number, so cards may arrive in any order.
 * Paging buttons, drop-down and thumbnail clicks all end in ShowPhoto, which moves FCurrent and
 * brings the other controls into line.
 */
#include "TFAlbumPreview.h"

#include "PreviewTopBar.h"
#include "TAlbumStore.h"
#include "TPreviewArea.h"
#include "common/CommonForms.h"
#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/TFolderListing.h"
#include "common/TMessageDialog.h"
#include "imagecard/TCardFolderLoader.h"
#include "imagecard/TImageCard.h"
#include "imagecard/TImageCardList.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// 99 + 5 = 104 pixels from the top of one thumbnail to the next.
constexpr int ThumbnailPitch = TFAlbumPreview::ThumbnailSize + TFAlbumPreview::ThumbnailGap;
}

TFAlbumPreview::TFAlbumPreview(QString programFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)
    , FProgramFolder(std::move(programFolder))
    , FGrid(std::make_unique<TImageCardList>()) {
    setObjectName(QStringLiteral("FAlbumPreview"));
    FGrid->SetShowProgress(false);
    // The loader gets a reference to the list in FGrid, so the list has to exist first.
    FLoader = new TCardFolderLoader(*FGrid, TClientImageCard::SharedThumbnailQueue(), this);
    FLoader->SetBox(ThumbnailSize);
    BuildForm();
    resize(900, 640);
}

TFAlbumPreview::~TFAlbumPreview() {
    // The loader is a child object and is destroyed after FGrid, whose list it refers to; it is
    // stopped while the list still exists.
    FLoader->Cancel();
    FGrid->FreeAll();
}

void TFAlbumPreview::BuildForm() {
    QVBoxLayout* layout = nullptr;
    QHBoxLayout* buttons = AddPreviewTopBar(this, layout);
    QWidget* bar = buttons->parentWidget();
    const auto add = [bar](const QString& name, const QString& text, const QString& hint) {
        auto* button = new QPushButton(text, bar);
        button->setObjectName(name);
        button->setToolTip(hint);
        // In a dialog a push button is auto-default unless told otherwise, and Enter could press
        // it.
        button->setAutoDefault(false);
        return button;
    };
    btnBack = add(QStringLiteral("btnBack"), QStringLiteral("<< Back"), QString());
    btnFirst = add(QStringLiteral("btnFirst"), QStringLiteral("<<"), QStringLiteral("First"));
    btnPrevious =
        add(QStringLiteral("btnPrevious"), QStringLiteral("<"), QStringLiteral("Previous"));
    btnNext = add(QStringLiteral("btnNext"), QStringLiteral(">"), QStringLiteral("Next"));
    btnLast = add(QStringLiteral("btnLast"), QStringLiteral(">>"), QStringLiteral("Last"));
    lblPhoto = new QLabel(QStringLiteral("Photo"), bar);
    cbPhotos = new QComboBox(bar);
    cbPhotos->setObjectName(QStringLiteral("cbPhotos"));
    cbPhotos->setMinimumContentsLength(24);
    cbPhotos->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lblPhoto->setBuddy(cbPhotos);
    btnFit = add(QStringLiteral("btnFit"), QStringLiteral("Original size"), QString());
    btnHelp = add(QStringLiteral("btnHelp"), QStringLiteral("Help"), QString());
    buttons->addWidget(btnBack);
    buttons->addSpacing(10);
    for (QPushButton* paging : {btnFirst, btnPrevious, btnNext, btnLast}) {
        paging->setFixedWidth(36);
        buttons->addWidget(paging);
    }
    buttons->addSpacing(10);
    buttons->addWidget(lblPhoto);
    buttons->addWidget(cbPhotos);
    buttons->addWidget(btnFit);
    buttons->addStretch(1);
    buttons->addWidget(btnHelp);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    FColumn = new QScrollArea(this);
    FColumn->setObjectName(QStringLiteral("sbThumbnails"));
    FColumn->setFixedWidth(ColumnWidth);
    FColumn->setWidgetResizable(false);
    FColumn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FColumn->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FColumn->verticalScrollBar()->setSingleStep(ThumbnailPitch);
    FColumnPanel = new QWidget(FColumn);
    FColumnPanel->resize(ThumbnailSize + 2 * ThumbnailGap, ThumbnailGap);
    FColumn->setWidget(FColumnPanel);
    body->addWidget(FColumn);
    FArea = new TPreviewArea(TPreviewLayout::TKind::Album, this);
    FArea->SetFit(true);
    body->addWidget(FArea, 1);
    layout->addLayout(body, 1);

    FLoader->SetCardFactory([this](const QString&) { return new TImageCard(FColumnPanel); });
    connect(FLoader, &TCardFolderLoader::CardReady, this, &TFAlbumPreview::PlaceThumbnail);
    connect(FLoader, &TCardFolderLoader::FileDropped, this, &TFAlbumPreview::AddErrorThumbnail);
    FGrid->SetOnSelectCard([this](TClientImageCard* card) {
        // ShowPhoto does nothing for the photo already shown, so the mark is set again separately:
        // a click on the current thumbnail keeps it selected.
        ShowPhoto(FIndexOfFile.value(card->Filename(), -1));
        SelectThumbnail();
    });

    connect(btnBack, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFirst, &QPushButton::clicked, this, [this] { ShowPhoto(0); });
    connect(btnPrevious, &QPushButton::clicked, this, [this] { ShowPhoto(FCurrent - 1); });
    connect(btnNext, &QPushButton::clicked, this, [this] { ShowPhoto(FCurrent + 1); });
    // In an empty album this asks for -1, which ShowPhoto ignores.
    connect(btnLast, &QPushButton::clicked, this, [this] { ShowPhoto(Count() - 1); });
    // activated reports only the user's choice, so setCurrentIndex in ShowPhoto does not come back
    // here.
    connect(cbPhotos, &QComboBox::activated, this, &TFAlbumPreview::ShowPhoto);
    connect(btnFit, &QPushButton::clicked, this, [this] { SetFit(!Fit()); });
    connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelp(QStringLiteral("06")); });
    connect(FArea, &TPreviewArea::LoadFailed, this,
            [](const QString& message) { TMessageDialog::ShowError(message); });
    connect(FArea, &TPreviewArea::BusyChanged, this,
            [this](bool busy) { busy ? setCursor(Qt::BusyCursor) : unsetCursor(); });
    NormaliseFormFonts(this);
    UpdateButtons();
}

void TFAlbumPreview::Open(const QString& albumFolder) {
    FFolder = albumFolder.endsWith(u'/') ? albumFolder : albumFolder + u'/';
    setWindowTitle(QStringLiteral("View album - ") +
                   TAlbumStore(FProgramFolder).AlbumNameOfFolder(LastFolderName(FFolder)));
    ListPhotos();
    // A reused dialog may have been left at original size.
    SetFit(true);
    ShowPhoto(0);
    // ShowPhoto(0) returns early in an empty album, and the buttons would keep the state of the
    // album before.
    UpdateButtons();
}

void TFAlbumPreview::Execute(const QString& albumFolder) {
    Open(albumFolder);
    setWindowState(windowState() | Qt::WindowMaximized);
    RunModal(*this);
}

void TFAlbumPreview::ListPhotos() {
    // The old load is stopped before its cards are freed, and everything that goes by photo number
    // is emptied together.
    FLoader->Cancel();
    FGrid->FreeAll();
    FArea->Clear();
    // With -1 no photo counts as shown, so ShowPhoto(0) takes effect for the new album too.
    FCurrent = -1;
    FFiles.clear();
    FIndexOfFile.clear();
    cbPhotos->clear();
    const QDir folder(FFolder);
    for (const QString& name : TFolderListing::Files(FFolder, QStringLiteral("*.jpg"))) {
        FIndexOfFile.insert(folder.filePath(name), static_cast<int>(FFiles.size()));
        FFiles << folder.filePath(name);
        cbPhotos->addItem(name);
    }
    // The panel gets its full height at once, before the cards exist, so the scroll bar fits from
    // the start: 10 photos give 5 + 10 * 104 = 1045 pixels.
    FColumnPanel->resize(ThumbnailSize + 2 * ThumbnailGap,
                         ThumbnailGap + static_cast<int>(FFiles.size()) * ThumbnailPitch);
    // The cards in view first; before the window is shown, as many as a screen holds.
    int columnHeight = FColumn->viewport()->height();
    if (!isVisible())
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            columnHeight = screen->availableGeometry().height();
    // One more for the card cut off at the bottom: 1000 / 104 + 1 = 10.
    const int inView = columnHeight / ThumbnailPitch + 1;
    // Started last, because PlaceThumbnail looks up each card in FIndexOfFile.
    FLoader->Load(FFiles, inView);
}

void TFAlbumPreview::PlaceThumbnail(TClientImageCard* card) {
    const int index = FIndexOfFile.value(card->Filename(), -1);
    card->SetThumbnailClient(FLoader->Client());
    card->SetShowHint(true);
    if (auto* imageCard = qobject_cast<TImageCard*>(card))
        imageCard->SetShowTitle(false);
    // The place follows from the photo's number and not from the order of arrival: number 3 goes
    // to 5 + 3 * 104 = 317.
    card->setGeometry(ThumbnailGap, ThumbnailGap + index * ThumbnailPitch, ThumbnailSize,
                      ThumbnailSize);
    card->show();
    // The current photo can be shown before its thumbnail exists, so the selection is made up for
    // here.
    if (index == FCurrent)
        SelectThumbnail();
}

void TFAlbumPreview::AddErrorThumbnail(const QString& file, const QString& reason) {
    // The column keeps one card per listed photo, so a photo that cannot be read shows as
    // such in its place.
    auto* card = new TImageCard(FColumnPanel);
    card->SetHighQuality(false);
    TThumbnailResult failed;
    failed.Path = file;
    // The loader's reason is compared as exact text; other wording counts as Failed.
    failed.Status = reason == QLatin1String("too large") ? TThumbnailResult::TStatus::TooLarge
                                                         : TThumbnailResult::TStatus::Failed;
    failed.Message = reason;
    // The result carries the path, and PlaceThumbnail needs the card's Filename() to find its row,
    // so this comes first.
    card->ApplyThumbnail(failed);
    // In the list before it is placed, because SelectThumbnail searches the list for the current
    // card.
    FGrid->Add(card);
    PlaceThumbnail(card);
}

TClientImageCard* TFAlbumPreview::Thumbnail(int n) const {
    if (n < 0 || n >= Count())
        return nullptr;
    // The list is searched by path, since a card's position in it need not be the photo's number.
    for (int i = 0; i < FGrid->Count(); ++i)
        if (FGrid->Get(i)->Filename() == FFiles[n])
            return FGrid->Get(i);
    return nullptr;
}

void TFAlbumPreview::ShowPhoto(int n) {
    if (n < 0 || n >= Count() || n == FCurrent)
        return;
    // Set before the calls below, which read it.
    FCurrent = n;
    FArea->SetFile(FFiles[n]);
    SelectThumbnail();
    cbPhotos->setCurrentIndex(n);
    UpdateButtons();
}

void TFAlbumPreview::SelectThumbnail() {
    FGrid->DeselectAll();
    if (TClientImageCard* card = Thumbnail(FCurrent)) {
        card->SetSelected(true);
        FColumn->ensureWidgetVisible(card, 0, ThumbnailGap);
    }
}

bool TFAlbumPreview::Fit() const {
    return FArea->Fit();
}

void TFAlbumPreview::SetFit(bool fit) {
    FArea->SetFit(fit);
    // The caption names the other mode.
    btnFit->setText(fit ? QStringLiteral("Original size") : QStringLiteral("Fit to screen"));
}

void TFAlbumPreview::UpdateButtons() {
    // In an empty album FCurrent and Count() - 1 are both -1, which disables all four.
    btnFirst->setEnabled(FCurrent > 0);
    btnPrevious->setEnabled(FCurrent > 0);
    btnNext->setEnabled(FCurrent < Count() - 1);
    btnLast->setEnabled(FCurrent < Count() - 1);
}
