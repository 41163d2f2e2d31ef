#include "ScreensaverRules.h"

#include <algorithm>

namespace {

bool IsBlank(QChar c) {
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// From the opening quote at text[at]: the quoted text, "" read as ", up to the closing quote
// (or the end); at is left after the closing quote.
QString QuotedItem(const QString& text, qsizetype& at) {
    QString item;
    ++at;
    while (at < text.size()) {
        if (text[at] == u'"') {
            if (at + 1 < text.size() && text[at + 1] == u'"') {
                item += u'"';
                at += 2;
                continue;
            }
            ++at;
            return item;
        }
        item += text[at++];
    }
    return item;
}

} // namespace

QStringList SplitFileList(const QString& value) {
    // A NUL ends the text, as it would end the characters the system hands over.
    QString text = u'"' + value + u'"';
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    QStringList items;
    qsizetype at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    while (at < text.size()) {
        if (text[at] == u'"') {
            items.append(QuotedItem(text, at));
        } else {
            const qsizetype start = at;
            while (at < text.size() && !IsBlank(text[at]) && text[at] != u',')
                ++at;
            items.append(text.mid(start, at - start));
        }
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        if (at < text.size() && text[at] == u',') {
            if (at + 1 == text.size())
                items.append(QString());
            do
                ++at;
            while (at < text.size() && IsBlank(text[at]));
        }
    }
    return items;
}

QSize FitToScreen(QSize picture, QSize screen) {
    // Extended precision on purpose: 4000 x 0.99 must give 3960.
    constexpr long double Factor = 0.99L;
    long long w = std::max(0, picture.width());
    long long h = std::max(0, picture.height());
    // A negative bound could never be reached; nothing fits it but 0 x 0.
    const long long sw = std::max(0, screen.width());
    const long long sh = std::max(0, screen.height());
    while (w > sw || h > sh) {
        w = static_cast<long long>(w * Factor);
        h = static_cast<long long>(h * Factor);
    }
    return QSize(int(w), int(h));
}

bool MovedTooFar(QPoint start, QPoint now) {
    constexpr int Tolerance = 50;
    return std::abs(now.x() - start.x()) > Tolerance || std::abs(now.y() - start.y()) > Tolerance;
}
