/*
 * Checks the bitmap routines pixel by pixel on small pictures with known contents. Mirroring,
 * flipping and turning share one table in which each routine stands beside a formula for where its
 * pixels come from, and the same three tests run on every entry. The colour routines are checked
 * for thresholds, tolerances, points off the picture and targets that share pixels with their
 * source. A last test draws an enlarged bitmap on a canvas.
 */
#include "common/BitmapRoutines.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

// One pixel in the byte order of Format_BGR888. The channels are ints so that they print as
// numbers and take computed values without casts.
struct TBgr {
    int B;
    int G;
    int R;
    bool operator==(const TBgr&) const = default;
};

// Google Test finds this operator and prints pixels as (B1 G2 R3) in failure messages instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const TBgr& p) {
    return out << "(B" << p.B << " G" << p.G << " R" << p.R << ")";
}

// Works on BGR888 only: three bytes a pixel, with the row start taken from Qt because rows are
// padded to four bytes. Coordinates are not checked.
TBgr PixelOf(const QImage& image, int x, int y) {
    const uchar* p = image.constScanLine(y) + x * 3;
    return {p[0], p[1], p[2]};
}

void SetPixelOf(QImage& image, int x, int y, TBgr c) {
    uchar* p = image.scanLine(y) + x * 3;
    p[0] = static_cast<uchar>(c.B);
    p[1] = static_cast<uchar>(c.G);
    p[2] = static_cast<uchar>(c.R);
}

// Every pixel distinct: blue is the column, green the row, so a wrong mapping shows exactly
// where a pixel came from.
TBgr Marker(int x, int y) {
    // Distinct only while both coordinates stay below 256, since each is stored in one byte. The
    // largest test side is 130. Red mixes the two, so swapped channels show as well.
    return {x, y, (x * 7 + y * 13) & 0xFF};
}

