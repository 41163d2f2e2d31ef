/*
 * Reads and edits an INI file on disk, keeping nothing between calls but the path. Reads go
 * through LoadForRead, which turns a missing or unusable file into an empty document, so lookups
 * fall through to their defaults. Changes follow one path: take the TFileLock, Load, derive new
 * bytes from the TIniDocument, then Store them in the encoding Load found. The lock has to be held
 * from before Load until Store returns, or a change made in between would be overwritten. The
 * integer and boolean calls are text conversions on top of ReadString and WriteString.
 */
#include "TIniFile.h"

#include "EIniFileException.h"
#include "TAtomicFile.h"
#include "TFileLock.h"
#include "TIniDocument.h"
#include "TRegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

// Missing and Unusable stay apart for the writers: a missing file may be created, an unusable one
// must be left alone.
enum class TLoadState { Missing, Loaded, Unusable };

struct TLoaded {
    TLoadState State = TLoadState::Missing;
    TIniDocument Document;
    // Stays Utf8 when the file is missing, so a newly created file is written in that encoding.
    TIniDocument::TEncoding Encoding = TIniDocument::TEncoding::Utf8;
};

// Document is filled only in the Loaded state; in the other two it stays empty, which LoadForRead
// relies on.
TLoaded Load(const QString& path) {
    TLoaded loaded;
    const QFileInfo info(path);
    if (!info.exists())
        return loaded;
    // Only regular files are opened: a pipe or a device would block or never end.
    if (!info.isFile() || info.size() > TIniFile::MaxFileSize) {
        loaded.State = TLoadState::Unusable;
        return loaded;
    }
    QFile file;
    QString reason;
    if (!TRegularFile::Open(file, path, QIODevice::ReadOnly, reason)) {
        loaded.State = TLoadState::Unusable;
        return loaded;
    }
    // Sized by the file, not by the limit: a buffer of the full limit for every small file
    // costs more than the parse. A file that grows after the size check still stops there.
    QByteArray bytes = file.read(qMin(info.size(), TIniFile::MaxFileSize) + 1);
    // Picks up what was added after the size was taken. The loop ends once the limit is passed, so
    // bytes exceeds MaxFileSize by at most one piece; an empty piece ends it too, at the end of
    // the file or on a read error.
    while (bytes.size() <= TIniFile::MaxFileSize && !file.atEnd()) {
        const QByteArray piece = file.read(64 * 1024);
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (bytes.size() > TIniFile::MaxFileSize) {
        loaded.State = TLoadState::Unusable;
        return loaded;
    }
    loaded.State = TLoadState::Loaded;
    loaded.Document = TIniDocument(TIniDocument::FromFileBytes(bytes, loaded.Encoding));
    return loaded;
}

TIniDocument LoadForRead(const QString& path) {
    return Load(path).Document;
}

// Windows hands a value back without one pair of enclosing quotes; callers rely on it.
QString Unquoted(const QString& value) {
    // Two characters are the minimum, or a lone quote would count as both ends. Only the outer
    // pair goes: ""a"" becomes "a", and a mixed pair such as "a' stays as it is.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

QString CutToMaximum(QString value) {
    if (value.size() <= TIniFile::MaxValueLength)
        return value;
    // When a surrogate pair sits at positions 2046 and 2047, counted from zero, the cut keeps only
    // its first half; that goes too and 2,046 units remain.
    value.truncate(TIniFile::MaxValueLength);
    if (value.back().isHighSurrogate()) // do not leave half a character behind
        value.chop(1);
    return value;
}

bool HasLineBreak(const QString& text) {
    for (const QChar c : text)
        if (c == u'\n' || c == u'\r' || c == QChar(0))
            return true;
    return false;
}

// Decimal, or hexadecimal after "$" or "0x", with an optional sign, as the Pascal integer
// conversion reads it. Hexadecimal takes the full 32 bits, so "$FFFFFFFF" is -1.
std::optional<int> ParseInteger(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && text[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' &&
               (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // A sign or prefix without a digit after it, such as "-" or "0x", is no number. Neither is
    // empty text, which is what ReadInteger and ReadBool pass for a missing key.
    if (i >= text.size())
        return std::nullopt;
    qint64 value = 0;
    // A decimal limit depends on the sign, since int reaches one further below zero: "-2147483648"
    // passes, "2147483648" does not.
    const qint64 limit = hex ? 0xFFFFFFFFLL : (negative ? 2147483648LL : 2147483647LL);
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        if (d < 0)
            return std::nullopt;
        // This cannot overflow: value is at most 0xFFFFFFFF beforehand, and that times 16 plus 15
        // is far inside the qint64 range.
        value = value * (hex ? 16 : 10) + d;
        if (value > limit)
            return std::nullopt;
    }
    // The sign is applied after the wrap, so "-$FFFFFFFF" gives 1.
    if (hex)
        value = qint64(qint32(quint32(value))); // wraps like the 32-bit conversion
    return int(negative ? -value : value);
}

} // namespace

TIniFile::TIniFile(QString path)
    : FPath(std::move(path)) {}

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    const TIniDocument document = LoadForRead(FPath);
    const qsizetype line = document.FindEntry(section, key);
    if (line < 0)
        return defaultValue;
    // Quotes go before the cut. A 2,047-character value stored in quotes has 2,049 and comes back
    // whole; cutting first would lose the closing quote and leave the opening one in the value.
    return CutToMaximum(Unquoted(document.Lines()[size_t(line)].Value));
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    const std::optional<int> value = ParseInteger(ReadString(section, key).trimmed());
    return value ? *value : defaultValue;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    const QString text = ReadString(section, key).trimmed();
    // Hand-edited files say "true" where the programs write 1 or -1.
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<int> value = ParseInteger(text);
    return value ? *value != 0 : defaultValue;
}

void TIniFile::ThrowWriteError() const {
    throw EIniFileException(QStringLiteral("Unable to write to %1").arg(FPath));
}

// The caller must hold the file's lock. Line ends are made uniform on the document's bytes first;
// the conversion to the file's encoding comes last.
void TIniFile::Store(const QByteArray& bytes, TIniDocument::TEncoding encoding) const {
    const QByteArray text = TIniDocument(bytes).WithUniformLineEnds();
    if (!TAtomicFile::Write(FPath, TIniDocument::ToFileBytes(text, encoding)))
        ThrowWriteError();
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) const {
    WriteStrings(section, {{key, value}});
}

void TIniFile::WriteStrings(const QString& section, const TEntries& entries) const {
    // All entries are checked before the file is locked or read, so one refused entry leaves it
    // untouched. The key is trimmed for the tests on its first character, so leading blanks do not
    // hide a "[" or ";".
    for (const auto& [key, value] : entries) {
        const QString trimmedKey = key.trimmed();
        if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) ||
            trimmedKey.contains(u'=') || trimmedKey.startsWith(u'[') ||
            trimmedKey.startsWith(u';') || trimmedKey.startsWith(u'#'))
            ThrowWriteError();
    }
    if (entries.isEmpty())
        return;
    // Read, changed and written under the lock: a second program writing another key at the
    // same time works on this write's result, not on the file as both read it.
    const TFileLock lock(FPath);
    if (!lock.Locked())
        ThrowWriteError();
    // A Missing state passes here: the entries are then added to an empty document and Store
    // creates the file.
    const TLoaded loaded = Load(FPath);
    if (loaded.State == TLoadState::Unusable)
        ThrowWriteError();
    TIniDocument document = loaded.Document;
    // Each entry is applied to the result of the one before, all in memory; the file itself is
    // replaced once, by Store.
    for (const auto& [key, value] : entries)
        document = TIniDocument(document.WithValue(section, key, value));
    Store(document.Bytes(), loaded.Encoding);
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) const {
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) const {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::SectionExists(const QString& section) const {
    return LoadForRead(FPath).FindSection(section) >= 0;
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
    return LoadForRead(FPath).FindEntry(section, key) >= 0;
}

QStringList TIniFile::ReadSection(const QString& section) const {
    return LoadForRead(FPath).KeyNames(section);
}

QStringList TIniFile::ReadSections() const {
    return LoadForRead(FPath).SectionNames();
}

void TIniFile::EraseSection(const QString& section) const {
    EraseSections({section});
}

void TIniFile::EraseSections(const QStringList& sections) const {
    const TFileLock lock(FPath, TFileLock::TMode::Exclusive);
    const TLoaded loaded = Load(FPath);
    // This comes before the lock is tested, so erasing from a file that does not exist succeeds
    // even where no lock could be taken.
    if (loaded.State == TLoadState::Missing)
        return;
    if (loaded.State == TLoadState::Unusable)
        ThrowWriteError();
    const QByteArray bytes = loaded.Document.WithoutSections([&](const QString& name) {
        for (const QString& section : sections)
            if (TIniDocument::SameName(name, section.trimmed()))
                return true;
        return false;
    });
    if (!lock.Locked())
        ThrowWriteError();
    // Equal bytes mean nothing was removed. Skipping Store then also leaves mixed line ends alone,
    // which it would have made uniform.
    if (bytes != loaded.Document.Bytes())
        Store(bytes, loaded.Encoding);
}

// Keeps the order of EraseSections: a missing file is a quiet success, and a key that is not there
// leaves the bytes equal, so nothing is rewritten.
void TIniFile::DeleteKey(const QString& section, const QString& key) const {
    const TFileLock lock(FPath, TFileLock::TMode::Exclusive);
    const TLoaded loaded = Load(FPath);
    if (loaded.State == TLoadState::Missing)
        return;
    if (loaded.State == TLoadState::Unusable)
        ThrowWriteError();
    const QByteArray bytes = loaded.Document.WithoutEntry(section, key);
    if (!lock.Locked())
        ThrowWriteError();
    if (bytes != loaded.Document.Bytes())
        Store(bytes, loaded.Encoding);
}
