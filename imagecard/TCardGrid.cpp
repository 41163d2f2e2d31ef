#include "TCardGrid.h"

#include "TCardFolderLoader.h"
#include "TImageCard.h"
#include "TImageCardList.h"

#include <QEvent>
#include <QFileInfo>
#include <QScrollBar>

TCardGrid::TCardGrid(const TCardGridLayout& layout, QWidget* parent)
    : QScrollArea(parent)
    , FLayout(layout)
    , FPlacedLayout(layout)
    , FList(std::make_unique<TImageCardList>()) {
    setObjectName(QStringLiteral("sbGrid"));
    setWidgetResizable(false);
    // The panel is always as wide as the view: the cards wrap instead.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(FLayout.ScrollStep);
    FPanel = new QWidget;
    // Cards inherit their background role: it must be the one their selection colour sets.
    FPanel->setBackgroundRole(QPalette::Window);
    setWidget(FPanel);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TCardGrid::ShowCardsNearView);

    FLoader = new TCardFolderLoader(*FList, TClientImageCard::SharedThumbnailQueue(), this);
    FLoader->SetBox(FLayout.Cell);
    FLoader->SetCardFactory([this](const QString&) { return new TImageCard(FPanel); });
    connect(FLoader, &TCardFolderLoader::CardReady, this, &TCardGrid::CardReady);
    // Files that could not be loaded leave no card: the panel shrinks to the cards made.
    connect(FLoader, &TCardFolderLoader::Finished, this, [this] { ResizePanel(FList->Count()); });
    FList->SetOnSelectCard([this](TClientImageCard* card) { emit CardSelected(card); });
    FList->SetOnCardDblClick([this](TClientImageCard* card) { emit CardDoubleClicked(card); });
}

TCardGrid::~TCardGrid() {
    Clear();
}

int TCardGrid::Columns() const {
    return FLayout.Columns(viewport()->width());
}

void TCardGrid::Clear() {
    FLoader->Cancel();
    FList->FreeAll();
    FShownFirst = FShownEnd = 0;
}

void TCardGrid::Load(const QStringList& files) {
    FPanel->hide();
    Clear();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    FFileCount = static_cast<int>(files.size());
    FLoader->SetBox(FLayout.Cell);
    // The first screen is decoded before the rest.
    const int rows = viewport()->height() / qMax(1, FLayout.Pitch) + 1;
    FLoader->Load(files, Columns() * rows);
    LayoutCards();
    FPanel->show();
}

TCardGrid::TAnchor TCardGrid::CurrentAnchor() const {
    TAnchor anchor;
    anchor.ScrollTop = verticalScrollBar()->value();
    anchor.Columns = FPlacedColumns;
    anchor.Layout = FPlacedLayout;
    anchor.Card = FPlacedLayout.FirstVisibleCard(anchor.ScrollTop, FPlacedColumns, FList->Count());
    return anchor;
}

void TCardGrid::LayoutCards() {
    Relayout(CurrentAnchor());
}

void TCardGrid::Relayout(const TAnchor& anchor) {
    // Sizing the panel can show or hide the scroll bar, which resizes the view again: that
    // nested relayout is done here, in the loop, and the anchor stays the one from before.
    if (FLayingOut) {
        FLayoutAgain = true;
        return;
    }
    FLayingOut = true;
    const QSize cell(FLayout.Cell, FLayout.Cell);
    // Two passes settle it (with and without the scroll bar); the third is only a guard.
    for (int pass = 0; pass < 3 && (pass == 0 || FLayoutAgain); ++pass) {
        FLayoutAgain = false;
        const int columns = Columns();
        for (int i = 0; i < FList->Count(); ++i)
            if (TClientImageCard* card = FList->Get(i))
                card->setGeometry(QRect(FLayout.CardPosition(i, columns), cell));
        FPlacedLayout = FLayout;
        FPlacedColumns = columns;
        verticalScrollBar()->setSingleStep(FLayout.ScrollStep);
        // While loading, room for every file: the scroll bar takes its place once, not per row.
        ResizePanel(FLoader->Busy() ? qMax(FList->Count(), FFileCount) : FList->Count());
    }
    if (anchor.Card >= 0 && anchor.Card < FList->Count())
        verticalScrollBar()->setValue(FLayout.ScrollTopKeeping(
            anchor.Card, FPlacedColumns, anchor.Layout, anchor.ScrollTop, anchor.Columns));
    FLayingOut = false;
    ShowCardsNearView();
}

