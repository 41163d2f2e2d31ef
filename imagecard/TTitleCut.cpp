#include "TTitleCut.h"

QString TTitleCut::Cut(const QString& text, int maxWidth, const TMeasure& width) {
    if (width(text) <= maxWidth)
        return text;
    static const QString Ellipsis = QStringLiteral("...");
    QString body = text;
    while (!body.isEmpty() && width(body + Ellipsis) > maxWidth) {
        body.chop(1);
        // Never leave half of a surrogate pair behind: it would show as a broken glyph.
        if (!body.isEmpty() && body.back().isHighSurrogate())
            body.chop(1);
    }
    return body + Ellipsis;
}
