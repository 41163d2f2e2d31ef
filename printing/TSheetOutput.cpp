/*
 * Sends the sheets of a TImagePrinter to paged devices and to JPEG files. Print draws on whatever
 * paged device it gets, and WritePdf reuses it after setting up a PDF page without margins.
 * WriteJpegs takes the other path and saves the bitmaps that RenderPage makes.
 */
#include "TSheetOutput.h"

#include "TImagePrinter.h"
#include "codecs/EImageError.h"
#include "codecs/TImageFile.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

// QRect includes its bottom right corner, hence the - 1: a page 5000 pixels wide gives x from 200
// to 4799, a width of 4600.
QRect TSheetOutput::PrintArea(QSize devicePage) {
    return QRect(QPoint(PrintMargin, PrintMargin), QPoint(devicePage.width() - PrintMargin - 1,
                                                          devicePage.height() - PrintMargin - 1));
}

bool TSheetOutput::Print(TImagePrinter& printer, QPagedPaintDevice& device,
                         const QList<int>& pages) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect area = PrintArea(QSize(device.width(), device.height()));
    bool first = true;
    for (int page : pages) {
        // Starting the painter already opens the first page, so newPage comes only between sheets:
        // three pages need two calls.
        if (!first)
            device.newPage();
        first = false;
        printer.DrawPage(painter, QRectF(area), page);
    }
    return painter.end();
}

void TSheetOutput::WritePdf(TImagePrinter& printer, const QString& file, const QPageSize& paper) {
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly))
        throw EImageError(QStringLiteral("%1: %2").arg(file, output.errorString()));
    {
        // The block ends the writer's life before commit, so the PDF is finished when it replaces
        // the file. An exception in here skips the commit, and QSaveFile then leaves an existing
        // file untouched.
        QPdfWriter pdf(&output);
        pdf.setResolution(PdfResolution);
        pdf.setPageSize(paper);
        pdf.setPageOrientation(printer.Options().Landscape() ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setCreator(QStringLiteral("kwinto"));
        QList<int> pages;
        for (int page = 1; page <= printer.PageCount(); ++page)
            pages << page;
        if (pages.isEmpty())
            pages << 1; // a PDF has at least one page
        if (!Print(printer, pdf, pages))
            throw EImageError(QStringLiteral("%1: cannot draw the PDF").arg(file));
    }
    if (!output.commit())
        throw EImageError(QStringLiteral("%1: %2").arg(file, output.errorString()));
}

// Sheet 1 keeps the given name. For "a.jpg" and page 3 the stem is the first 5 - 3 - 1 = 1
// character, giving "a-3.jpg"; without a suffix "a" becomes "a-3".
QString TSheetOutput::SheetFileName(const QString& file, int page) {
    if (page <= 1)
        return file;
    const QFileInfo info(file);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? file : file.left(file.size() - suffix.size() - 1);
    return suffix.isEmpty() ? QStringLiteral("%1-%2").arg(stem).arg(page)
                            : QStringLiteral("%1-%2.%3").arg(stem).arg(page).arg(suffix);
}

QStringList TSheetOutput::WriteJpegs(TImagePrinter& printer, const QString& file) {
    QStringList written;
    for (int page = 1; page <= printer.PageCount(); ++page) {
        const QString name = SheetFileName(file, page);
        TImageFile::Save(printer.RenderPage(page).Bitmap, name, 90);
        written << name;
    }
    return written;
}
