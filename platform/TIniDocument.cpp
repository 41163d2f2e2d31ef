/*
 * Splits INI bytes into lines once, in the constructor, and records for each its byte range, kind
 * and decoded name and value. Lookups walk that index, while edits use its offsets to splice the
 * original bytes. The editing methods are const and return new bytes, so a second edit has to
 * start from a new document built from the first result. UTF-16 files are converted before the
 * constructor sees them and converted back after the last edit.
 */
#include "TIniDocument.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>

namespace {

// Invalid UTF-8 turns into replacement characters in the decoded text only; the stored bytes stay
// as they are.
QString Decode(const QByteArray& bytes, qsizetype start, qsizetype length) {
    return QString::fromUtf8(bytes.constData() + start, length).trimmed();
}

} // namespace

// With a byte-order mark, "[a]", CRLF and "k = v", the first line has Start 3, Length 3 and
// EndLength 2. The second has Start 8, Length 5 and EndLength 0, with name "k" and value "v".
TIniDocument::TIniDocument(QByteArray bytes)
    : FBytes(std::move(bytes)) {
    const char* data = FBytes.constData();
    const qsizetype size = FBytes.size();
    qsizetype pos = 0;
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0)
        pos = 3; // the mark stays outside every line, so edits never lose it
    while (pos < size) {
        TLine line;
        line.Start = pos;
        qsizetype end = pos;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        if (end < size) {
            // The bound is tested before the next byte is read, so a CR at the very end counts as
            // a lone CR.
            line.EndLength = data[end] == '\r' && end + 1 < size && data[end + 1] == '\n' ? 2 : 1;
            if (FLineEnd.isEmpty())
                FLineEnd = QByteArray(data + end, line.EndLength);
        }
        line.Length = end - pos;

        // Classify on bytes first so that only section headers and entries get decoded.
        qsizetype first = pos;
        while (first < end && (data[first] == ' ' || data[first] == '\t'))
            ++first;
        // "[a]b]" is the section "a]b". A line that opens with "[" but has no "]" stays Other,
        // even if it holds a "=", and so does not end the section before it.
        if (first < end && data[first] == '[') {
            const void* close = nullptr;
            for (qsizetype i = end - 1; i > first; --i) // the last "]" closes the name
                if (data[i] == ']') {
                    close = data + i;
                    break;
                }
            if (close) {
                line.Kind = TLineKind::Section;
                line.Name =
                    Decode(FBytes, first + 1, static_cast<const char*>(close) - data - first - 1);
            }
        } else if (first < end && data[first] != ';' && data[first] != '#') {
            // The first "=" divides the line: "a=b=c" is key "a" with value "b=c". A line without
            // one stays Other.
            const void* equals = std::memchr(data + first, '=', size_t(end - first));
            if (equals) {
                const qsizetype at = static_cast<const char*>(equals) - data;
                line.Kind = TLineKind::Entry;
                line.Name = Decode(FBytes, first, at - first);
                line.Value = Decode(FBytes, at + 1, end - at - 1);
            }
        }
        FLines.push_back(std::move(line));
        // An empty line still has a line end, so each turn moves on by at least one byte. A line
        // end at the very end of the file adds no further empty line.
        pos = end + FLines.back().EndLength;
    }
}

bool TIniDocument::SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// When a name occurs twice, the first header wins; FindEntry(), KeyNames(), WithValue() and
// WithoutEntry() therefore never look into the later section.
qsizetype TIniDocument::FindSection(const QString& section) const {
    const QString wanted = section.trimmed();
    for (size_t i = 0; i < FLines.size(); ++i)
        if (FLines[i].Kind == TLineKind::Section && SameName(FLines[i].Name, wanted))
            return qsizetype(i);
    return -1;
}

// The last section ends at the number of lines, so the result is a bound and not always a valid
// index.
qsizetype TIniDocument::SectionEnd(qsizetype header) const {
    qsizetype i = header + 1;
    while (i < qsizetype(FLines.size()) && FLines[size_t(i)].Kind != TLineKind::Section)
        ++i;
    return i;
}

