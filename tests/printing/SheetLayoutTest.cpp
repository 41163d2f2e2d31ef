/*
 * Checks the arithmetic of printed sheets without a printer or picture files. A page is cut into
 * cells, the photo list is spread over pages and cells, and a photo then gets its rectangle,
 * caption and frame inside its cell. The tests follow that order and end with file names, the
 * print area and the size of the preview panel. Cells are measured on a virtual page of 1200 x
 * 1600, or 1600 x 1200 for landscape.
 */
#include "printing/TCellPlacement.h"
#include "printing/TDocumentRectangle.h"
#include "printing/TImagePrinter.h"
#include "printing/TSheetOutput.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// Cells share what is left after gaps of 30 pixels, and fractions are dropped. Six on a portrait
// page: (1200 - 30) / 2 = 585 wide and (1600 - 60) / 3 = 513 high.
struct TGridCase {
    int PerSheet;
    bool Landscape;
    int Columns;
    int Rows;
    int CellWidth;
    int CellHeight;
};

class SheetGrid : public testing::TestWithParam<TGridCase> {};

TEST_P(SheetGrid, CellsFollowTheTableInReadingOrder) {
    const TGridCase& c = GetParam();
    TDocumentRectangle grid(c.Landscape ? 1600 : 1200, c.Landscape ? 1200 : 1600, c.PerSheet);
    const QList<TImageRectangle>& cells = grid.Cells();
    ASSERT_EQ(cells.size(), c.Columns * c.Rows);
    EXPECT_EQ(grid.Columns(), c.Columns);
    EXPECT_EQ(grid.Rows(), c.Rows);
    for (int row = 0; row < c.Rows; ++row)
        for (int column = 0; column < c.Columns; ++column) {
            // Cells run left to right, then down. With six on a portrait page, row 1, column 1 is
            // cell 3, at left 585 + 30 = 615 and top 513 + 30 = 543.
            const TImageRectangle& cell = cells[row * c.Columns + column];
            EXPECT_EQ(cell.Left, column * (c.CellWidth + 30));
            EXPECT_EQ(cell.Top, row * (c.CellHeight + 30));
            EXPECT_EQ(cell.Width(), c.CellWidth);
            EXPECT_EQ(cell.Height(), c.CellHeight);
        }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SheetGrid,
    testing::Values(TGridCase{1, false, 1, 1, 1200, 1600}, TGridCase{6, false, 2, 3, 585, 513},
                    TGridCase{12, true, 4, 3, 377, 380}, TGridCase{12, false, 3, 4, 380, 377},
                    TGridCase{2, true, 2, 1, 785, 1200}, TGridCase{24, true, 6, 4, 241, 277},
                    TGridCase{36, false, 6, 6, 175, 241}));

TEST(SheetGridUnsupported, CountNotInTheTableIsToldOnceAndFallsBackToOneCell) {
    TDocumentRectangle grid(1200, 1600, 5);
    QStringList told;
    // Set after the grid is built but before Cells is first called, so the message has to come
    // from Cells and not from the constructor.
    grid.SetOnUnsupported([&](const QString& text) { told << text; });
    ASSERT_EQ(grid.Cells().size(), 1);
    EXPECT_EQ(grid.Cells()[0], (TImageRectangle{0, 0, 1200, 1600}));
    grid.Cells();
    // Cells has been called three times by now, yet the message came once.
    EXPECT_EQ(told, QStringList{QStringLiteral("Aantal word niet ondersteunt")});
}

struct TPageCase {
    int Photos;
    int PerSheet;
    int Pages;
};

class SheetPages : public testing::TestWithParam<TPageCase> {};

// None of these paths is created, so the tests that use them depend on the list alone. A count of
// 0 gives an empty string.
QString PhotoList(int count) {
    QStringList quoted;
    for (int i = 0; i < count; ++i)
        quoted << QStringLiteral("\"/photos/p%1.jpg\"").arg(i);
    return quoted.join(u',');
}

TEST_P(SheetPages, CountIsPhotosDividedBySheetRoundedUp) {
    TSheetOptions options;
    options.ImagesPerPage = GetParam().PerSheet;
    EXPECT_EQ(TImagePrinter(PhotoList(GetParam().Photos), options).PageCount(), GetParam().Pages);
}

INSTANTIATE_TEST_SUITE_P(Table, SheetPages,
                         testing::Values(TPageCase{7, 6, 2}, TPageCase{12, 6, 2},
                                         TPageCase{13, 12, 2}, TPageCase{1, 4, 1},
                                         TPageCase{0, 6, 0}, TPageCase{3, 1, 3}));

TEST(SheetPhotos, LastSheetHoldsTheRestFromTheFirstCell) {
    TSheetOptions options;
    options.ImagesPerPage = 6;
    TImagePrinter printer(PhotoList(7), options);
    EXPECT_EQ(printer.PhotosOfPage(1), (QList<int>{0, 1, 2, 3, 4, 5}));
    // Pages count from 1 but photos from 0, so the seventh photo is 6; -1 marks a cell left empty.
    EXPECT_EQ(printer.PhotosOfPage(2), (QList<int>{6, -1, -1, -1, -1, -1}));
}

