#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The font of a balloon's text: a name, a style and a colour. Its size is not part of it:
// the text fitting chooses the size for every layout.
struct TBalloonFont {
    QString Name = QStringLiteral("Comic Sans MS");
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor Color = Qt::black;

    bool operator==(const TBalloonFont&) const = default;

    // The font at a fitted size, in points at 96 dots per inch as the sizes 70 down to 2 are
    // meant, set in pixels without hinting so that it lays out alike at every scale.
    QFont At(int size) const;
    // Pixels of the em for a size; size 0 is the font's default height.
    static int PixelSize(int size);
};
