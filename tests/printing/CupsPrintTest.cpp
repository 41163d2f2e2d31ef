// Printing from the preview to a real CUPS queue that prints to PDF. Run by
// cups_print_test.sh, which starts a private cupsd, makes the queue its default and tells
// this program where the PDF files land (SHEETS_PDF_OUT).
#include "common/ProgramValues.h"
#include "printing/TCellPlacement.h"
#include "printing/TImagePrinter.h"
#include "printing/TReport.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QThread>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QList<QColor> Colours{Qt::red, Qt::green, Qt::blue, Qt::magenta, Qt::cyan};

QString OutFolder() {
    return qEnvironmentVariable("SHEETS_PDF_OUT");
}

// The next PDF the queue writes, once complete (bounded wait).
QString WaitForPdf(const QStringList& before) {
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        for (const QString& name : QDir(OutFolder()).entryList({QStringLiteral("*.pdf")}))
            if (!before.contains(name)) {
                const QString path = QDir(OutFolder()).filePath(name);
                QProcess info;
                info.setStandardOutputFile(QProcess::nullDevice());
                info.setStandardErrorFile(QProcess::nullDevice());
                info.start(QStringLiteral("pdfinfo"), {path});
                if (info.waitForFinished() && info.exitCode() == 0)
                    return path;
            }
        QThread::msleep(100);
    }
    return QString();
}

int PageCount(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    for (const QByteArray& line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

QImage Raster(const QString& pdf, int page, const QString& folder) {
    const QString stem = QDir(folder).filePath(QStringLiteral("page"));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
                       QStringLiteral("-l"), QString::number(page), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

bool Near(QRgb pixel, QColor expected) {
    return std::abs(qRed(pixel) - expected.red()) <= 40 &&
           std::abs(qGreen(pixel) - expected.green()) <= 40 &&
           std::abs(qBlue(pixel) - expected.blue()) <= 40;
}

TEST(CupsPrint, PreviewPrintsEverySheetAndTheCurrentOneWherePhotosAreLaidOut) {
    ASSERT_FALSE(OutFolder().isEmpty()) << "run through cups_print_test.sh";
    TTempFolder temp;
    SetProgramFolder(temp.Path());
    QStringList quoted;
    for (int i = 0; i < Colours.size(); ++i) {
        QImage photo(400, 300, QImage::Format_BGR888);
        photo.fill(Colours[i]);
        quoted << u'"' +
                      temp.Write(QStringLiteral("p%1.jpg").arg(i), TestPictures::JpegBytes(photo)) +
                      u'"';
    }
    TReport report;
    TSheetOptions options;
    options.ImagesPerPage = 2;
    options.OrientationType = TSheetOptions::otPortrait;
    options.DrawImageName = false;
    report.SetOptions(options);
    const std::unique_ptr<QPrinter> printer = report.MakePrinter();
    ASSERT_TRUE(printer) << "the CUPS queue is not the default printer";
    const QSize device(printer->width(), printer->height());

    QString all;
    QString current;
    TModalHandler modal({[&](QDialog& d) {
        QStringList before = QDir(OutFolder()).entryList({QStringLiteral("*.pdf")});
        TModalHandler::Click(d, "Print all pages");
        all = WaitForPdf(before);
        before = QDir(OutFolder()).entryList({QStringLiteral("*.pdf")});
        for (QToolButton* button : d.findChildren<QToolButton*>())
            if (button->toolTip() == u"Next")
                button->click();
        TModalHandler::Click(d, "Print current page");
        current = WaitForPdf(before);
        TModalHandler::Click(d, "Close");
    }});
    report.ShowReport(quoted.join(u','));
    ASSERT_FALSE(all.isEmpty()) << "no PDF from the queue";
    ASSERT_FALSE(current.isEmpty()) << "no PDF from the queue for the current page";
    EXPECT_EQ(PageCount(all), 3);
    EXPECT_EQ(PageCount(current), 1);

    // Where each photo of a sheet should be: its picture's centre mapped from the virtual
    // page into the print area, as a fraction of the page.
    TImagePrinter layout(quoted.join(u','), options);
    // The print margin: 200 printer pixels on every side.
    const QRect area(200, 200, device.width() - 400, device.height() - 400);
    // A virtual page point as a pixel of the rasterised page.
    const auto rasterPoint = [&](const QImage& raster, QPointF point) {
        const double fx = (area.left() + point.x() * area.width() / 1200.0) / device.width();
        const double fy = (area.top() + point.y() * area.height() / 1600.0) / device.height();
        return QPoint(int(fx * raster.width()), int(fy * raster.height()));
    };
    // The photo fills its picture rectangle: its colour in the middle and just inside the
    // left edge, white paper just outside it.
    const auto expectAt = [&](const QImage& raster, int cell, QColor colour, const char* what) {
        ASSERT_FALSE(raster.isNull()) << what;
        const QRect picture =
            TCellPlacement::Place(layout.Grid().Cells()[cell], {400, 300}, QString(), options)
                .PictureRect;
        const QPointF centre = QRectF(picture).center();
        for (const auto& [point, expected] :
             {std::pair{centre, colour},
              std::pair{QPointF(picture.left() + 15, centre.y()), colour},
              std::pair{QPointF(picture.left() - 15, centre.y()), QColor(Qt::white)}}) {
            const QRgb pixel = raster.pixel(rasterPoint(raster, point));
            EXPECT_TRUE(Near(pixel, expected))
                << what << " cell " << cell << " at " << point.x() << "," << point.y() << ": "
                << qRed(pixel) << "," << qGreen(pixel) << "," << qBlue(pixel);
        }
    };
    const QImage first = Raster(all, 1, temp.Path());
    expectAt(first, 0, Colours[0], "all, sheet 1");
    expectAt(first, 1, Colours[1], "all, sheet 1");
    const QImage third = Raster(all, 3, temp.Path());
    expectAt(third, 0, Colours[4], "all, sheet 3");
    const QImage second = Raster(current, 1, temp.Path());
    expectAt(second, 0, Colours[2], "current, sheet 2");
    expectAt(second, 1, Colours[3], "current, sheet 2");
    // Outside the print area the paper stays white.
    EXPECT_EQ(qGray(first.pixel(2, 2)), 255);
}

} // namespace