qsizetype TIniDocument::FindEntry(const QString& section, const QString& key) const {
    const qsizetype header = FindSection(section);
    if (header < 0)
        return -1;
    const QString wanted = key.trimmed();
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const TLine& line = FLines[size_t(i)];
        if (line.Kind == TLineKind::Entry && SameName(line.Name, wanted))
            return i;
    }
    return -1;
}

QStringList TIniDocument::SectionNames() const {
    QStringList names;
    for (const TLine& line : FLines)
        if (line.Kind == TLineKind::Section && !names.contains(line.Name, Qt::CaseInsensitive))
            names.append(line.Name);
    return names;
}

QStringList TIniDocument::KeyNames(const QString& section) const {
    QStringList names;
    const qsizetype header = FindSection(section);
    if (header < 0)
        return names;
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const TLine& line = FLines[size_t(i)];
        if (line.Kind == TLineKind::Entry && !names.contains(line.Name, Qt::CaseInsensitive))
            names.append(line.Name);
    }
    return names;
}

QByteArray TIniDocument::LineEnd() const {
    return FLineEnd.isEmpty() ? QByteArray("\n") : FLineEnd;
}

QByteArray TIniDocument::WithUniformLineEnds() const {
    // Without lines there is nothing but, at most, the byte-order mark.
    if (FLines.empty())
        return FBytes;
    const QByteArray end = LineEnd();
    QByteArray result;
    // A line grows by one byte at most, when a single LF or CR becomes CRLF.
    result.reserve(FBytes.size() + qsizetype(FLines.size()));
    result.append(FBytes.constData(), FLines.front().Start); // the byte-order mark
    for (const TLine& line : FLines) {
        result.append(FBytes.constData() + line.Start, line.Length);
        // A last line without an end stays without one: "a", CRLF, "b", LF, "c" becomes "a", CRLF,
        // "b", CRLF, "c".
        if (line.EndLength > 0)
            result.append(end);
    }
    return result;
}

// Only the first two bytes decide. A file without a UTF-16 mark comes back unchanged, with its
// UTF-8 mark if it has one, which the constructor then steps over.
QByteArray TIniDocument::FromFileBytes(const QByteArray& file, TEncoding& encoding) {
    encoding = TEncoding::Utf8;
    if (file.startsWith("\xFF\xFE"))
        encoding = TEncoding::Utf16Le;
    else if (file.startsWith("\xFE\xFF"))
        encoding = TEncoding::Utf16Be;
    else
        return file;
    QStringDecoder decoder(encoding == TEncoding::Utf16Le ? QStringDecoder::Utf16LE
                                                          : QStringDecoder::Utf16BE);
    return QString(decoder(file.mid(2))).toUtf8();
}

QByteArray TIniDocument::ToFileBytes(const QByteArray& utf8, TEncoding encoding) {
    if (encoding == TEncoding::Utf8)
        return utf8;
    // WriteBom puts back the mark that FromFileBytes() cut off; without it the next read would
    // take the file for UTF-8.
    QStringEncoder encoder(encoding == TEncoding::Utf16Le ? QStringEncoder::Utf16LE
                                                          : QStringEncoder::Utf16BE,
                           QStringEncoder::Flag::WriteBom);
    return encoder(QString::fromUtf8(utf8));
}

// The index must be that of an existing line. Adding "k=v" after a final "[a]" that has no line
// end gives "[a]", line end, "k=v", line end.
QByteArray TIniDocument::InsertAfter(qsizetype index, const QByteArray& content) const {
    const TLine& line = FLines[size_t(index)];
    const qsizetype at = line.Start + line.Length + line.EndLength;
    QByteArray result;
    // The 4 spare bytes hold up to two line ends of two bytes each.
    result.reserve(FBytes.size() + content.size() + 4);
    result.append(FBytes.constData(), at);
    if (line.EndLength == 0)
        result.append(LineEnd()); // the last line had no line end of its own
    result.append(content);
    result.append(LineEnd());
    result.append(FBytes.constData() + at, FBytes.size() - at);
    return result;
}

