#pragma once

#include "imagecard/TCardGridLayout.h"

#include <QString>

// The photo overview's decisions that need no screen: the grid's layout, its texts and which
// buttons a selection enables.
class TOverviewRules {
public:
    static constexpr int GridMargin = 10;
    static constexpr int CellGap = 5;

    // The grid of cellSize cells (from the display size code): cells 5 pixels apart, 10 from
    // the panel's edge, one row a scroll step.
    static TCardGridLayout GridLayout(int cellSize);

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
