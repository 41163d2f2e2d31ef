#pragma once

#include "TSelectableCard.h"

#include <QList>
#include <QString>
#include <Qt>
#include <functional>

// The selection rules of a grid of cards: single selection, toggling (Ctrl), ranges
// (Shift), select all, next and previous, and the selected files in the order they were
// selected. Holds the cards without owning them; TImageCardList adds ownership and the
// progress window.
class TCardSelection {
public:
    // Bits of SelectMode.
    static constexpr int RangeBit = 1;
    static constexpr int ToggleBit = 4;
    // The mode of a click: Shift makes a range, Ctrl (or a grid where every click toggles)
    // adds to the selection.
    static int ModeOfClick(Qt::KeyboardModifiers modifiers, bool alwaysToggle = false);

    using TSelectHandler = std::function<void(TSelectableCard*)>;

    TCardSelection() = default;
    virtual ~TCardSelection() = default;
    TCardSelection(const TCardSelection&) = delete;
    TCardSelection& operator=(const TCardSelection&) = delete;

    void AddCard(TSelectableCard* card) { FCards.append(card); }
    int Count() const { return static_cast<int>(FCards.size()); }
    TSelectableCard* Card(int index) const { return FCards.value(index, nullptr); }
    int IndexOf(const TSelectableCard* card) const;
    TSelectableCard* FirstSelected() const;
    int SelectedCount() const;
    // Cards whose picture loaded; 0 while the cards are being freed.
    int CountShowable() const;

    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool multi) { FMultiSelect = multi; }
    int SelectMode() const { return FSelectMode; }
    void SetSelectMode(int mode);
    int SelectCounter() const { return FSelectCounter; }
    bool Clearing() const { return FClearing; }
    bool SelectingAll() const { return FSelectingAll; }
    void SetOnSelect(TSelectHandler handler) { FOnSelect = std::move(handler); }

    // The click on a card.
    void Toggle(TSelectableCard* card);
    void SelectFirst();
    void SelectLast();
    void SelectNext();
    void SelectPrevious();
    void SelectAll();
    void DeselectAll();
    void DeselectAllNotify();
    // "a","b": full paths in double quotes, comma separated, in selection order.
    QString SelectedFileList() const;

protected:
    // Progress of SelectAll; the widget list shows the progress window here.
    virtual void SelectAllStarted(int /*max*/) {}
    virtual void SelectAllStepped() {}
    virtual void SelectAllFinished() {}

    void SetClearing(bool clearing) { FClearing = clearing; }
    TSelectableCard* TakeLast();
    void RemoveCard(TSelectableCard* card) { FCards.removeAll(card); }

private:
    void Notify(TSelectableCard* card);
    void Number(TSelectableCard* card);

    QList<TSelectableCard*> FCards;
    TSelectHandler FOnSelect;
    bool FMultiSelect = false;
    int FSelectMode = 0;
    int FSelectCounter = 0;
    bool FClearing = false;
    bool FSelectingAll = false;
};
