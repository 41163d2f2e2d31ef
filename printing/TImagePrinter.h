#pragma once

#include "TDocumentList.h"
#include "TDocumentRectangle.h"
#include "TSheetOptions.h"

#include <QRectF>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>

class QPainter;

// Lays out and draws the sheets of a contact sheet. Each sheet is drawn once into a virtual
// page bitmap (1,200 x 1,600, or 1,600 x 1,200 in landscape) when first shown and kept; a
// printer or PDF page gets the same layout drawn at its own resolution instead.
class TImagePrinter {
public:
    static constexpr int VirtualShortSide = 1200;
    static constexpr int VirtualLongSide = 1600;

    TImagePrinter(const QString& photoListText, const TSheetOptions& options);
    TImagePrinter(const TImagePrinter&) = delete;
    TImagePrinter& operator=(const TImagePrinter&) = delete;

    const QString& PhotoListText() const { return FPhotoListText; }
    const QStringList& PrintFiles() const { return FPrintFiles; }
    const TSheetOptions& Options() const { return FOptions; }
    QSize PageSize() const { return FPageSize; }
    QRect PageRect() const { return QRect(QPoint(0, 0), FPageSize); }
    int PageCount() const;
    TDocumentRectangle& Grid() { return FGrid; }
    TDocumentList& Documents() { return FDocuments; }

    int CurrentPage() const { return FCurrentPage; }
    // Renders the page when needed, makes it current and tells OnPageChanged.
    const TDocument& GotoPage(int page);
    void SetOnPageChanged(std::function<void(int page)> handler) {
        FOnPageChanged = std::move(handler);
    }
    // Progress of a render: (cells done, cells to do).
    void SetOnProgress(std::function<void(int done, int total)> handler) {
        FOnProgress = std::move(handler);
    }
    void SetOnUnsupported(std::function<void(const QString&)> handler) {
        FGrid.SetOnUnsupported(std::move(handler));
    }

    // The photo index of each cell of a page (-1: the cell stays empty).
    QList<int> PhotosOfPage(int page);
    // The sheet's virtual-page bitmap, rendered on the first call only.
    const TDocument& RenderPage(int page);
    // The page's layout drawn into target (device pixels), each photo decoded for the
    // device's resolution; the virtual page is stretched onto target as a bitmap would be.
    void DrawPage(QPainter& painter, const QRectF& target, int page);

    // Photos that could not be read so far, "path: reason", each once.
    const QStringList& Errors() const { return FErrors; }

private:
    void Draw(QPainter& painter, int page, double scaleX, double scaleY, bool progress);

    QString FPhotoListText;
    QStringList FPrintFiles;
    TSheetOptions FOptions;
    QSize FPageSize;
    TDocumentRectangle FGrid;
    TDocumentList FDocuments;
    int FCurrentPage = 1;
    QStringList FErrors;
    std::function<void(int)> FOnPageChanged;
    std::function<void(int, int)> FOnProgress;
};
