#include "TCardSelection.h"

#include <QStringList>

int TCardSelection::IndexOf(const TSelectableCard* card) const {
    return static_cast<int>(FCards.indexOf(const_cast<TSelectableCard*>(card)));
}

TSelectableCard* TCardSelection::FirstSelected() const {
    for (TSelectableCard* card : FCards)
        if (card->Selected())
            return card;
    return nullptr;
}

int TCardSelection::SelectedCount() const {
    int count = 0;
    for (const TSelectableCard* card : FCards)
        count += card->Selected() ? 1 : 0;
    return count;
}

int TCardSelection::CountShowable() const {
    // Cards being destroyed may ask while the list is half empty.
    if (FClearing)
        return 0;
    int count = 0;
    for (const TSelectableCard* card : FCards)
        if (!card->ErrorState())
            ++count;
    return count;
}

int TCardSelection::ModeOfClick(Qt::KeyboardModifiers modifiers, bool alwaysToggle) {
    int mode = 0;
    if (modifiers & Qt::ShiftModifier)
        mode |= RangeBit;
    if ((modifiers & Qt::ControlModifier) || alwaysToggle)
        mode |= ToggleBit;
    return mode;
}

void TCardSelection::SetSelectMode(int mode) {
    if (!FSelectingAll)
        FMultiSelect = (mode & (RangeBit | ToggleBit)) != 0;
    FSelectMode = mode;
}

void TCardSelection::Notify(TSelectableCard* card) {
    if (FOnSelect)
        FOnSelect(card);
}

void TCardSelection::Number(TSelectableCard* card) {
    if (card->Selected() && card->SelectionNumber() == 0)
        card->SetSelectionNumber(++FSelectCounter);
}

void TCardSelection::Toggle(TSelectableCard* card) {
    const int clicked = IndexOf(card);
    if (clicked < 0)
        return;
    if (!FMultiSelect)
        DeselectAll();
    const bool wasSelected = card->Selected();
    bool notified = false;
    if (FSelectMode & RangeBit) {
        // Everything after the first selected card up to the clicked one joins the range.
        bool passedSelected = false;
        for (int i = 0; i <= clicked; ++i) {
            TSelectableCard* c = FCards[i];
            if (passedSelected) {
                c->SetSelected(true);
                Number(c);
                Notify(c);
                notified = notified || c == card;
            }
            if (c->Selected())
                passedSelected = true;
        }
    }
    card->SetSelected(FMultiSelect ? !wasSelected : true);
    Number(card);
    // A range click with no selected card before it changes only the clicked card; it is
    // reported too, or the grid would not learn of the change.
    if (!notified)
        Notify(card);
}

void TCardSelection::SelectFirst() {
    if (!FCards.isEmpty())
        Toggle(FCards.first());
}

void TCardSelection::SelectLast() {
    if (!FCards.isEmpty())
        Toggle(FCards.last());
}

void TCardSelection::SelectNext() {
    const TSelectableCard* first = FirstSelected();
    if (!first) {
        SelectFirst();
        return;
    }
    const int index = IndexOf(first);
    if (index < Count() - 1)
        Toggle(FCards[index + 1]);
}

void TCardSelection::SelectPrevious() {
    const TSelectableCard* first = FirstSelected();
    if (!first)
        return;
    const int index = IndexOf(first);
    if (index > 0)
        Toggle(FCards[index - 1]);
}

void TCardSelection::SelectAll() {
    FSelectingAll = true;
    // Without multi selection every toggle would first clear the others and only the last
    // card would stay selected (select all from a menu, with no modifier key held).
    FMultiSelect = true;
    SelectAllStarted(Count());
    const QList<TSelectableCard*> cards = FCards;
    for (TSelectableCard* card : cards) {
        if (!card->Selected())
            Toggle(card);
        SelectAllStepped();
    }
    FSelectingAll = false;
    SelectAllFinished();
    FMultiSelect = false;
}

void TCardSelection::DeselectAll() {
    // Only cards that are selected or numbered change: a click in a grid of thousands
    // must not recolour every card.
    for (TSelectableCard* card : FCards) {
        if (card->Selected())
            card->SetSelected(false);
        if (card->SelectionNumber() != 0)
            card->SetSelectionNumber(0);
    }
    FSelectCounter = 0;
}

void TCardSelection::DeselectAllNotify() {
    for (TSelectableCard* card : FCards) {
        if (card->Selected()) {
            card->SetSelected(false);
            card->SetSelectionNumber(0);
            Notify(card);
        }
    }
}

QString TCardSelection::SelectedFileList() const {
    QStringList files;
    for (int number = 1; number <= FSelectCounter; ++number) {
        for (const TSelectableCard* card : FCards) {
            if (card->Selected() && card->SelectionNumber() == number) {
                files.append(QLatin1Char('"') + card->Filename() + QLatin1Char('"'));
                break;
            }
        }
    }
    return files.join(QLatin1Char(','));
}

TSelectableCard* TCardSelection::TakeLast() {
    return FCards.isEmpty() ? nullptr : FCards.takeLast();
}
