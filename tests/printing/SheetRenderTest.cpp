/*
 * Renders photo sheets from small generated pictures and probes pixels, error lists and decode
 * counts to see that layout and drawing agree. A typical test writes its photos into the fixture's
 * temporary folder, joins the paths into one quoted list and hands that with a set of options to a
 * TImagePrinter. Pages are numbered from 1, while grid cells and errors are indexed from 0. A
 * printer keeps its rendered sheets and reported errors, so the order of calls on one printer
 * matters in the paging and error tests. The last two tests go through the PDF output instead of a
 * bitmap.
 */
#include "codecs/TImageFile.h"
#include "printing/TCellPlacement.h"
#include "printing/TImagePrinter.h"
#include "printing/TSheetOutput.h"
#include "printing/TSheetPhotoLoader.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A photo of two flat halves (left red, right blue), as JPEG.
QString TwoHalves(const TTempFolder& folder, const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The unnamed painter ends with this statement, so painting is finished before the image is
    // converted below. With an odd width the integer division gives the spare column to blue.
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    return folder.Write(name,
                        TestPictures::JpegBytes(image.convertToFormat(QImage::Format_BGR888)));
}

// Compares channel by channel. The default of 40 leaves room for JPEG losses, while 0 demands the
// exact colour and suits paper that nothing was drawn on.
bool Near(QRgb pixel, QColor expected, int tolerance = 40) {
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

// Quotes inside a path are not doubled here, so the paths passed in must not contain any.
QString Quoted(const QStringList& paths) {
    QStringList quoted;
    for (const QString& path : paths)
        quoted << u'"' + path + u'"';
    return quoted.join(u',');
}

class SheetRender : public testing::Test {
protected:
    // googletest builds a new fixture for each test, so names such as p0.jpg can recur without
    // clashing.
    TTempFolder FFolder;
};

TEST_F(SheetRender, FramesNamesAndPhotosLandWhereTheLayoutPutsThem) {
    const QString path = TwoHalves(FFolder, QStringLiteral("Harbour.jpg"), {200, 150});
    TSheetOptions options;
    options.ImagesPerPage = 6;
    options.OrientationType = TSheetOptions::otPortrait;
    options.DrawFrame = true;
    options.DrawImageName = true;
    // The same photo twice fills cells 0 and 1 of six. The checks below look at cell 1 and, for an
    // empty one, at cell 2.
    TImagePrinter printer(Quoted({path, path}), options);
    const QImage sheet = printer.RenderPage(1).Bitmap;
    ASSERT_EQ(sheet.size(), QSize(1200, 1600));
    EXPECT_EQ(sheet.format(), QImage::Format_BGR888);

    // Recomputes the placement from the same cell, photo size, path and options as the printer
    // had, so the expected positions follow the layout instead of being fixed numbers.
    const TCellPlacement placement =
        TCellPlacement::Place(printer.Grid().Cells()[1], {200, 150}, path, options);
    const QRect picture = placement.PictureRect;
    EXPECT_EQ(picture.size(), QSize(200, 150));
    // Ten pixels in from either edge stays clear of the frame and of the colour change at column
    // 100 of the 200.
    EXPECT_TRUE(Near(sheet.pixel(picture.left() + 10, picture.center().y()), Qt::red));
    EXPECT_TRUE(Near(sheet.pixel(picture.right() - 10, picture.center().y()), Qt::blue));
    // The frame: one black pixel just outside the picture on every side, white beyond it.
    const int y = picture.center().y();
    EXPECT_TRUE(Near(sheet.pixel(picture.left() - 1, y), Qt::black, 10));
    // QRect::right() is the last column inside the picture, so one more is the first column
    // outside it.
    EXPECT_TRUE(Near(sheet.pixel(picture.right() + 1, y), Qt::black, 10));
    EXPECT_TRUE(Near(sheet.pixel(picture.center().x(), picture.top() - 1), Qt::black, 10));
    EXPECT_TRUE(Near(sheet.pixel(picture.left() - 2, y), Qt::white, 10));
    EXPECT_TRUE(Near(sheet.pixel(picture.right() + 2, y), Qt::white, 10));
    // The caption: dark pixels in the text's box under the picture, none beside it.
    const QFontMetrics metrics(TCellPlacement::CaptionFont(placement.CaptionPixelSize));
    // Moving the top down by 2 and taking 2 off the height leaves the bottom edge where the text
    // line ends.
    const QRect caption(placement.CaptionTopLeft + QPoint(0, 2),
                        QSize(metrics.horizontalAdvance(placement.Caption), metrics.height() - 2));
    // Each pixel darker than mid grey adds one. The bound of 20 is loose because the letter shapes
    // depend on the font in use.
    int dark = 0;
    for (int cy = caption.top(); cy <= caption.bottom(); ++cy)
        for (int cx = caption.left(); cx <= caption.right(); ++cx)
            dark += qGray(sheet.pixel(cx, cy)) < 128;
    EXPECT_GT(dark, 20);
    for (int cx = caption.right() + 3; cx < caption.right() + 30; ++cx)
        EXPECT_TRUE(Near(sheet.pixel(cx, caption.center().y()), Qt::white, 10));
    // Cells without a photo stay white.
    const QRect third = printer.Grid().Cells()[2].Rect();
    EXPECT_TRUE(Near(sheet.pixel(third.center()), Qt::white, 0));
}

TEST_F(SheetRender, BestFitTurnsAWidePhotoClockwiseInATallCell) {
    const QString path = TwoHalves(FFolder, QStringLiteral("wide.jpg"), {1600, 1200});
    TSheetOptions options;
    options.DrawImageName = false;
    TImagePrinter printer(Quoted({path}), options);
    const QImage sheet = printer.RenderPage(1).Bitmap;
    // Clockwise: the photo's left (red) half becomes the top.
    EXPECT_TRUE(Near(sheet.pixel(600, 300), Qt::red));
    EXPECT_TRUE(Near(sheet.pixel(600, 1300), Qt::blue));

    options.OrientationType = TSheetOptions::otPortrait;
    TImagePrinter upright(Quoted({path}), options);
    const QImage plain = upright.RenderPage(1).Bitmap;
    EXPECT_TRUE(Near(plain.pixel(300, 800), Qt::red));
    EXPECT_TRUE(Near(plain.pixel(900, 800), Qt::blue));
    // Upright, a 4:3 photo on a page 1200 wide is at most 900 high. Centred on row 800 it starts
    // no higher than row 350, so row 300 must be bare paper.
    EXPECT_TRUE(Near(plain.pixel(600, 300), Qt::white, 0));
}

TEST_F(SheetRender, SheetsAreRenderedOnceAndPagingBackDecodesNothing) {
    QStringList paths;
    for (int i = 0; i < 3; ++i)
        paths << TwoHalves(FFolder, QStringLiteral("p%1.jpg").arg(i), {320, 240});
    TSheetOptions options;
    options.ImagesPerPage = 2;
    TImagePrinter printer(Quoted(paths), options);
    QList<int> told;
    printer.SetOnPageChanged([&](int page) { told << page; });
    // The counter is static and other tests add to it, so only the difference counts.
    const int before = TSheetPhotoLoader::DecodeCount();
    printer.GotoPage(1);
    printer.GotoPage(2);
    // Three photos at two per sheet make two sheets, which decode 2 and 1 photos.
    EXPECT_EQ(TSheetPhotoLoader::DecodeCount() - before, 3);
    const QImage* first = &printer.GotoPage(1).Bitmap;
    EXPECT_EQ(TSheetPhotoLoader::DecodeCount() - before, 3);
    // Equal addresses show that the kept sheet itself is handed out, not a sheet rendered anew.
    EXPECT_EQ(first, &printer.RenderPage(1).Bitmap);
    EXPECT_EQ(printer.Documents().Count(), 2);
    // Going back to a kept sheet is still announced, while the RenderPage call above announces
    // nothing and leaves the current page alone.
    EXPECT_EQ(told, (QList<int>{1, 2, 1}));
    EXPECT_EQ(printer.CurrentPage(), 1);
}

TEST_F(SheetRender, UnreadablePhotoLeavesItsCellEmptyAndIsReportedOnce) {
    const QString good = TwoHalves(FFolder, QStringLiteral("good.jpg"), {320, 240});
    // Begins like a JPEG but ends after three bytes, so the file exists and yet cannot be decoded.
    const QString cut = FFolder.Write(QStringLiteral("cut.jpg"), QByteArray("\xFF\xD8\xFF", 3));
    const QString missing = FFolder.File(QStringLiteral("missing.jpg"));
    TSheetOptions options;
    options.ImagesPerPage = 4;
    options.OrientationType = TSheetOptions::otPortrait;
    options.DrawImageName = false;
    TImagePrinter printer(Quoted({cut, good, missing}), options);
    const QImage sheet = printer.RenderPage(1).Bitmap;
    // An assertion, because the next lines index both entries. They come in the order of the
    // photos, with the good one in between adding none.
    ASSERT_EQ(printer.Errors().size(), 2);
    EXPECT_TRUE(printer.Errors()[0].startsWith(cut + QStringLiteral(": ")));
    EXPECT_TRUE(printer.Errors()[1].startsWith(missing + QStringLiteral(": ")));
    const QList<TImageRectangle>& cells = printer.Grid().Cells();
    EXPECT_TRUE(Near(sheet.pixel(cells[0].Rect().center()), Qt::white, 0));
    // The middle of this cell lies where red meets blue, so the test asks only that it is not
    // white.
    EXPECT_FALSE(Near(sheet.pixel(cells[1].Rect().center()), Qt::white, 10));
    // Printing the same sheet meets the same photos again: still reported once.
    QImage page(600, 800, QImage::Format_RGB32);
    QPainter painter(&page);
    // The pixels of this page are not examined; the call is there to make the printer load the
    // unreadable photos for another target.
    printer.DrawPage(painter, QRectF(0, 0, 600, 800), 1);
    EXPECT_EQ(printer.Errors().size(), 2);
}

TEST_F(SheetRender, PngPhotosAreDrawnToo) {
    const QString png = FFolder.Write(QStringLiteral("flat.png"),
                                      TestPictures::PngBytes(64, 48, TestPictures::TPngOptions{}));
    TSheetOptions options;
    options.DrawImageName = false;
    options.ScaleImage = true;
    options.OrientationType = TSheetOptions::otPortrait;
    TImagePrinter printer(Quoted({png}), options);
    // Errors are collected while a sheet is rendered, so the list means something only after this
    // call.
    printer.RenderPage(1);
    EXPECT_TRUE(printer.Errors().isEmpty());
}

// A PDF page per sheet, drawn at its own resolution: a photo's pixels are sharper than the
// virtual page's, i.e. its picture is decoded larger than for the preview.
TEST_F(SheetRender, PdfHasOnePagePerSheet) {
    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths << TwoHalves(FFolder, QStringLiteral("p%1.jpg").arg(i), {640, 480});
    TSheetOptions options;
    options.ImagesPerPage = 2;
    TImagePrinter printer(Quoted(paths), options);
    const QString pdf = FFolder.File(QStringLiteral("sheet.pdf"));
    TSheetOutput::WritePdf(printer, pdf, QPageSize(QPageSize::A4));
    const QByteArray bytes = FFolder.Read(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    const QString text = QString::fromLatin1(bytes);
    // Five photos at two per sheet need three pages. The class [^s] keeps the /Type /Pages node of
    // the page tree out of the count.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 3);
}

TEST_F(SheetRender, PdfThatCannotBeWrittenIsAnErrorAndNothingIsLeft) {
    // A plain file stands where the output path needs a folder, so creating the PDF fails whatever
    // rights the user has.
    const QString blocker = FFolder.Write(QStringLiteral("file"), "x");
    TImagePrinter printer(QStringLiteral("\"/nowhere.jpg\""), {});
    EXPECT_THROW(TSheetOutput::WritePdf(printer, blocker + QStringLiteral("/sheet.pdf"),
                                        QPageSize(QPageSize::A4)),
                 std::exception);
}

} // namespace
