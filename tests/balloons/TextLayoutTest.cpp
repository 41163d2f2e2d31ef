/*
 * Checks how text is broken into lines and how the font size for a box is found. Wrap breaks a
 * text for one given size and width; Fit looks for the largest size whose wrapped lines stay
 * within the box height and returns it with the lines, their count and their total height. Line
 * widths are measured through DrawnWidth with the layout's own font, because glyph widths differ
 * between systems.
 */
#include "balloons/TBalloonTextLayout.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

const QString TwoHundred = QStringLiteral(
    "Look at this view! We climbed for three hours to get here, and the sandwiches were "
    "squashed flat, but who cares when the whole valley lies at your feet like a map? Next "
    "year we bring better bread, ok.");

// How wide a line really is with the font it is drawn in.
double DrawnWidth(const TBalloonFont& font, int size, const QString& line) {
    return QFontMetricsF(font.At(size)).horizontalAdvance(line);
}

TEST(TextLayout, TwoHundredCharactersTheLargestSizeThatFits) {
    ASSERT_EQ(TwoHundred.size(), 200);
    const TBalloonFont font;
    const TTextFit fit = TBalloonTextLayout::Fit(TwoHundred, font, 140, 95);
    // Size 0 would mean that nothing fits, and the checks below need a real size.
    ASSERT_GE(fit.FontSize, 2);
    EXPECT_LT(fit.FontSize, 20);
    EXPECT_EQ(fit.FontSize % 2, 0);
    EXPECT_EQ(fit.LineCount, fit.Lines.size());
    EXPECT_EQ(fit.Total, fit.LineCount * fit.LineHeight);
    EXPECT_LE(fit.Total, 95);
    // One size larger no longer fits.
    const int larger = fit.FontSize + 2;
    const auto largerLines = TBalloonTextLayout::Wrap(TwoHundred, font, larger, 140);
    EXPECT_GT(largerLines.size() * TBalloonTextLayout::LineHeight(font, larger), 95);
    // Every line is drawn inside the box, and the words are all there in order.
    for (const QString& line : fit.Lines)
        EXPECT_LE(DrawnWidth(font, fit.FontSize, line), 140.5) << line.toStdString();
    // Joining with one space gives the text back because it has only single spaces and no word had
    // to be split.
    EXPECT_EQ(fit.Lines.join(QLatin1Char(' ')), TwoHundred);
}

TEST(TextLayout, ShortTextInALargeBoxFitsAt70) {
    const TTextFit fit = TBalloonTextLayout::Fit(QStringLiteral("Hi!"), TBalloonFont(), 400, 200);
    EXPECT_EQ(fit.FontSize, 70);
    EXPECT_EQ(fit.Lines, QStringList{QStringLiteral("Hi!")});
}

TEST(TextLayout, EmptyTextFitsAt70WithNoLine) {
    const TTextFit fit = TBalloonTextLayout::Fit(QString(), TBalloonFont(), 140, 95);
    // With no line to place, height sets no limit, so 70 is the top of the sizes tried.
    EXPECT_EQ(fit.FontSize, 70);
    EXPECT_EQ(fit.LineCount, 0);
    EXPECT_EQ(fit.Total, 0);
}

TEST(TextLayout, NothingFitsGivesSize0AndTheBoxHeight) {
    const TTextFit fit = TBalloonTextLayout::Fit(TwoHundred, TBalloonFont(), 30, 10);
    EXPECT_EQ(fit.FontSize, 0);
    // Without a fitting size, Total is the box height and not LineCount * LineHeight.
    EXPECT_EQ(fit.Total, 10);
    EXPECT_GT(fit.LineCount, 1);
}

