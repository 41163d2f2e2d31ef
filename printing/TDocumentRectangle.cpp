#include "TDocumentRectangle.h"

#include <array>

const QString TDocumentRectangle::UnsupportedCountMessage =
    QStringLiteral("Aantal word niet ondersteunt");

namespace {

struct TGridRow {
    int Count;
    int A;
    int B;
};
constexpr std::array<TGridRow, 12> GridTable{{{1, 1, 1},
                                              {2, 2, 1},
                                              {4, 2, 2},
                                              {6, 3, 2},
                                              {8, 4, 2},
                                              {9, 3, 3},
                                              {12, 4, 3},
                                              {16, 4, 4},
                                              {20, 5, 4},
                                              {24, 6, 4},
                                              {30, 6, 5},
                                              {36, 6, 6}}};

} // namespace

bool TDocumentRectangle::GridOf(int imagesPerPage, TGrid& grid) {
    for (const TGridRow& row : GridTable)
        if (row.Count == imagesPerPage) {
            grid = {row.A, row.B};
            return true;
        }
    grid = {1, 1};
    return false;
}

TDocumentRectangle::TDocumentRectangle(int pageWidth, int pageHeight, int imagesPerPage)
    : FPageWidth(pageWidth)
    , FPageHeight(pageHeight)
    , FImagesPerPage(imagesPerPage) {}

int TDocumentRectangle::Columns() {
    Cells();
    return FColumns;
}

int TDocumentRectangle::Rows() {
    Cells();
    return FRows;
}

const QList<TImageRectangle>& TDocumentRectangle::Cells() {
    if (!FBuilt)
        LayoutCells();
    return FCells;
}

void TDocumentRectangle::LayoutCells() {
    FBuilt = true;
    TGrid grid;
    if (!GridOf(FImagesPerPage, grid) && FOnUnsupported)
        FOnUnsupported(UnsupportedCountMessage);
    FColumns = Landscape() ? grid.A : grid.B;
    FRows = Landscape() ? grid.B : grid.A;
    const int width = (FPageWidth - Gap * (FColumns - 1)) / FColumns;
    const int height = (FPageHeight - Gap * (FRows - 1)) / FRows;
    FCells.clear();
    for (int row = 0; row < FRows; ++row)
        for (int column = 0; column < FColumns; ++column) {
            const int left = column * (width + Gap);
            const int top = row * (height + Gap);
            FCells.append({left, top, left + width, top + height});
        }
}
