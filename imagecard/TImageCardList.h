#pragma once

#include "TCardSelection.h"

#include <QObject>
#include <functional>
#include <memory>

class TClientImageCard;
class TProgressDialog;

// The cards of a thumbnail grid, in grid order, with the selection rules of TCardSelection.
// The list owns its cards: FreeAll and the list's destruction delete them. A card deleted
// elsewhere (with its parent widget) leaves the list by itself.
class TImageCardList : public QObject, public TCardSelection {
    Q_OBJECT

public:
    using TCardHandler = std::function<void(TClientImageCard*)>;

    explicit TImageCardList(QObject* parent = nullptr);
    ~TImageCardList() override;

    void Add(TClientImageCard* card);
    TClientImageCard* Get(int index) const;
    void FreeAll();
    void SetOnCardDblClick(TCardHandler handler) { FOnCardDblClick = std::move(handler); }
    void SetOnSelectCard(TCardHandler handler);
    // Show the progress window during SelectAll (on by default; off for lists without a
    // window to show it over).
    void SetShowProgress(bool show) { FShowProgress = show; }

protected:
    void SelectAllStarted(int max) override;
    void SelectAllStepped() override;
    void SelectAllFinished() override;

private:
    void Forget(TSelectableCard* card);

    TCardHandler FOnCardDblClick;
    bool FShowProgress = true;
    std::unique_ptr<TProgressDialog> FProgress;
};
