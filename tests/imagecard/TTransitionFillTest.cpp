/*
 * Paints transition steps into an off-screen image and looks at the pixels they leave. A kind is
 * run for as many steps as StepCount gives for the area, or stopped early to see a partial shape.
 * Steps go onto the same image in rising order, so what one draws stays under the next.
 */
#include "imagecard/TTransitionFill.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Pixels of an area that are not yet the fill colour.
int Uncovered(const QImage& image, const QColor& color) {
    // The black that PaintSteps starts from differs from both test colours, so a pixel no step has
    // touched is counted.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != color)
                ++count;
    return count;
}

QImage PaintSteps(int kind, QSize area, const QColor& color, int steps) {
    QImage image(area, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (int step = 0; step < steps; ++step)
        TTransitionFill::PaintStep(painter, kind, area, step, color);
    return image;
}

TEST(TransitionFill, EveryKindCoversOddAndEvenAreasCompletely) {
    const QColor color(255, 0, 0);
    for (int kind = 0; kind < TTransitionFill::KindCount; ++kind) {
        for (const QSize area : {QSize(203, 151), QSize(64, 64), QSize(1, 1), QSize(9, 31)}) {
            // Steps run from 0 to StepCount - 1 and together must leave no pixel out, even in a
            // 1x1 area.
            const QImage image =
                PaintSteps(kind, area, color, TTransitionFill::StepCount(kind, area));
            EXPECT_EQ(Uncovered(image, color), 0)
                << "kind " << kind << " area " << area.width() << "x" << area.height();
        }
    }
}

TEST(TransitionFill, GrowsOnePixelOrOnePassPerStep) {
    const QColor color(0, 0, 255);
    const QSize area(101, 81);
    // Squares: after k + 1 steps a (2k + 1)-pixel square around the centre.
    const QImage square = PaintSteps(1, area, color, 11);
    // Eleven steps end with k = 10, a square of 21 pixels a side, so 8181 - 441 = 7740 pixels stay
    // black.
    EXPECT_EQ(Uncovered(square, color), 101 * 81 - 21 * 21);
    // Lines: the first pass draws rows 0, 10, 20...; row 1 waits for the second pass.
    const QImage lines = PaintSteps(3, area, color, 1);
    EXPECT_EQ(lines.pixelColor(50, 0), color);
    EXPECT_EQ(lines.pixelColor(50, 10), color);
    EXPECT_NE(lines.pixelColor(50, 1), color);
    EXPECT_EQ(TTransitionFill::StepCount(3, area), 10);
    EXPECT_TRUE(TTransitionFill::PausesAfter(4));
    EXPECT_FALSE(TTransitionFill::PausesAfter(1));
}

TEST(TransitionFill, EmptyAreaHasNoSteps) {
    for (int kind = 0; kind < TTransitionFill::KindCount; ++kind) {
        EXPECT_EQ(TTransitionFill::StepCount(kind, QSize(0, 0)), 0);
        EXPECT_EQ(TTransitionFill::StepCount(kind, QSize(-5, 10)), 0);
    }
}

TEST(TransitionFill, FourteenDistinctColoursChosenByRandom) {
    QSet<QRgb> colours;
    for (int i = 0; i < TTransitionFill::ColorCount; ++i)
        colours.insert(TTransitionFill::Color(i).rgb());
    EXPECT_EQ(colours.size(), 14);
    // The stub is given the number of choices and returns the last one. Getting colour 13 back
    // shows that the bound passed in is 14.
    EXPECT_EQ(TTransitionFill::RandomColor([](int n) { return n - 1; }),
              TTransitionFill::Color(13));
    EXPECT_EQ(TTransitionFill::Color(0), QColor(255, 0, 0)); // $0000FF is red
}

} // namespace