QImage Distinct(int w, int h) {
    QImage image(w, h, QImage::Format_BGR888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            SetPixelOf(image, x, y, Marker(x, y));
    return image;
}

// A routine under test and its expected mapping. The mapping runs backwards, from new pixel to
// old, so checking every new pixel leaves no gap unnoticed. w and h are always the sides before
// the move.
struct TMove {
    const char* Name;
    void (*Routine)(QImage&);
    bool Turns; // new size H x W
    // the old pixel that new pixel (x, y) comes from
    std::function<QPoint(int x, int y, int w, int h)> From;
};

// Traced for RotateGraphic90 on a 3 x 2 picture: the result is 2 x 3 and its pixel (0, 0) comes
// from old (0, 1), the bottom-left corner, so the turn is clockwise. RotateBitmap270 takes its (0,
// 0) from old (2, 0), the top-right corner.
const TMove Moves[] = {
    {"MirrorBitmap", MirrorBitmap, false,
     [](int x, int y, int w, int) { return QPoint(w - 1 - x, y); }},
    {"FlipBitmap", FlipBitmap, false,
     [](int x, int y, int, int h) { return QPoint(x, h - 1 - y); }},
    {"RotateBitmap180", RotateBitmap180, false,
     [](int x, int y, int w, int h) { return QPoint(w - 1 - x, h - 1 - y); }},
    {"RotateGraphic90", RotateGraphic90, true,
     [](int x, int y, int, int h) { return QPoint(y, h - 1 - x); }},
    {"RotateBitmap270", RotateBitmap270, true,
     [](int x, int y, int w, int) { return QPoint(w - 1 - y, x); }},
};

class BitmapMoves : public testing::TestWithParam<TMove> {};

TEST_P(BitmapMoves, EveryPixelLandsWhereTheFormulaSays) {
    const TMove& move = GetParam();
    // Odd and even sides, one-pixel lines, widths whose rows are padded, sizes past one tile.
    const QSize sizes[] = {{1, 1}, {3, 2}, {2, 3}, {5, 5}, {1, 7}, {7, 1}, {130, 70}, {67, 129}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const int w = size.width();
        const int h = size.height();
        QImage image = Distinct(w, h);
        move.Routine(image);
        ASSERT_EQ(image.format(), QImage::Format_BGR888);
        // Fatal on purpose: with the wrong size the formula would yield points outside the old
        // picture and the comparison below would mean nothing.
        ASSERT_EQ(image.size(), move.Turns ? QSize(h, w) : QSize(w, h));
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPoint from = move.From(x, y, w, h);
                // The count goes up only for a pixel that differs, and only the first three are
                // reported in full, so a wholly wrong result does not flood the log. The total is
                // checked after the loops.
                if (PixelOf(image, x, y) != Marker(from.x(), from.y()) && ++wrong <= 3)
                    ADD_FAILURE() << "new (" << x << ", " << y << ") is " << PixelOf(image, x, y)
                                  << ", expected old (" << from.x() << ", " << from.y() << ")";
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_P(BitmapMoves, ConvertsOtherFormatsToTwentyFourBits) {
    const TMove& move = GetParam();
    // Four bytes a pixel, so a routine that assumed three without converting would misread it. One
    // marked pixel at (0, 0) shows that the move is still carried out after the conversion.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixelColor(0, 0, QColor(200, 100, 50));
    move.Routine(image);
    ASSERT_EQ(image.format(), QImage::Format_BGR888);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            const bool marked = move.From(x, y, 3, 2) == QPoint(0, 0);
            // QColor takes red first and TBgr blue first, so QColor(200, 100, 50) is expected as
            // {50, 100, 200}.
            EXPECT_EQ(PixelOf(image, x, y), (marked ? TBgr{50, 100, 200} : TBgr{30, 20, 10}));
        }
    }
}

TEST_P(BitmapMoves, LeavesANullPictureAlone) {
    QImage image;
    GetParam().Routine(image);
    EXPECT_TRUE(image.isNull());
}

INSTANTIATE_TEST_SUITE_P(All, BitmapMoves, testing::ValuesIn(Moves),
                         [](const testing::TestParamInfo<TMove>& move) {
                             return std::string(move.param.Name);
                         });

// One row of test pixels followed by a bottom-left corner pixel in the last row.
QImage Row(const std::vector<TBgr>& pixels, TBgr bottomLeft) {
    // The second row keeps the replacement colour out of the tested row. The fill is QColor(1, 2,
    // 3), which reads back as {3, 2, 1}.
    QImage image(static_cast<int>(pixels.size()), 2, QImage::Format_BGR888);
    image.fill(QColor(1, 2, 3));
    for (int x = 0; x < image.width(); ++x)
        SetPixelOf(image, x, 0, pixels[static_cast<size_t>(x)]);
    SetPixelOf(image, 0, 1, bottomLeft);
    return image;
}

// The comparison is strict: 31 passes a threshold of 30 and 30 does not. So -1 turns even black to
// white, and 255 turns even white to black. One low channel is enough for black, as {200, 10, 200}
// at 100 shows.
TEST(BitmapColours, MakeBlackWhiteNeedsAllThreeAboveTheThreshold) {
    struct TCase {
        TBgr Pixel;
        int Threshold;
        bool White;
    };
    const TCase cases[] = {
        {{31, 31, 31}, 30, true},  {{30, 31, 31}, 30, false},    {{31, 30, 31}, 30, false},
        {{31, 31, 30}, 30, false}, {{255, 255, 255}, 254, true}, {{255, 255, 255}, 255, false},
        {{0, 0, 0}, -1, true},     {{200, 10, 200}, 100, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Pixel << " threshold " << c.Threshold);
        QImage target;
        // The point (5, 5) lies outside this 1 x 2 picture and the result must still be right:
        // only the threshold counts here.
        MakeBlackWhite(Row({c.Pixel}, {9, 9, 9}), {5, 5, c.Threshold}, target);
        ASSERT_EQ(target.format(), QImage::Format_BGR888);
        const int level = c.White ? 255 : 0;
        EXPECT_EQ(PixelOf(target, 0, 0), (TBgr{level, level, level}));
    }
}

// The reference colour is read at the given point, here (0, 0), and matching pixels take the
// colour of the bottom-left pixel. Each channel is compared by itself, not as a sum: {102, 152,
// 202} is 2 away in all three and is replaced at tolerance 2, while {100, 150, 203} needs 3. At -1
// not even the reference matches itself.
TEST(BitmapColours, ReplaceColorWithTransparentUsesTheToleranceOnEachChannel) {
    const TBgr reference{100, 150, 200};
    const TBgr corner{7, 8, 9};
    const std::vector<TBgr> pixels = {
        reference,       {101, 150, 200}, {100, 148, 200}, {100, 150, 203},
        {102, 152, 202}, {99, 149, 197},  {0, 0, 0},
    };
    struct TCase {
        int Tolerance;
        std::vector<bool> Replaced;
    };
    const TCase cases[] = {
        {0, {true, false, false, false, false, false, false}},
        {1, {true, true, false, false, false, false, false}},
        {2, {true, true, true, false, true, false, false}},
        {3, {true, true, true, true, true, true, false}},
        {-1, {false, false, false, false, false, false, false}},
    };
    const QImage source = Row(pixels, corner);
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "tolerance " << c.Tolerance);
        QImage target;
        ASSERT_TRUE(ReplaceColorWithTransparent(source, {0, 0, c.Tolerance}, target));
        for (int x = 0; x < source.width(); ++x) {
            SCOPED_TRACE(x);
            EXPECT_EQ(PixelOf(target, x, 0),
                      c.Replaced[static_cast<size_t>(x)] ? corner : pixels[static_cast<size_t>(x)]);
        }
        EXPECT_EQ(PixelOf(target, 0, 1), corner);
        EXPECT_EQ(PixelOf(target, 1, 1), (TBgr{3, 2, 1})); // the filler stays
    }
    // The source is not touched.
    EXPECT_EQ(PixelOf(source, 0, 0), reference);
}

