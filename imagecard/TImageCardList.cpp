/*
 * Owns a grid's cards although their parent widget may delete them too. Add connects each card to
 * the list, Forget drops a card destroyed elsewhere, and FreeAll cuts the connections before it
 * deletes. The SelectAll hooks drive a progress window that exists only while a selection runs.
 */
#include "TImageCardList.h"

#include "TClientImageCard.h"

#include "common/TProgressDialog.h"

TImageCardList::TImageCardList(QObject* parent)
    : QObject(parent) {}

TImageCardList::~TImageCardList() {
    FreeAll();
}

void TImageCardList::Add(TClientImageCard* card) {
    AddCard(card);
    card->SetCardList(this);
    connect(card, &TClientImageCard::DoubleClicked, this, [this, card] {
        if (FOnCardDblClick)
            FOnCardDblClick(card);
    });
    // Cards are also children of their grid widget, which may delete them first.
    TSelectableCard* selectable = card;
    // The signal comes from the QObject destructor, when the card's own parts are already gone, so
    // the base pointer is taken here while the card is still whole.
    connect(card, &QObject::destroyed, this, [this, selectable] { Forget(selectable); });
}

TClientImageCard* TImageCardList::Get(int index) const {
    return static_cast<TClientImageCard*>(Card(index));
}

void TImageCardList::SetOnSelectCard(TCardHandler handler) {
    // An empty handler must not be wrapped: the lambda would count as set, and calling it would
    // throw.
    if (!handler) {
        SetOnSelect({});
        return;
    }
    SetOnSelect([handler = std::move(handler)](TSelectableCard* card) {
        handler(static_cast<TClientImageCard*>(card));
    });
}

void TImageCardList::FreeAll() {
    SetClearing(true);
    while (TSelectableCard* card = TakeLast()) {
        auto* widget = static_cast<TClientImageCard*>(card);
        // Otherwise the delete would call Forget for a card that TakeLast has already removed.
        disconnect(widget, nullptr, this, nullptr);
        delete widget;
    }
    SetClearing(false);
}

void TImageCardList::Forget(TSelectableCard* card) {
    RemoveCard(card);
}

void TImageCardList::SelectAllStarted(int max) {
    if (!FShowProgress)
        return;
    FProgress = std::make_unique<TProgressDialog>();
    FProgress->SetMax(max);
    FProgress->Start();
}

void TImageCardList::SelectAllStepped() {
    if (FProgress)
        FProgress->Step();
}

void TImageCardList::SelectAllFinished() {
    FProgress.reset();
}
