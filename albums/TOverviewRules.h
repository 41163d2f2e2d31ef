#pragma once

#include <QPoint>
#include <QString>

// The photo overview's decisions that need no screen: the grid's layout, its texts and which
// buttons a selection enables.
class TOverviewRules {
public:
    static constexpr int GridMargin = 10;
    static constexpr int CellGap = 5;

    // Columns of cells that fit the grid's width; at least one.
    static int Columns(int gridWidth, int cellWidth);
    // Top-left corner of card `index` in a grid of `columns`.
    static QPoint CardPosition(int index, int columns, int cellWidth, int cellHeight);
    static int ScrollStep(int cellHeight) { return cellHeight + CellGap; }

    // The cards a grid keeps shown (and holding pixels): the rows in view and one view's
    // height above and below, as indexes First to End (exclusive) of `count` cards.
    struct TCardRange {
        int First = 0;
        int End = 0;
        bool Contains(int index) const { return index >= First && index < End; }
    };
    static TCardRange CardsNearView(int scrollTop, int viewHeight, int columns, int cellHeight,
                                    int count);

    // The grid lists a folder entry whose name holds ".BMP", ".JPG" or ".JPEG" in any case.
    static bool IsListedPicture(const QString& name);

    static QString Caption(const QString& callerCaption, const QString& albumName);
    static QString AlbumLabel(const QString& albumName);

    struct TButtons {
        bool Ok = false;
        bool Rotate = false;
        bool Resize = false;
        bool Delete = false;
    };
    // After a selection change: the clicked card's picture loaded or not, how many are selected.
    static TButtons AfterSelection(bool clickedLoaded, int selectedCount);
};
