#pragma once

#include "TBalloonFont.h"

#include <QList>
#include <QString>
#include <QStringList>

// A text wrapped and sized to fit a box.
struct TTextFit {
    int FontSize = 0;   // 70, 68, ... 2, or 0 when even size 2 does not fit
    int LineHeight = 0; // pixels per line at that size
    int Total = 0;      // the lines' height; the box height when nothing fitted
    int LineCount = 0;  // every wrapped line, also those beyond the stored ones
    QStringList Lines;  // at most MaxLines
    QList<int> LineWidths;
};

// Fitting of balloon text: wrap at the box width, from size 70 down by 2 until the lines fit
// the box height.
//
// The wrap rule is this class's own and the same everywhere: the text's own line breaks stay,
// lines break between words (the spaces at a break are dropped) and a word wider than the box
// is broken between characters. Widths are measured once at a large reference size and scaled,
// so a size costs arithmetic only, and the same text wraps alike on screen and in a file
// drawn at another scale.
class TBalloonTextLayout {
public:
    static constexpr int MaxLines = 101;
    static constexpr int StartSize = 70;
    static constexpr int SizeStep = 2;

    static TTextFit Fit(const QString& text, const TBalloonFont& font, int boxWidth, int boxHeight);
    // The lines of text wrapped at width with the font at size.
    static QStringList Wrap(const QString& text, const TBalloonFont& font, int size, int width);
    // The font's text height at a size.
    static int LineHeight(const TBalloonFont& font, int size);
};
