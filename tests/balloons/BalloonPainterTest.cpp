/*
 * Paints balloons on a plain grey image and judges them by single pixels, counts along a row and
 * the area covered by text. Draw first prepares the painter as for the screen and then paints; the
 * result of fitting the text is kept in a TMemValue. Tests that look at the font size or the
 * number of layouts pass their own, the others use one that lasts for a single drawing. Text is
 * drawn in red where it has to be found, apart from black lines and yellow fill.
 */
#include "balloons/TBalloonPainter.h"
#include "balloons/TBalloonShapes.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Differs from the line and fill colours, so a pixel still equal to it was left unpainted.
const QRgb Background = qRgb(128, 128, 128);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Yellow = qRgb(255, 255, 0);

// Long enough that it has to be wrapped and shrunk in a balloon of normal size.
const QString TwoHundred = QStringLiteral(
    "Look at this view! We climbed for three hours to get here, and the sandwiches were "
    "squashed flat, but who cares when the whole valley lies at your feet like a map? Next "
    "year we bring better bread, ok.");

// The balloon drawn as on screen over a grey photo at (0, 0) of the canvas.
QImage Draw(const TBalloonModel& model, TMemValue& cache, QSize canvas = QSize(260, 160)) {
    QImage image(canvas, QImage::Format_ARGB32);
    image.fill(Background);
    QPainter painter(&image);
    TBalloonPainter::PrepareScreen(painter, model);
    // Only the size of the model's rectangle is used and its position dropped, so pixel
    // coordinates in the tests count from the control's corner.
    TBalloonPainter::Paint(painter, QRect(QPoint(0, 0), model.Bounds().size()), model, cache);
    return image;
}

QImage Draw(const TBalloonModel& model, QSize canvas = QSize(260, 160)) {
    // A new cache for this one drawing, so nothing fitted earlier can carry over.
    TMemValue cache;
    return Draw(model, cache, canvas);
}

bool IsRed(QRgb pixel) {
    // Grey, black and yellow have equal red and green and score 0. The smoothed edge of a letter
    // still counts: half red over the grey is about (191, 64, 64), a difference of 127.
    return qRed(pixel) - qGreen(pixel) > 60;
}

// Where the red text landed; empty when nowhere.
QRect RedArea(const QImage& image) {
    // Starts as a null rectangle, which uniting ignores, so the first red pixel does not drag (0,
    // 0) into the area.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsRed(image.pixel(x, y)))
                area |= QRect(x, y, 1, 1);
    return area;
}

int CountInRow(const QImage& image, int y, int from, int to, QRgb colour) {
    int count = 0;
    // Both ends count: 92 to 108 is 17 pixels. The range has to lie inside the image.
    for (int x = from; x <= to; ++x)
        count += image.pixel(x, y) == colour;
    return count;
}

TBalloonModel Talk(TBalloonFocus focus) {
    TBalloonModel model;
    model.SetBalloonFocus(bfNone);
    model.SetBalloonFocus(focus);
    return model;
}

TBalloonFont RedFont() {
    TBalloonFont font;
    font.Color = Qt::red;
    return font;
}

// Bottom tail of a 200 x 120 talk balloon: base (90, 98)-(110, 98), tip (100, 120); the
// body's lower outline runs along row 98.
TEST(BalloonPainter, FilledTalkTailCoversTheOutlineAtItsBase) {
    TBalloonModel model = Talk(bfBottom);
    model.SetBalloonColor(Yellow);
    const QImage image = Draw(model);
    EXPECT_EQ(image.pixel(100, 50), Yellow);  // body filled
    EXPECT_EQ(image.pixel(100, 108), Yellow); // tail filled
    EXPECT_EQ(image.pixel(100, 98), Yellow);  // no outline across the base
    EXPECT_EQ(image.pixel(40, 98), Black);    // outline elsewhere
    EXPECT_EQ(image.pixel(100, 130), Background);
}

