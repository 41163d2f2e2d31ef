#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "TIniDocument.h"

// The INI file service as the programs expect it: every call opens the file, does one thing
// and closes it again, nothing is cached.
// - Sections and keys compare without case; the first matching section and key count.
// - A value wrapped in one pair of double quotes (or single quotes) loses that pair.
// - Reads return at most 2,047 characters of a value.
// - A missing file, section or key gives the default.
// - A write keeps every other line as it was (comments, blank lines, other sections), adds
//   the section at the end when missing, creates the file (not its folder) when missing,
//   and replaces the file atomically; a failed write throws EIniFileException
//   ("Unable to write to <path>") and leaves the old file as it was.
// - Text is UTF-8; a byte-order mark and CRLF line ends are accepted. A file stored as UTF-16
//   with its byte-order mark is read too. A rewrite keeps the file's encoding and gives every
//   line the file's first line end (LF, CRLF or CR alone).
// - Every write reads, changes and replaces the file under the file's lock (TFileLock), so two
//   programs writing at once lose neither's keys.
// - A file larger than MaxFileSize, or a path that is not a regular file (a folder, a pipe, a
//   device), reads as an empty file; writing to it throws and leaves it alone.
// - A symbolic link is written through: its target is replaced, the link stays.
// - Lines starting with ";" or "#" are comments.
// - A section, key or value holding a line break (or NUL) is refused with EIniFileException,
//   as is a key holding "=" or starting with "[", ";" or "#": written as is, it would add
//   other keys or sections to the file.
class TIniFile {
public:
    static constexpr int MaxValueLength = 2047;
    static constexpr qint64 MaxFileSize = 8 * 1024 * 1024;

    explicit TIniFile(QString path);
    const QString& FileName() const { return FPath; }

    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;
    // Decimal or $hex/0x hex as the platform's integer read does; anything else gives the
    // default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // "0" is false, any other integer true; a non-numeric value gives the default.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

    void WriteString(const QString& section, const QString& key, const QString& value) const;
    // Several keys of one section in one rewrite of the file: all are written or, after a
    // refused entry or a failed write, none.
    using TEntries = QList<QPair<QString, QString>>; // key, value
    void WriteStrings(const QString& section, const TEntries& entries) const;
    void WriteInteger(const QString& section, const QString& key, int value) const;
    // Writes "1" or "0".
    void WriteBool(const QString& section, const QString& key, bool value) const;

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSection(const QString& section) const; // key names in file order
    QStringList ReadSections() const;
    void EraseSection(const QString& section) const; // every section of that name
    // Removes several sections in one rewrite of the file.
    void EraseSections(const QStringList& sections) const;
    void DeleteKey(const QString& section, const QString& key) const;

private:
    [[noreturn]] void ThrowWriteError() const;
    void Store(const QByteArray& bytes, TIniDocument::TEncoding encoding) const;
    QString FPath;
};
