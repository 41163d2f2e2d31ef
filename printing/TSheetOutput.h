#pragma once

#include <QList>
#include <QPageSize>
#include <QRect>
#include <QStringList>

class QPagedPaintDevice;
class TImagePrinter;

// Contact sheets out of the program: pages of a printer or PDF (drawn at the device's own
// resolution inside the 200-pixel print margin) and JPEG files of the virtual page.
class TSheetOutput {
public:
    static constexpr int PrintMargin = 200; // device pixels on every side
    static constexpr int PdfResolution = 600;

    // (200, 200) to (width - 200, height - 200) of a page of that many device pixels.
    static QRect PrintArea(QSize devicePage);
    // Draws the pages (1-based) on the device, one device page each; the device's page
    // layout must be full page (no margins of its own). False when painting cannot start.
    static bool Print(TImagePrinter& printer, QPagedPaintDevice& device, const QList<int>& pages);
    // One PDF page per sheet, replacing file only when complete. Throws EImageError.
    static void WritePdf(TImagePrinter& printer, const QString& file, const QPageSize& paper);
    // One JPEG per sheet: file, then file with "-2", "-3"... before the extension. Throws
    // EImageError; answers the files written.
    static QStringList WriteJpegs(TImagePrinter& printer, const QString& file);
    static QString SheetFileName(const QString& file, int page);
};