TEST(SheetPhotos, SinglePhotoFillsEveryCellOfItsSheet) {
    TSheetOptions options;
    options.ImagesPerPage = 4;
    TImagePrinter printer(PhotoList(1), options);
    EXPECT_EQ(printer.PageCount(), 1);
    // A lone photo is repeated as index 0 in each cell and still makes one sheet.
    EXPECT_EQ(printer.PhotosOfPage(1), (QList<int>{0, 0, 0, 0}));
}

TEST(SheetPhotos, PathsWithCommasAndQuotesStayWhole) {
    // A comma inside quotes does not split the path, and a doubled quote inside them stands for
    // one quote character.
    TImagePrinter printer(QStringLiteral("\"/a, b/x.jpg\",\"/c/say \"\"hi\"\".jpg\""), {});
    EXPECT_EQ(printer.PrintFiles(),
              (QStringList{QStringLiteral("/a, b/x.jpg"), QStringLiteral("/c/say \"hi\".jpg")}));
}

// Starting point for the placement tests: no caption to take height from the cell and no best fit
// to turn the photo, so a test switches on just what it checks.
TSheetOptions Plain() {
    TSheetOptions options;
    options.DrawImageName = false;
    options.OrientationType = TSheetOptions::otPortrait;
    return options;
}

struct TPlaceCase {
    const char* Name;
    TImageRectangle Cell;
    QSize Photo;
    bool Scale;
    bool Stretch;
    bool BestFit;
    bool Turned;
    // In page coordinates, so the cell's own left and top are included.
    QRect Picture;
};

class CellPlacement : public testing::TestWithParam<TPlaceCase> {};

TEST_P(CellPlacement, PictureRectangle) {
    const TPlaceCase& c = GetParam();
    TSheetOptions options = Plain();
    options.ScaleImage = c.Scale;
    options.StretchImage = c.Stretch;
    if (c.BestFit)
        options.OrientationType = TSheetOptions::otBestFit;
    const TCellPlacement placement =
        TCellPlacement::Place(c.Cell, c.Photo, QStringLiteral("/p/x.jpg"), options);
    EXPECT_EQ(placement.Turned, c.Turned) << c.Name;
    EXPECT_EQ(placement.PictureRect, c.Picture) << c.Name;
}

const TImageRectangle Cell6{615, 543, 1200, 1056}; // 585 x 513, second column, second row
const TImageRectangle Page{0, 0, 1200, 1600};

// The picture is centred in its cell: (585 - 200) / 2 = 192 and (513 - 150) / 2 = 181. Scaling
// takes the smaller ratio, 585 / 200 = 2.925, so 150 becomes 438.75, rounded to 439. Best fit
// leaves a wide 400 x 300 photo upright when it fits as it is; with scale it is turned to 300 x
// 400 and grown four times to fill the page. The turned 12 MP photo leaves 15 and 10 pixels over,
// hence the offsets 7 and 5.
INSTANTIATE_TEST_SUITE_P(
    Table, CellPlacement,
    testing::Values(TPlaceCase{"small photo keeps its size, centred",
                               Cell6,
                               {200, 150},
                               false,
                               false,
                               false,
                               false,
                               QRect(615 + 192, 543 + 181, 200, 150)},
                    TPlaceCase{"scale grows it to the cell",
                               Cell6,
                               {200, 150},
                               true,
                               false,
                               false,
                               false,
                               QRect(615, 543 + 37, 585, 439)},
                    TPlaceCase{"full page stretches it",
                               Cell6,
                               {200, 150},
                               false,
                               true,
                               false,
                               false,
                               QRect(615, 543, 585, 513)},
                    TPlaceCase{"large photo shrinks keeping proportions",
                               Cell6,
                               {4000, 3000},
                               false,
                               false,
                               false,
                               false,
                               QRect(615, 543 + 37, 585, 439)},
                    TPlaceCase{"best fit turns a wide photo wider than a tall cell",
                               Page,
                               {1600, 1200},
                               false,
                               false,
                               true,
                               true,
                               QRect(0, 0, 1200, 1600)},
                    TPlaceCase{"turned 12 MP photo is limited to 1.92 MP, then fits",
                               Page,
                               {4000, 3000},
                               false,
                               false,
                               true,
                               true,
                               QRect(7, 5, 1185, 1590)},
                    TPlaceCase{"a small wide photo that fits is not turned",
                               Page,
                               {400, 300},
                               false,
                               false,
                               true,
                               false,
                               QRect(400, 650, 400, 300)},
                    TPlaceCase{"with scale a small wide photo is turned",
                               Page,
                               {400, 300},
                               true,
                               false,
                               true,
                               true,
                               QRect(0, 0, 1200, 1600)},
                    TPlaceCase{"portrait printing never turns",
                               Page,
                               {1600, 1200},
                               false,
                               false,
                               false,
                               false,
                               QRect(0, 350, 1200, 900)}));