// The points lie one step past each edge, plus a corner and a far one. Tolerance 255 would replace
// everything if the point were accepted, and the 1 x 1 target shows that a refusal does not touch
// it.
TEST(BitmapColours, ReplaceColorWithTransparentIgnoresAPointOffThePicture) {
    const QImage source = Distinct(4, 3);
    const QPoint outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {4, 3}, {100000, 100000}};
    for (const QPoint p : outside) {
        SCOPED_TRACE(testing::Message() << p.x() << ", " << p.y());
        QImage target(1, 1, QImage::Format_BGR888);
        target.fill(Qt::red);
        EXPECT_FALSE(ReplaceColorWithTransparent(source, {p.x(), p.y(), 255}, target));
        EXPECT_EQ(target.size(), QSize(1, 1));
    }
    // The last pixel is on it: with tolerance 255 everything takes the corner colour.
    QImage target;
    ASSERT_TRUE(ReplaceColorWithTransparent(source, {3, 2, 255}, target));
    // The bottom-left pixel of this 4 x 3 picture is (0, 2).
    EXPECT_EQ(PixelOf(target, 3, 0), Marker(0, 2));
}

TEST(BitmapColours, NullSourceLeavesTheTargetAlone) {
    QImage target = Distinct(2, 2);
    EXPECT_FALSE(ReplaceColorWithTransparent(QImage(), {0, 0, 0}, target));
    MakeBlackWhite(QImage(), {0, 0, 0}, target);
    EXPECT_EQ(target, Distinct(2, 2));
}

TEST(BitmapColours, ReusedOrSharedTargetsNeverChangeTheSource) {
    const QImage original = Distinct(5, 4);
    const TColorParams params{0, 0, 3};
    QImage expected;
    MakeBlackWhite(original, params, expected);

    QImage reused(5, 4, QImage::Format_BGR888); // a target of the right size is written over
    reused.fill(Qt::green);
    MakeBlackWhite(original, params, reused);
    EXPECT_EQ(reused, expected);

    // QImage copies share their pixels until one is written. Source and target are also the same
    // object here, so the routine must neither read pixels it has already overwritten wrongly nor
    // write through to the original.
    QImage shared = original; // same pixels until written
    MakeBlackWhite(shared, params, shared);
    EXPECT_EQ(shared, expected);
    EXPECT_EQ(original, Distinct(5, 4));

    QImage self = Distinct(5, 4);
    ASSERT_TRUE(ReplaceColorWithTransparent(self, {1, 1, 0}, self));
    // At tolerance 0 only (1, 1) matches, as all markers differ. It takes the marker of the
    // bottom-left pixel (0, 3), and its neighbour stays.
    EXPECT_EQ(PixelOf(self, 1, 1), Marker(0, 3));
    EXPECT_EQ(PixelOf(self, 2, 1), Marker(2, 1));
}

// The first pixel is black with alpha 0. Merely dropping the alpha would leave black; on white it
// becomes 255, which passes the threshold of 254.
TEST(BitmapColours, TransparentSourcePixelsAreDrawnOnWhite) {
    QImage source(2, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgba(0, 0, 0, 0));
    source.setPixel(1, 0, qRgba(10, 20, 30, 255));
    QImage target;
    MakeBlackWhite(source, {0, 0, 254}, target);
    EXPECT_EQ(PixelOf(target, 0, 0), (TBgr{255, 255, 255}));
    EXPECT_EQ(PixelOf(target, 1, 0), (TBgr{0, 0, 0}));
}

TEST(BitmapDrawing, StretchDrawBitmapCopiesEachPixelIntoItsBlock) {
    QImage canvas(6, 6, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    const QImage bitmap = Distinct(2, 2);
    {
        // The painter lives in its own block so that it has finished with the canvas before the
        // pixels are read.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true); // must not blend
        StretchDrawBitmap(painter, QRect(1, 1, 4, 4), bitmap);
    }
    const QImage result = canvas.convertToFormat(QImage::Format_BGR888);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            // The 2 x 2 bitmap fills a 4 x 4 square, so each pixel becomes a 2 x 2 block: x = 3
            // comes from column (3 - 1) / 2 = 1. The white border shows that nothing is drawn
            // outside the rectangle.
            const bool inside = x >= 1 && x <= 4 && y >= 1 && y <= 4;
            EXPECT_EQ(PixelOf(result, x, y),
                      (inside ? Marker((x - 1) / 2, (y - 1) / 2) : TBgr{255, 255, 255}));
        }
    }
}

} // namespace
