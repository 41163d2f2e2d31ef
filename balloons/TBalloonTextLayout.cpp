/*
 * Finds the largest font size at which a text, wrapped to a width, fits a height. TMeasuredText
 * splits the text into paragraphs and those into runs, measuring each run once at the reference
 * size. Its Wrap replays the line breaking for a given scale, so Fit can try size after size with
 * arithmetic on the widths and asks the font only for line heights. A last pass at the chosen size
 * collects the lines and widths to be painted.
 */
#include "TBalloonTextLayout.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <cmath>
#include <vector>

namespace {

// Widths are measured at this pixel size and scaled; unhinted advances scale linearly.
constexpr double ReferencePixels = 200.0;
// Rounding noise of the scaled sums must not push a line that fits exactly onto two.
constexpr double WidthTolerance = 1e-6;

// A run made up only of spaces and tabs, or holding none. Breaks and Advances run in parallel and
// stay empty until the word first has to be broken.
struct TToken {
    QString Text;
    double Width = 0; // at the reference size
    bool Space = false;
    std::vector<int> Breaks;      // grapheme ends, for breaking a word wider than the box
    std::vector<double> Advances; // width up to each grapheme end
};

struct TParagraph {
    std::vector<TToken> Tokens;
};

bool IsSpace(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The text measured once at the reference size.
class TMeasuredText {
public:
    // An empty text leaves no paragraphs, whereas a blank line within a text becomes a paragraph
    // without tokens. Runs alternate, so Wrap never meets two space tokens in a row.
    TMeasuredText(const QString& text, const TBalloonFont& font)
        : FFont(ReferenceFont(font))
        , FMetrics(FFont) {
        if (text.isEmpty())
            return;
        QString plain = text;
        plain.remove(QLatin1Char('\r'));
        for (const QString& line : plain.split(QLatin1Char('\n'))) {
            TParagraph paragraph;
            int start = 0;
            while (start < line.size()) {
                const bool space = IsSpace(line.at(start));
                int end = start;
                while (end < line.size() && IsSpace(line.at(end)) == space)
                    ++end;
                TToken token;
                token.Text = line.mid(start, end - start);
                token.Space = space;
                token.Width = FMetrics.horizontalAdvance(token.Text);
                paragraph.Tokens.push_back(std::move(token));
                start = end;
            }
            FParagraphs.push_back(std::move(paragraph));
        }
    }

    // Runs the wrap at scale (pixels per reference pixel); output(line, width) for each line
    // when given. Returns the number of lines.
    template <class Output> int Wrap(double scale, double width, Output&& output) {
        int count = 0;
        for (TParagraph& paragraph : FParagraphs) {
            QString line;
            double lineWidth = 0;
            bool hasContent = false;
            bool paragraphStart = true;
            QString spaceText;
            double spaceWidth = 0;
            const auto flush = [&] {
                output(line, lineWidth);
                ++count;
                line.clear();
                lineWidth = 0;
                hasContent = false;
                paragraphStart = false;
            };
            for (TToken& token : paragraph.Tokens) {
                const double w = token.Width * scale;
                if (token.Space) {
                    // Held back until a word follows, so spaces at the end of a paragraph never
                    // reach a line or its width.
                    spaceText = token.Text;
                    spaceWidth = w;
                    continue;
                }
                if (hasContent) {
                    // With a width of 100, words of 40, 40 and 30 and spaces of 5, the second word
                    // fits at 85; the third would reach 120 and opens a new line.
                    if (lineWidth + spaceWidth + w <= width + WidthTolerance) {
                        line += spaceText + token.Text;
                        lineWidth += spaceWidth + w;
                        spaceText.clear();
                        spaceWidth = 0;
                        continue;
                    }
                    // The spaces at a break go.
                    flush();
                    spaceText.clear();
                    spaceWidth = 0;
                }
                if (paragraphStart && !spaceText.isEmpty() &&
                    spaceWidth + w <= width + WidthTolerance) {
                    line = spaceText + token.Text; // indentation the user typed stays
                    lineWidth = spaceWidth + w;
                } else if (w <= width + WidthTolerance) {
                    line = token.Text;
                    lineWidth = w;
                } else {
                    BreakWord(token, scale, width, line, lineWidth, flush);
                }
                // Set after BreakWord, whose flushes clear it: the word's last piece is still open
                // and the next word may join it.
                hasContent = true;
                spaceText.clear();
                spaceWidth = 0;
            }
            // Every paragraph is at least one line, an empty one included.
            if (hasContent || paragraphStart)
                flush();
        }
        return count;
    }

    bool Empty() const { return FParagraphs.empty(); }

private:
    static QFont ReferenceFont(const TBalloonFont& font) {
        // The size asked for here has no effect on the widths, as the next line replaces it.
        QFont reference = font.At(TBalloonTextLayout::StartSize);
        reference.setPixelSize(static_cast<int>(ReferencePixels));
        return reference;
    }

    // A word wider than the box: as many whole characters on each line as fit, at least one.
    template <class Flush>
    void BreakWord(TToken& token, double scale, double width, QString& line, double& lineWidth,
                   Flush&& flush) {
        // Measured on first need and kept in the token, so later passes at other sizes reuse it.
        if (token.Breaks.empty())
            MeasureGraphemes(token);
        int from = 0;
        double fromAdvance = 0;
        for (size_t i = 0; i < token.Breaks.size(); ++i) {
            const double upTo = (token.Advances[i] - fromAdvance) * scale;
            const bool last = i + 1 == token.Breaks.size();
            // Looks one character ahead, so a character wider than the box still gets its own line
            // and the loop moves on. With scaled advances 30, 60, 90, 120, 150 and a width of 70,
            // lines end at 60 and 120, and the last 30 stay in line for the caller.
            const bool nextFits =
                !last && (token.Advances[i + 1] - fromAdvance) * scale <= width + WidthTolerance;
            if (!last && nextFits)
                continue;
            line = token.Text.mid(from, token.Breaks[i] - from);
            lineWidth = upTo;
            if (last)
                break;
            flush();
            from = token.Breaks[i];
            fromAdvance = token.Advances[i];
        }
    }

    void MeasureGraphemes(TToken& token) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, token.Text);
        double advance = 0;
        int previous = 0;
        // The finder returns -1 at the end. Clusters are measured one by one, so a letter keeps
        // its combining accent, and the sum may differ from token.Width where the font kerns.
        for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
            const int end = static_cast<int>(at);
            advance += FMetrics.horizontalAdvance(token.Text.mid(previous, end - previous));
            token.Breaks.push_back(end);
            token.Advances.push_back(advance);
            previous = end;
        }
    }

    // Has to be declared before FMetrics, which is constructed from it.
    QFont FFont;
    QFontMetricsF FMetrics;
    std::vector<TParagraph> FParagraphs;
};