TEST(CellPlacementCaption, SitsCentredUnderThePictureAndShrinksWhenTooWide) {
    TSheetOptions options = Plain();
    options.DrawImageName = true;
    const TCellPlacement small =
        TCellPlacement::Place(Cell6, {200, 150}, QStringLiteral("/p/Beach.day.jpg"), options);
    // Only the last extension is dropped, so the dot in the name stays.
    EXPECT_EQ(small.Caption, QStringLiteral("Beach.day"));
    EXPECT_EQ(small.CaptionPixelSize, TCellPlacement::CaptionPixels10);
    // Measured with the placement's own caption font, so the expected numbers follow the fonts of
    // the machine.
    const QFontMetrics metrics(TCellPlacement::CaptionFont(TCellPlacement::CaptionPixels10));
    // The caption's height + 1 comes off the bottom before the photo is centred.
    const int height = 513 - (metrics.height() + 1);
    EXPECT_EQ(small.PictureRect, QRect(615 + 192, 543 + (height - 150) / 2, 200, 150));
    // The picture's centre is 100 pixels from its left edge; the text starts half its own width
    // before that, directly below the 150 pixels of picture.
    EXPECT_EQ(small.CaptionTopLeft,
              QPoint(615 + 192 + 100 - metrics.horizontalAdvance(QStringLiteral("Beach.day")) / 2,
                     small.PictureRect.top() + 150));

    // Sixty wide letters do not fit the 241-pixel cell, which forces the smaller font.
    const QString wide = QString(60, u'W');
    const TCellPlacement narrow =
        TCellPlacement::Place({0, 0, 241, 277}, {100, 80},
                              QStringLiteral("/p/") + wide + QStringLiteral(".jpg"), options);
    EXPECT_EQ(narrow.CaptionPixelSize, TCellPlacement::CaptionPixels8);
    EXPECT_EQ(narrow.CaptionTopLeft.x(), narrow.PictureRect.left()); // never left of the picture
}

TEST(CellPlacementFrame, OutlinesThePictureInsideTheShrunkCell) {
    TSheetOptions options = Plain();
    options.DrawFrame = true;
    options.StretchImage = true;
    const TCellPlacement placement =
        TCellPlacement::Place(Cell6, {200, 150}, QStringLiteral("/p/x.jpg"), options);
    // The frame costs one pixel on each side, so 585 x 513 leaves 583 x 511 for the picture. An
    // outline drawn with a one-pixel pen covers one pixel more than its rectangle each way, so 584
    // x 512 reaches the cell's last column and row.
    EXPECT_EQ(placement.PictureRect, QRect(616, 544, 583, 511));
    EXPECT_EQ(placement.FrameRect, QRect(615, 543, 584, 512));
}

TEST(SheetFiles, LaterSheetsGetTheirNumberBeforeTheExtension) {
    EXPECT_EQ(TSheetOutput::SheetFileName(QStringLiteral("/o/sheet.jpg"), 1),
              QStringLiteral("/o/sheet.jpg"));
    EXPECT_EQ(TSheetOutput::SheetFileName(QStringLiteral("/o/sheet.jpg"), 3),
              QStringLiteral("/o/sheet-3.jpg"));
    // The dot belongs to the folder, so the file has no extension and the number goes at the end.
    EXPECT_EQ(TSheetOutput::SheetFileName(QStringLiteral("/o.d/sheet"), 2),
              QStringLiteral("/o.d/sheet-2"));
    // 200 pixels come off each side: 4960 - 400 = 4560 and 7016 - 400 = 6616.
    EXPECT_EQ(TSheetOutput::PrintArea({4960, 7016}), QRect(200, 200, 4560, 6616));
}

} // namespace

#include "printing/TPreviewFit.h"

namespace {

struct TFitCase {
    QSize Client;
    QSize Page;
    QSize Panel;
};

// Each 2% step drops fractions. The portrait height goes 740, 725, 710: 725 would leave only 35 of
// the client's 760 pixels, while 710 leaves 50. The landscape page takes eleven steps, its height
// going from 890 to 707 and its width from 1260 to 1004.
TEST(PreviewPanel, KeepsThePageProportionsInsideTheClient) {
    const QList<TFitCase> cases{
        // Portrait A4 at 300 dpi in a 1280 x 760 client: height first (523 x 740), then 2% steps.
        {{1280, 760}, {2480, 3508}, {501, 710}},
        // Landscape: width first (1260 x 890), then 2% steps until 40 pixels are left.
        {{1280, 760}, {3508, 2480}, {1004, 707}},
        // Too small a client or an empty page: no panel, and no endless loop.
        {{40, 500}, {2480, 3508}, {0, 0}},
        {{800, 600}, {0, 0}, {0, 0}}};
    for (const TFitCase& c : cases)
        EXPECT_EQ(PreviewPanelSize(c.Client, c.Page), c.Panel)
            << c.Client.width() << "x" << c.Client.height();
}

} // namespace
