/*
 * Turns photo list text into paths and back. The splitter is a single forward scan in which every
 * round skips blanks, reads one quoted or bare item, then takes at most one comma.
 */
#include "PhotoListText.h"

namespace {
bool IsBlank(QChar c) {
    return c.unicode() <= 32;
}
} // namespace

QStringList SplitPhotoList(const QString& text) {
    QStringList items;
    qsizetype at = 0;
    const qsizetype end = text.size();
    while (at < end) {
        while (at < end && IsBlank(text[at]))
            ++at;
        if (at >= end)
            break;
        QString item;
        if (text[at] == u'"') {
            for (++at; at < end; ++at) {
                if (text[at] == u'"') {
                    // A doubled quote adds one quote and the scan stays inside the item, so "a""b"
                    // gives a"b.
                    if (at + 1 < end && text[at + 1] == u'"') {
                        item += u'"';
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
                item += text[at];
            }
            // Text glued to a closing quote belongs to the same item.
            while (at < end && text[at] != u',' && !IsBlank(text[at]))
                item += text[at++];
        } else {
            while (at < end && text[at] != u',' && !IsBlank(text[at]))
                item += text[at++];
        }
        while (at < end && IsBlank(text[at]))
            ++at;
        // Blanks alone also separate items; in a,,b the second comma ends an empty item, which is
        // dropped below.
        if (at < end && text[at] == u',')
            ++at;
        if (!item.isEmpty())
            items << item;
    }
    return items;
}

QString JoinPhotoList(const QStringList& paths) {
    QStringList quoted;
    // Taken by value because replace() changes the string in place.
    for (QString path : paths)
        quoted << u'"' + path.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return quoted.join(u',');
}