// A PixelSize of 50 gives 0.25, which turns a run of 400 reference pixels into 100.
double ScaleOf(int size) {
    return TBalloonFont::PixelSize(size) / ReferencePixels;
}

} // namespace

int TBalloonTextLayout::LineHeight(const TBalloonFont& font, int size) {
    return QFontMetrics(font.At(size)).height();
}

QStringList TBalloonTextLayout::Wrap(const QString& text, const TBalloonFont& font, int size,
                                     int width) {
    TMeasuredText measured(text, font);
    QStringList lines;
    measured.Wrap(ScaleOf(size), width, [&lines](const QString& line, double) { lines << line; });
    return lines;
}

TTextFit TBalloonTextLayout::Fit(const QString& text, const TBalloonFont& font, int boxWidth,
                                 int boxHeight) {
    TMeasuredText measured(text, font);
    const auto count = [&](int size) {
        return measured.Wrap(ScaleOf(size), boxWidth, [](const QString&, double) {});
    };
    TTextFit fit;
    fit.FontSize = 0;
    for (int size = StartSize; size >= SizeStep; size -= SizeStep) {
        const int height = LineHeight(font, size);
        // An empty text counts no lines, so StartSize is accepted at once for a box height of 0 or
        // more.
        const int lines = measured.Empty() ? 0 : count(size);
        // Sizes run downwards, so the first hit is the largest. In a box 75 high, 3 lines of 30
        // fail, and 2 lines of 28 pass with a total of 56.
        if (lines * height <= boxHeight) {
            fit.FontSize = size;
            fit.Total = lines * height;
            break;
        }
    }
    fit.LineHeight = LineHeight(font, fit.FontSize);
    // The painter divides Total by LineCount, so this spreads the lines over the box height.
    if (fit.FontSize == 0)
        fit.Total = boxHeight;
    if (measured.Empty())
        return fit;
    // Wraps once more because the passes above only counted. LineCount can exceed the stored
    // lines: of 120, the first 101 are kept.
    fit.LineCount =
        measured.Wrap(ScaleOf(fit.FontSize), boxWidth, [&fit](const QString& line, double width) {
            // Lines beyond the cache are counted but not kept.
            if (fit.Lines.size() < MaxLines) {
                fit.Lines << line;
                fit.LineWidths << static_cast<int>(std::lround(width));
            }
        });
    return fit;
}
