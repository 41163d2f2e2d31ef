#pragma once

#include "TImageRectangle.h"

#include <QList>
#include <QString>
#include <functional>

// The cell grid of a contact sheet: photos per sheet laid out in rows and columns 30 pixels
// apart, in reading order. Built on first use.
class TDocumentRectangle {
public:
    static constexpr int Gap = 30;
    // "Aantal word niet ondersteunt": shown for a count the grid table does not hold.
    static const QString UnsupportedCountMessage;

    struct TGrid {
        int A = 1; // columns in landscape, rows in portrait
        int B = 1;
    };
    // The grid of a supported count; false (and 1 x 1) for any other.
    static bool GridOf(int imagesPerPage, TGrid& grid);

    TDocumentRectangle(int pageWidth, int pageHeight, int imagesPerPage);

    int PageWidth() const { return FPageWidth; }
    int PageHeight() const { return FPageHeight; }
    int ImagesPerPage() const { return FImagesPerPage; }
    bool Landscape() const { return FPageWidth > FPageHeight; }
    bool Built() const { return FBuilt; }
    int Columns();
    int Rows();

    // Told once, when the grid is built for an unsupported count.
    void SetOnUnsupported(std::function<void(const QString&)> handler) {
        FOnUnsupported = std::move(handler);
    }
    const QList<TImageRectangle>& Cells();

private:
    void LayoutCells();

    int FPageWidth;
    int FPageHeight;
    int FImagesPerPage;
    int FColumns = 1;
    int FRows = 1;
    bool FBuilt = false;
    QList<TImageRectangle> FCells;
    std::function<void(const QString&)> FOnUnsupported;
};
