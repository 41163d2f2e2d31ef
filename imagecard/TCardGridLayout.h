#pragma once

#include <QPoint>

// Where the cards of a thumbnail grid go: square cells of Cell pixels, Pitch apart on both
// axes, Margin from the panel's top-left corner, in rows filled left to right. No widgets:
// the grid widget asks it for places, the rows near its view and the scroll position that
// keeps a card in view after the columns change.
struct TCardGridLayout {
    int Cell = 100;
    int Pitch = 105;
    int Margin = 10;
    int ScrollStep = 105; // the vertical scroll bar's single step

    // Columns that fit gridWidth; at least one.
    int Columns(int gridWidth) const;
    QPoint CardPosition(int index, int columns) const;
    // Height of a panel holding `cards` cards in `columns`.
    int PanelHeight(int cards, int columns) const;

    // The cards a grid keeps shown (and holding pixels): the rows in view and one view's
    // height above and below, as indexes First to End (exclusive) of `count` cards.
    struct TCardRange {
        int First = 0;
        int End = 0;
        bool Contains(int index) const { return index >= First && index < End; }
    };
    TCardRange CardsNearView(int scrollTop, int viewHeight, int columns, int count) const;

    // The card at the top-left of a view scrolled to scrollTop: the first card of the first
    // row that reaches into the view (a row hidden but for the gap below it does not count).
    // -1 when there are no cards.
    int FirstVisibleCard(int scrollTop, int columns, int count) const;
    // The scroll position that shows card `index` of a grid in `columns` as `before` showed
    // it at scrollTop with `beforeColumns`: the same part of its row above the view's top,
    // scaled to this layout's pitch.
    int ScrollTopKeeping(int index, int columns, const TCardGridLayout& before, int scrollTop,
                         int beforeColumns) const;
};