TEST(BalloonPainter, UnfilledTalkOutlineOpensUnderTheTail) {
    const QImage image = Draw(Talk(bfBottom));
    EXPECT_EQ(image.pixel(100, 50), Background); // transparent body
    // The base runs from 90 to 110; two pixels at either end are left out because the tail's sides
    // start there.
    EXPECT_EQ(CountInRow(image, 98, 92, 108, Background), 17);
    EXPECT_EQ(image.pixel(40, 98), Black);
    EXPECT_EQ(image.pixel(160, 98), Black);
    // Row 109 is halfway from the base at 98 to the tip at 120, so the sides cross it near x = 95
    // and x = 105. Only some black is asked for, as a slanted line need not fill a given pixel.
    EXPECT_GT(CountInRow(image, 109, 92, 98, Black), 0); // the tail's sides are drawn
    EXPECT_GT(CountInRow(image, 109, 102, 108, Black), 0);
}

TEST(BalloonPainter, SideTailOpensAColumn) {
    const QImage image = Draw(Talk(bfRight)); // base (198, 40)-(198, 60)
    EXPECT_EQ(image.pixel(198, 50), Background);
    EXPECT_EQ(image.pixel(198, 35), Black); // below the rounded corner
}

TEST(BalloonPainter, MouseDownDrawsNoFillAndNoText) {
    TBalloonModel model = Talk(bfBottom);
    model.SetBalloonColor(Yellow);
    model.SetFont(RedFont());
    model.SetText(QStringLiteral("Hi"));
    // Shows first that this text is drawn at all; without it the empty area below would prove
    // nothing.
    EXPECT_FALSE(RedArea(Draw(model)).isEmpty());
    model.SetMouseIsDown(true);
    const QImage pressed = Draw(model);
    EXPECT_TRUE(RedArea(pressed).isEmpty());
    EXPECT_EQ(pressed.pixel(100, 50), Background);
    EXPECT_EQ(pressed.pixel(40, 98), Black); // the outline stays
}

TEST(BalloonPainter, TalkWithoutBorderDrawsNothing) {
    TBalloonModel model = Talk(bfBottom);
    model.SetBalloonColor(Yellow);
    model.SetText(QStringLiteral("Hi"));
    // Hiding the border also takes away the fill and the text set above, so the whole image must
    // equal plain grey.
    model.SetBorderVisible(false);
    const QImage image = Draw(model);
    QImage untouched(image.size(), QImage::Format_ARGB32);
    untouched.fill(Background);
    EXPECT_EQ(image, untouched);
}

TEST(BalloonPainter, ThinkBubblesOnlyForCornerTails) {
    TBalloonModel model;
    model.SetBalloonType(btThink);
    model.SetBalloonFocus(bfNone);
    model.SetBalloonFocus(bfBottomRight); // bubbles (205, 98)-(220, 120), (175, 65)-(205, 98)
    const QImage corner = Draw(model);
    // Row 109 goes through the middle of the outer bubble and lies below the body, so black found
    // here belongs to the bubble. Row 81 crosses the inner one.
    EXPECT_GT(CountInRow(corner, 109, 200, 222, Black), 0);
    EXPECT_GT(CountInRow(corner, 81, 170, 206, Black), 0);
    model.SetBalloonFocus(bfBottom);
    const QImage bottom = Draw(model);
    // The body ends at row 100, so with a bottom tail these rows must be grey over the full width
    // of the canvas.
    for (int y = 102; y < 160; ++y)
        EXPECT_EQ(CountInRow(bottom, y, 0, 259, Background), 260) << "row " << y;
}

TEST(BalloonPainter, StressOutlineWithItsSpikes) {
    TBalloonModel model;
    model.SetBalloonType(btScreem); // 200 x 100
    model.SetBalloonColor(Yellow);
    const QImage image = Draw(model);
    EXPECT_EQ(image.pixel(0, 0), Black);
    // The spike's point (200, 100) lies just past the last pixel of a 200 x 100 balloon, so black
    // anywhere near that corner is accepted.
    EXPECT_GT(CountInRow(image, 99, 196, 201, Black) + CountInRow(image, 100, 196, 201, Black), 0);
    EXPECT_EQ(image.pixel(100, 50), Yellow);
    EXPECT_EQ(image.pixel(5, 20), Background); // between the corner spike and the notch
}

struct TFrameCase {
    const char* Name;
    bool Printing, LineColorSet;
    int MinBlack, MaxBlack; // black pixels along the frame's top row, out of 180
};

class TextObjectFrame : public testing::TestWithParam<TFrameCase> {};

