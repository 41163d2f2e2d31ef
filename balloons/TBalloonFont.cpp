#include "TBalloonFont.h"

namespace {
// The height a font gets when no size is asked for (size 0 after a failed fit).
constexpr int DefaultPixelSize = 12;
} // namespace

int TBalloonFont::PixelSize(int size) {
    if (size <= 0)
        return DefaultPixelSize;
    // Points to pixels at 96 dots per inch, rounded to the nearest pixel.
    return (size * 96 + 36) / 72;
}

QFont TBalloonFont::At(int size) const {
    QFont font(Name);
    font.setPixelSize(PixelSize(size));
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