void TCardGrid::ResizePanel(int cards) {
    FPanel->resize(viewport()->width(), FLayout.PanelHeight(cards, Columns()));
}

void TCardGrid::SetGridLayout(const TCardGridLayout& layout) {
    const TAnchor anchor = CurrentAnchor();
    const int before = FLoader->Box();
    FLayout = layout;
    FLoader->SetBox(FLayout.Cell);
    if (FLayout.Cell > before) {
        // Larger cells need larger thumbnails: the cards near the view ask again as the
        // layout shows them, those on screen first; the others when they come near.
        for (int i = 0; i < FList->Count(); ++i)
            if (TClientImageCard* card = FList->Get(i)) {
                card->SetThumbnailBox(FLayout.Cell);
                card->ReleasePicture();
            }
    }
    Relayout(anchor);
}

void TCardGrid::SetShowTitles(bool show) {
    FShowTitles = show;
    for (int i = 0; i < FList->Count(); ++i)
        static_cast<TImageCard*>(FList->Get(i))->SetShowTitle(show);
}

void TCardGrid::CardReady(TClientImageCard* card) {
    auto* imageCard = static_cast<TImageCard*>(card);
    imageCard->SetTitle(QFileInfo(card->Filename()).fileName());
    imageCard->SetShowTitle(FShowTitles);
    imageCard->SetShowHint(true);
    card->SetThumbnailClient(FLoader->Client());
    connect(card, &TClientImageCard::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers modifiers, QPoint) {
                FList->SetSelectMode(TCardSelection::ModeOfClick(modifiers, FEveryClickToggles));
            });
    // The loader has just added the card at the end of the list.
    const int index = FList->Count() - 1;
    card->setGeometry(
        QRect(FLayout.CardPosition(index, FPlacedColumns), QSize(FLayout.Cell, FLayout.Cell)));
    // The panel was sized for the whole folder at the start; it grows only past that.
    if (card->geometry().bottom() >= FPanel->height())
        ResizePanel(index + 1);
    ShowCardsNearView();
    if (card->isHidden()) {
        // Far from the view: it waits hidden, without pixels, until the user scrolls near.
        card->hide();
        card->ReleasePicture();
    }
}

void TCardGrid::ShowCardsNearView() {
    if (FLayingOut)
        return;
    const int count = FList->Count();
    const int top = verticalScrollBar()->value();
    const TCardGridLayout::TCardRange near =
        FLayout.CardsNearView(top, viewport()->height(), FPlacedColumns, count);
    const QRect shown(QPoint(0, top), viewport()->size());
    // Only the cards entering or leaving the range change; those staying get back pixels a
    // change of cell size took from them.
    const int from = qMin(FShownFirst, near.First);
    const int to = qMin(count, qMax(FShownEnd, near.End));
    for (int i = from; i < to; ++i) {
        TClientImageCard* card = FList->Get(i);
        if (near.Contains(i)) {
            card->RefillPicture(shown.intersects(card->geometry()));
            if (card->isHidden())
                card->show();
        } else if (!card->isHidden()) {
            card->hide();
            card->ReleasePicture();
        }
    }
    FShownFirst = near.First;
    FShownEnd = near.End;
}

bool TCardGrid::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::Resize)
        return QScrollArea::viewportEvent(event);
    // Taken before the scroll area fits its scroll bar to the new size, which may move the
    // view up.
    const TAnchor anchor = CurrentAnchor();
    const bool handled = QScrollArea::viewportEvent(event);
    Relayout(anchor);
    return handled;
}