TEST_P(TextObjectFrame, GuideBoxOrFrame) {
    const TFrameCase& c = GetParam();
    TBalloonModel model;
    model.SetBalloonType(btText);
    model.SetBalloonFocus(bfNone); // 180 x 100
    // Printing drops the dotted guide box, but a frame with a chosen line colour stays.
    model.SetPrinting(c.Printing);
    if (c.LineColorSet)
        model.SetLineColor(Qt::black);
    // Row 0 from 0 to 179 is the whole top side. A dotted line may fall anywhere from 40 to 140
    // whatever its pattern, and a solid one may lack two pixels.
    const int black = CountInRow(Draw(model), 0, 0, 179, Black);
    EXPECT_GE(black, c.MinBlack);
    EXPECT_LE(black, c.MaxBlack);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextObjectFrame,
                         testing::Values(TFrameCase{"dotted_on_screen", false, false, 40, 140},
                                         TFrameCase{"none_when_printing", true, false, 0, 0},
                                         TFrameCase{"solid_with_line_colour", false, true, 178,
                                                    180},
                                         TFrameCase{"solid_when_printing", true, true, 178, 180}),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST(BalloonPainter, ShortTextFitsAt70CentredOnTheBody) {
    TBalloonModel model = Talk(bfBottom);
    // Set after the tail has been chosen, so the 20 for the tail comes out of the 240.
    model.SetBounds(QRect(0, 0, 400, 240)); // body 400 x 220, text box 360 x 215
    model.SetFont(RedFont());
    model.SetText(QStringLiteral("Hi!"));
    TMemValue cache;
    const QRect text = RedArea(Draw(model, cache, QSize(420, 260)));
    EXPECT_EQ(cache.Fit.FontSize, 70);
    EXPECT_GT(text.height(), 50);
    EXPECT_NEAR(text.center().x(), 200, 8);
    // The body's middle is 220 / 2 = 110, not the control's 120. The margin is wider than sideways
    // because the letters' ink does not fill the line height evenly.
    EXPECT_NEAR(text.center().y(), 110, 20);
}

TEST(BalloonPainter, LongTextShrinksAndStaysInsideTheBody) {
    TBalloonModel model = Talk(bfBottom); // body 200 x 100, text box 160 x 95
    model.SetFont(RedFont());
    model.SetText(TwoHundred);
    TMemValue cache;
    const QRect text = RedArea(Draw(model, cache));
    EXPECT_LT(cache.Fit.FontSize, 20);
    EXPECT_GT(cache.Fit.LineCount, 3);
    ASSERT_FALSE(text.isEmpty());
    // The text box, centred in the body, covers x from 20 to 180; this allows five pixels more on
    // either side for letters that overhang.
    EXPECT_TRUE(QRect(15, 0, 170, 100).contains(text))
        << text.x() << "," << text.y() << " " << text.width() << "x" << text.height();
}

TEST(BalloonPainter, QuarterTurnedTextRunsUpward) {
    TBalloonModel model;
    model.SetBalloonType(btText);
    model.SetBalloonFocus(bfNone);
    model.SetBounds(QRect(0, 0, 200, 60));
    model.SetFont(RedFont());
    model.SetText(QStringLiteral("Happy days"));
    const QRect flat = RedArea(Draw(model));
    model.SetRotateType(rt90); // 60 x 200
    // The turned balloon is 200 high and would be cut off by the usual canvas of 160.
    const QRect turned = RedArea(Draw(model, QSize(100, 220)));
    EXPECT_GT(flat.width(), flat.height());
    EXPECT_GT(turned.height(), turned.width());
    EXPECT_TRUE(QRect(0, 0, 60, 200).contains(turned));
}

TEST(BalloonPainter, CacheSkipsTheFitUntilSomethingChanges) {
    TBalloonModel model = Talk(bfBottom);
    model.SetText(TwoHundred);
    TMemValue cache;
    Draw(model, cache);
    Draw(model, cache);
    // The second drawing found nothing changed and took the stored fit. Below, another text,
    // another size and the Dirty mark add one layout each.
    EXPECT_EQ(cache.Layouts, 1);
    model.SetText(TwoHundred + QStringLiteral("!"));
    Draw(model, cache);
    EXPECT_EQ(cache.Layouts, 2);
    model.SetBounds(QRect(0, 0, 260, 120));
    Draw(model, cache);
    EXPECT_EQ(cache.Layouts, 3);
    cache.Dirty = true;
    Draw(model, cache);
    EXPECT_EQ(cache.Layouts, 4);
}

} // namespace
