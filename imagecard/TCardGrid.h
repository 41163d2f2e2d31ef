#pragma once

#include "TCardGridLayout.h"

#include <QScrollArea>
#include <QStringList>
#include <memory>

class TCardFolderLoader;
class TClientImageCard;
class TImageCardList;

// A scrolling grid of thumbnail cards, one per picture file, as the photo overview and the
// import browser show a folder: the cards are made on the thumbnail queue's workers and laid
// out in cells as the owner's layout says; only the cards within about one view's height of
// the view are shown and keep their pixels (a folder of thousands paints and holds memory for
// a few screens), the others wait hidden and come back, those on screen first, when the view
// nears them. A relayout (a resize, another cell size) keeps the card at the top-left of the
// view in view. Clicks select as TCardSelection says; the owner hears of selections and
// double-clicks through the signals.
class TCardGrid : public QScrollArea {
    Q_OBJECT

public:
    explicit TCardGrid(const TCardGridLayout& layout, QWidget* parent = nullptr);
    ~TCardGrid() override;

    TImageCardList& List() const { return *FList; }
    TCardFolderLoader& Loader() const { return *FLoader; }
    QWidget* Panel() const { return FPanel; }
    const TCardGridLayout& GridLayout() const { return FLayout; }
    int Columns() const;

    // Cards for files, in this order, replace the grid's cards; the view goes to the top.
    void Load(const QStringList& files);
    // Stops loading and frees every card.
    void Clear();
    // Places the cards for the view's width.
    void LayoutCards();
    // Another cell size: the cards are placed anew, and when the cells grow every card asks
    // for a larger thumbnail as it comes near the view.
    void SetGridLayout(const TCardGridLayout& layout);
    // A plain click adds to the selection (else it selects only the clicked card).
    void SetEveryClickToggles(bool toggles) { FEveryClickToggles = toggles; }
    void SetShowTitles(bool show);

signals:
    void CardSelected(TClientImageCard* card);
    void CardDoubleClicked(TClientImageCard* card);

protected:
    bool viewportEvent(QEvent* event) override;

private:
    // The card at the view's top-left and how the cards stood when it was taken.
    struct TAnchor {
        int Card = -1;
        int ScrollTop = 0;
        int Columns = 1;
        TCardGridLayout Layout;
    };
    TAnchor CurrentAnchor() const;
    void Relayout(const TAnchor& anchor);
    void CardReady(TClientImageCard* card);
    void ShowCardsNearView();
    void ResizePanel(int cards);

    TCardGridLayout FLayout;
    TCardGridLayout FPlacedLayout; // the layout and columns the cards stand in now
    int FPlacedColumns = 1;
    bool FEveryClickToggles = false;
    bool FShowTitles = true;
    bool FLayingOut = false;
    bool FLayoutAgain = false;
    int FFileCount = 0;  // pictures of the last Load
    int FShownFirst = 0; // cards FShownFirst to FShownEnd - 1 are shown
    int FShownEnd = 0;

    QWidget* FPanel = nullptr;
    std::unique_ptr<TImageCardList> FList;
    TCardFolderLoader* FLoader = nullptr;
};
