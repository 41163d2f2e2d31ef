#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The text of one INI file as UTF-8 bytes plus an index of its lines. Edits return new bytes
// in which every line they do not touch is copied unchanged, byte for byte (comments, blank
// lines, unknown lines, invalid UTF-8, the byte-order mark, the line ends). A line ends at
// LF, CRLF or a lone CR; lines an edit adds take the file's first line end.
class TIniDocument {
public:
    enum class TLineKind { Other, Section, Entry };
    struct TLine {
        qsizetype Start = 0;     // first byte of the content (after a byte-order mark)
        qsizetype Length = 0;    // content bytes, without the line end
        qsizetype EndLength = 0; // 0 (last line without end), 1 ("\n" or "\r") or 2 ("\r\n")
        TLineKind Kind = TLineKind::Other;
        QString Name;  // section name or key, trimmed
        QString Value; // raw value of an entry, trimmed, quotes still on
    };

    explicit TIniDocument(QByteArray bytes = QByteArray());

    const QByteArray& Bytes() const { return FBytes; }
    const std::vector<TLine>& Lines() const { return FLines; }

    // Line index of the first section header with this name (no case), or -1.
    qsizetype FindSection(const QString& section) const;
    // Index after the last line of the section that starts at header.
    qsizetype SectionEnd(qsizetype header) const;
    // Line index of the first entry of the first matching section, or -1.
    qsizetype FindEntry(const QString& section, const QString& key) const;
    QStringList SectionNames() const; // distinct, first spelling, file order
    QStringList KeyNames(const QString& section) const;

    // Sets the value of the first matching entry, or adds the entry after the last entry of the
    // section, or appends the section at the end.
    QByteArray WithValue(const QString& section, const QString& key, const QString& value) const;
    // Removes every entry named key from the first matching section.
    QByteArray WithoutEntry(const QString& section, const QString& key) const;
    // Removes every section (header up to the next header) whose name satisfies match.
    QByteArray WithoutSections(const std::function<bool(const QString&)>& match) const;

    // The bytes with every line end in the style of the first one: a rewritten file has one
    // style, whatever the lines an edit added or the file mixed.
    QByteArray WithUniformLineEnds() const;

    static bool SameName(const QString& a, const QString& b);

    // A file stored as UTF-16 (with its byte-order mark, as Windows editors save it) is read
    // as UTF-8 and written back whole in its own encoding.
    enum class TEncoding { Utf8, Utf16Le, Utf16Be };
    static QByteArray FromFileBytes(const QByteArray& file, TEncoding& encoding);
    static QByteArray ToFileBytes(const QByteArray& utf8, TEncoding encoding);

private:
    QByteArray LineEnd() const;
    QByteArray InsertAfter(qsizetype line, const QByteArray& content) const;
    QByteArray WithoutLines(const std::vector<bool>& remove) const;

    QByteArray FBytes;
    std::vector<TLine> FLines;
    QByteArray FLineEnd; // the first line end of the file; empty when it has none
};