QByteArray TIniDocument::WithValue(const QString& section, const QString& key,
                                   const QString& value) const {
    const QByteArray entry = key.trimmed().toUtf8() + '=' + value.toUtf8();
    const qsizetype header = FindSection(section);
    if (header < 0) {
        QByteArray result = FBytes;
        // Without this the new header would be glued to the last line and not be seen as a
        // section.
        if (!FLines.empty() && FLines.back().EndLength == 0)
            result.append(LineEnd());
        result.append('[' + section.trimmed().toUtf8() + ']' + LineEnd());
        result.append(entry + LineEnd());
        return result;
    }
    const qsizetype found = FindEntry(section, key);
    if (found >= 0) {
        // Keep the key as the file spells it and indents it; only this line changes.
        const TLine& line = FLines[size_t(found)];
        qsizetype indent = line.Start;
        // The loop needs no bound, because an entry has a "=" after its indent, which stops it
        // within the line at the latest.
        while (FBytes[indent] == ' ' || FBytes[indent] == '\t')
            ++indent;
        // Blanks around the "=" and after the old value are not kept: "  Key = 1" set to 2 becomes
        // "  Key=2".
        const QByteArray replaced = line.Name.toUtf8() + '=' + value.toUtf8();
        QByteArray result;
        result.reserve(FBytes.size() + replaced.size());
        result.append(FBytes.constData(), indent);
        result.append(replaced);
        // The rest begins at the old line end, so this line keeps its own style.
        const qsizetype rest = line.Start + line.Length;
        result.append(FBytes.constData() + rest, FBytes.size() - rest);
        return result;
    }
    // New key: after the last entry, so comments and blank lines before the next section stay
    // where they are.
    qsizetype after = header;
    const qsizetype end = SectionEnd(header);
    // In a section without entries "after" stays at the header, and the new key goes directly
    // below it.
    for (qsizetype i = header + 1; i < end; ++i)
        if (FLines[size_t(i)].Kind == TLineKind::Entry)
            after = i;
    return InsertAfter(after, entry);
}

// Takes one flag for each line. Only the stretches between removed lines are copied: with four
// lines of 4 bytes and the second flagged, bytes 0 to 3 are copied, "copied" moves to 8, and the
// tail from 8 follows after the loop.
QByteArray TIniDocument::WithoutLines(const std::vector<bool>& remove) const {
    QByteArray result;
    result.reserve(FBytes.size());
    qsizetype copied = 0; // bytes before the first line (the byte-order mark) are kept
    for (size_t i = 0; i < FLines.size(); ++i) {
        const TLine& line = FLines[i];
        const qsizetype end = line.Start + line.Length + line.EndLength;
        if (remove[i]) {
            result.append(FBytes.constData() + copied, line.Start - copied);
            copied = end;
        }
    }
    result.append(FBytes.constData() + copied, FBytes.size() - copied);
    return result;
}

QByteArray TIniDocument::WithoutEntry(const QString& section, const QString& key) const {
    std::vector<bool> remove(FLines.size(), false);
    const qsizetype header = FindSection(section);
    if (header < 0)
        return FBytes;
    const QString wanted = key.trimmed();
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const TLine& line = FLines[size_t(i)];
        // Repeated keys are all flagged; if only the first went, FindEntry() would find the next
        // one and an old value would come back.
        if (line.Kind == TLineKind::Entry && SameName(line.Name, wanted))
            remove[size_t(i)] = true;
    }
    return WithoutLines(remove);
}

QByteArray TIniDocument::WithoutSections(const std::function<bool(const QString&)>& match) const {
    std::vector<bool> remove(FLines.size(), false);
    for (size_t i = 0; i < FLines.size(); ++i) {
        // Each header is put to match on its own, so sections that share a name all go. Lines
        // before the first header are never flagged.
        if (FLines[i].Kind != TLineKind::Section || !match(FLines[i].Name))
            continue;
        const size_t end = size_t(SectionEnd(qsizetype(i)));
        for (size_t j = i; j < end; ++j)
            remove[j] = true;
        // The loop's own increment then lands on the next header.
        i = end - 1;
    }
    return WithoutLines(remove);
}