TEST(TextLayout, AtMost101LinesAreKept) {
    QStringList many;
    for (int i = 0; i < 150; ++i)
        many << QString::number(i);
    const TTextFit fit =
        TBalloonTextLayout::Fit(many.join(QLatin1Char('\n')), TBalloonFont(), 100, 50);
    // LineCount counts all wrapped lines while Lines and LineWidths stop at 101, so a loop over
    // the lines must end at Lines.size(). The numbers start at 0, which makes "100" the 101st
    // line.
    EXPECT_EQ(fit.LineCount, 150);
    EXPECT_EQ(fit.Lines.size(), TBalloonTextLayout::MaxLines);
    EXPECT_EQ(fit.LineWidths.size(), TBalloonTextLayout::MaxLines);
    EXPECT_EQ(fit.Lines.last(), QStringLiteral("100"));
}

struct TWrapCase {
    const char* Name;
    const char* Text;
    int Width; // in multiples of the width of "mmmm" at size 20
    QStringList Expected;
};

class WrapRule : public testing::TestWithParam<TWrapCase> {};

TEST_P(WrapRule, Lines) {
    const TWrapCase& c = GetParam();
    const TBalloonFont font;
    // The cast drops a fraction of a pixel; the 2 added to the width below makes up for it, so
    // that four m's fit in one unit and a fifth does not.
    const int unit = static_cast<int>(DrawnWidth(font, 20, QStringLiteral("mmmm")));
    EXPECT_EQ(TBalloonTextLayout::Wrap(QString::fromUtf8(c.Text), font, 20, c.Width * unit + 2),
              c.Expected);
}

// A whole run of spaces goes at a break, but spaces at the start of the text stay. A \r\n counts
// as one break, and an empty line keeps its place. Ten m's at four to a line give 4, 4 and 2.
const TWrapCase WrapCases[] = {
    {"fits_on_one_line", "mm mm", 2, {"mm mm"}},
    {"breaks_between_words", "mmmm mmmm mm", 1, {"mmmm", "mmmm", "mm"}},
    {"own_line_breaks_stay", "mm\nmm\r\n\nmm", 4, {"mm", "mm", "", "mm"}},
    {"spaces_at_a_break_go", "mmmm     mmmm", 1, {"mmmm", "mmmm"}},
    {"long_word_broken", "mmmmmmmmmm", 1, {"mmmm", "mmmm", "mm"}},
    {"indent_stays", "  mm", 2, {"  mm"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, WrapRule, testing::ValuesIn(WrapCases),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST(TextLayout, LongWordPiecesFitAndRejoin) {
    const TBalloonFont font;
    const QString word = QString(40, QChar(0xE9)); // é
    const QStringList lines = TBalloonTextLayout::Wrap(word, font, 20, 60);
    ASSERT_GT(lines.size(), 1);
    // Joined without a separator, since splitting a word adds no hyphen and loses no character.
    EXPECT_EQ(lines.join(QString()), word);
    for (const QString& line : lines)
        EXPECT_LE(DrawnWidth(font, 20, line), 60.5);
}

TEST(TextLayout, BoxWithoutWidthStillEnds) {
    // Each line takes at least one character even when none fits; otherwise wrapping would make no
    // progress and never end.
    const QStringList lines =
        TBalloonTextLayout::Wrap(QStringLiteral("ab cd"), TBalloonFont(), 20, 0);
    EXPECT_EQ(lines, (QStringList{"a", "b", "c", "d"}));
}

// The composite save draws at another scale: twice the size in twice the width must give the
// same lines, or the saved photo would show other line breaks than the screen.
TEST(TextLayout, SameLinesAtTwiceTheScale) {
    const TBalloonFont font; // sizes 18 and 36 are 24 and 48 pixels
    // The line breaks can only be compared if the pixel size doubles exactly. Rounding could shift
    // a break, so the test stops here if it does not.
    ASSERT_EQ(TBalloonFont::PixelSize(36), 2 * TBalloonFont::PixelSize(18));
    for (int width : {90, 137, 200, 333})
        EXPECT_EQ(TBalloonTextLayout::Wrap(TwoHundred, font, 18, width),
                  TBalloonTextLayout::Wrap(TwoHundred, font, 36, 2 * width))
            << "width " << width;
}

} // namespace
