/*
 * Keeps the album index, a file of fixed-size records, and the album folders that belong to it.
 * Creating, deleting and renaming open the index through TOpenIndex, which locks it and loads the
 * records; they check those records, then write a single record back in place. Lookups read a
 * fresh copy under a shared lock, so nothing is cached between calls. Record positions stay put:
 * deletion clears a slot and creation appends. Failures travel back as TAlbumChange, while lookups
 * just answer "not found".
 */
#include "TAlbumStore.h"

#include "common/PathRoutines.h"
#include "platform/TAtomicFile.h"
#include "platform/TCaseInsensitivePath.h"
#include "platform/TFileLock.h"
#include "platform/TNumberedName.h"
#include "platform/TRegularFile.h"
#include "slideshow/StoredNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <vector>

namespace {

// The whole index, cut to whole records: a truncated last record is ignored. Only a regular
// file is read; the caller holds the lock.
bool ReadRecords(QFile& index, QByteArray& bytes, QString& reason) {
    if (!index.seek(0)) {
        reason = index.errorString();
        return false;
    }
    bytes = index.readAll();
    // readAll() returns whatever it got, so only the error state tells a failed read from a short
    // file.
    if (index.error() != QFileDevice::NoError) {
        reason = index.errorString();
        return false;
    }
    // 250 bytes hold two records and 46 bytes over; 204 are kept.
    bytes.truncate(bytes.size() - bytes.size() % TAlbumRecord::Size);
    return true;
}

int RecordCount(const QByteArray& bytes) {
    return int(bytes.size() / TAlbumRecord::Size);
}

TAlbumRecord RecordAt(const QByteArray& bytes, int n) {
    return TAlbumRecord::Decode(bytes.constData() + qsizetype(n) * TAlbumRecord::Size);
}

// The first record that passes the test, or -1.
template <typename TTest> int FindRecord(const QByteArray& bytes, TTest test) {
    // Cleared slots are passed to the test as well; a caller that must skip them checks
    // IsEmptySlot itself, as FindAlbum does.
    for (int n = 0; n < RecordCount(bytes); ++n)
        if (test(RecordAt(bytes, n)))
            return n;
    return -1;
}

int FindName(const QByteArray& bytes, const QString& name) {
    return FindRecord(bytes, [&name](const TAlbumRecord& record) {
        return SameNameIgnoringAsciiCase(record.Name, name);
    });
}

int FindFolder(const QByteArray& bytes, const QString& folder) {
    return FindRecord(bytes, [&folder](const TAlbumRecord& record) {
        return SameNameIgnoringAsciiCase(record.Folder, folder);
    });
}

// The N of a Folder field that reads "Album<N>" under the case rule (N in decimal without
// leading zeros), or 0. Works on the raw bytes: such a name is plain ASCII in either encoding.
qint64 FolderNumber(const char* record) {
    const int length = std::min<int>(static_cast<unsigned char>(record[TAlbumRecord::FolderAt]),
                                     TAlbumRecord::FieldBytes);
    const char* folder = record + TAlbumRecord::FolderAt + 1;
    static constexpr char Prefix[] = "ALBUM";
    constexpr int PrefixLength = 5;
    // At least one and at most ten digits may follow the prefix, which keeps the sum below well
    // within 64 bits. "Album12" gives 12, "Album012" gives 0.
    if (length <= PrefixLength || length > PrefixLength + 10 || folder[PrefixLength] == '0')
        return 0;
    for (int i = 0; i < PrefixLength; ++i) {
        const char c = folder[i];
        if ((c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c) != Prefix[i])
            return 0;
    }
    qint64 number = 0;
    for (int i = PrefixLength; i < length; ++i) {
        if (folder[i] < '0' || folder[i] > '9')
            return 0;
        number = number * 10 + (folder[i] - '0');
    }
    return number;
}

// The lowest N for which no record's Folder is "Album<N>", in one pass: a free number is
// never above the record count + 1.
int FirstFreeFolderNumber(const QByteArray& bytes) {
    const int count = RecordCount(bytes);
    // One entry for each number up to count + 1, plus the unused entry 0. With folders Album1,
    // Album2 and Album5, count is 3: 5 is above 4 and is ignored, and 3 comes out as free.
    std::vector<bool> taken(size_t(count) + 2, false);
    for (int n = 0; n < count; ++n) {
        const qint64 number = FolderNumber(bytes.constData() + qsizetype(n) * TAlbumRecord::Size);
        if (number > 0 && number <= count + 1)
            taken[size_t(number)] = true;
    }
    // The search cannot run past the vector: count records can take at most count of the count + 1
    // numbers.
    return TNumberedName::ClaimFirstFree(1, [&taken](int number) {
        return taken[size_t(number)] ? TNumberedName::TClaim::Taken
                                     : TNumberedName::TClaim::Claimed;
    });
}

bool WriteRecord(QFile& index, int n, const QByteArray& record, QString& reason) {
    // flush() belongs to the test because write() may only fill a buffer; a full disk could
    // otherwise go unnoticed until the file is closed.
    if (index.seek(qint64(n) * TAlbumRecord::Size) && index.write(record) == record.size() &&
        index.flush())
        return true;
    reason = index.errorString();
    return false;
}

QString CannotRead(const QString& index, const QString& reason) {
    return QStringLiteral("Cannot read the album index %1: %2").arg(index, reason);
}

QString CannotWrite(const QString& index, const QString& reason) {
    return QStringLiteral("Cannot write the album index %1: %2").arg(index, reason);
}

// Holds the index's lock and the index open for reading and writing, its records read.
struct TOpenIndex {
    // The lock comes before opening and reading, so the loaded records stay current for as long as
    // this object lives, provided other writers take the same lock.
    explicit TOpenIndex(const QString& path)
        : Lock(path) {
        if (!Lock.Locked()) {
            ErrorText = Lock.ErrorText();
            return;
        }
        QString reason;
        if (!TRegularFile::Open(File, path, QIODevice::ReadWrite, reason))
            ErrorText = QStringLiteral("Cannot open the album index %1: %2").arg(path, reason);
        else if (!ReadRecords(File, Bytes, reason))
            ErrorText = CannotRead(path, reason);
    }
    // An empty ErrorText is the only sign of success, so every failure above has to set it.
    bool Ok() const { return ErrorText.isEmpty(); }

    // Declared before File on purpose: members are destroyed in reverse order, so the file is
    // closed before the lock goes.
    TFileLock Lock;
    QFile File;
    QByteArray Bytes;
    QString ErrorText;
};

// Reads the index under a shared lock; false when it cannot be read.
bool ReadIndex(const QString& path, QByteArray& bytes) {
    const TFileLock lock(path, TFileLock::TMode::Shared); // without one, read all the same
    QFile index;
    QString reason;
    return TRegularFile::Open(index, path, QIODevice::ReadOnly, reason) &&
           ReadRecords(index, bytes, reason);
}

} // namespace

TAlbumStore::TAlbumStore(const QString& programFolder)
    : FProgramFolder(programFolder) {}

QString TAlbumStore::IndexFile() const {
    return TCaseInsensitivePath::Resolve(JoinPath(FProgramFolder, QLatin1String(IndexFileName)));
}

QString TAlbumStore::AlbumsRoot() const {
    // The trailing slash is part of the result; AlbumFolder appends the folder name directly to
    // it.
    return TCaseInsensitivePath::Resolve(JoinPath(FProgramFolder, QStringLiteral("Albums"))) + u'/';
}

QString TAlbumStore::AlbumFolder(const QString& folder) const {
    return TCaseInsensitivePath::Resolve(AlbumsRoot() + folder) + u'/';
}

// Accepts a single path component only. "../x" fails because of its slash, and a zero character
// would end the path early in system calls.
bool TAlbumStore::IsPlainFolderName(const QString& folder) {
    return !folder.isEmpty() && folder != u"." && folder != u".." && !folder.contains(u'/') &&
           !folder.contains(QChar(0));
}

QString TAlbumStore::AlbumNameOfFolder(const QString& folder) const {
    QByteArray bytes;
    // An unreadable index gives the same empty result as an unknown folder.
    if (!ReadIndex(IndexFile(), bytes))
        return {};
    const int n = FindFolder(bytes, folder);
    return n < 0 ? QString() : RecordAt(bytes, n).Name;
}

bool TAlbumStore::AlbumExists(const QString& name) const {
    QByteArray bytes;
    return ReadIndex(IndexFile(), bytes) && FindName(bytes, name) >= 0;
}

bool TAlbumStore::FindAlbum(const QString& name, TAlbumRecord& found) const {
    QByteArray bytes;
    if (!ReadIndex(IndexFile(), bytes))
        return false;
    // Unlike FindName, this passes over deleted slots, so a found record has a folder.
    const int n = FindRecord(bytes, [&name](const TAlbumRecord& record) {
        return !record.IsEmptySlot() && SameNameIgnoringAsciiCase(record.Name, name);
    });
    if (n < 0)
        return false;
    found = RecordAt(bytes, n);
    return true;
}

TAlbumChange TAlbumStore::MakeAlbumFolder(const QString& folder, bool& made) const {
    made = false;
    const QString root = AlbumsRoot();
    // The root has to come first, since mkdir creates one level only.
    for (const QString& path : {root, AlbumFolder(folder)}) {
        // A folder that is already there is used as it is and does not count as made.
        if (QFileInfo(path).isDir())
            continue;
        if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
            return TAlbumChange::Failure(QStringLiteral("Cannot create the album folder %1: %2")
                                             .arg(path, TRegularFile::ErrorText(errno)));
        // Set for the album's own folder only, so a caller that undoes its work does not remove
        // the Albums root.
        made = path != root;
    }
    return {TAlbumChange::TResult::Done, folder, QString()};
}

TAlbumChange TAlbumStore::CreateAlbum(const QString& name) const {
    const QString path = IndexFile();
    // Held until the function returns: the name check, the choice of number and the write are one
    // step to anyone else who takes the lock.
    TOpenIndex index(path);
    if (!index.Ok())
        return TAlbumChange::Failure(index.ErrorText);
    if (FindName(index.Bytes, name) >= 0)
        return {TAlbumChange::TResult::NameTaken, QString(), QString()};
    // Only the index counts: a folder on disk without a record is not taken.
    const QString folder = QStringLiteral("Album%1").arg(FirstFreeFolderNumber(index.Bytes));
    bool made = false;
    // The folder is made before the record, so a failure here leaves the index untouched.
    TAlbumChange change = MakeAlbumFolder(folder, made);
    if (!change.Done())
        return change;
    QByteArray record(TAlbumRecord::Size, '\0');
    TAlbumRecord{name, folder}.EncodeInto(record);
    // At the end of the whole records, so a truncated tail is overwritten, not built on.
    QString reason;
    if (!WriteRecord(index.File, RecordCount(index.Bytes), record, reason)) {
        // Only a folder made by this call is taken back, and rmdir removes it only while it is
        // empty.
        if (made)
            QDir().rmdir(AlbumFolder(folder));
        return TAlbumChange::Failure(CannotWrite(path, reason));
    }
    return change;
}

TAlbumChange TAlbumStore::DeleteAlbum(const QString& name) const {
    const QString path = IndexFile();
    TOpenIndex index(path);
    if (!index.Ok())
        return TAlbumChange::Failure(index.ErrorText);
    const int n = FindName(index.Bytes, name);
    if (n < 0)
        return {TAlbumChange::TResult::NotFound, QString(), QString()};
    // Decoded before the slot is cleared, because the folder is still needed for the files and the
    // result.
    const TAlbumRecord album = RecordAt(index.Bytes, n);
    // Starts from the stored bytes, so apart from the two length bytes the record is written back
    // unchanged.
    QByteArray record = index.Bytes.mid(qsizetype(n) * TAlbumRecord::Size, TAlbumRecord::Size);
    record[TAlbumRecord::NameAt] = 0;
    record[TAlbumRecord::FolderAt] = 0;
    QString reason;
    // The index goes first: if this write fails, the album is still listed and its files have not
    // been touched.
    if (!WriteRecord(index.File, n, record, reason))
        return TAlbumChange::Failure(CannotWrite(path, reason));
    // A folder value from the file never reaches outside the Albums root.
    if (IsPlainFolderName(album.Folder))
        DeleteFolderFiles(AlbumFolder(album.Folder));
    return {TAlbumChange::TResult::Done, album.Folder, QString()};
}

TAlbumChange TAlbumStore::RenameAlbum(const QString& oldName, const QString& newName) const {
    const QString path = IndexFile();
    TOpenIndex index(path);
    if (!index.Ok())
        return TAlbumChange::Failure(index.ErrorText);
    // Both names in one pass over the records.
    int n = -1;
    int other = -1;
    // Stops as soon as both names are found; either one may come first in the file.
    for (int i = 0; i < RecordCount(index.Bytes) && (n < 0 || other < 0); ++i) {
        const QString name = RecordAt(index.Bytes, i).Name;
        if (n < 0 && SameNameIgnoringAsciiCase(name, oldName))
            n = i;
        if (other < 0 && SameNameIgnoringAsciiCase(name, newName))
            other = i;
    }
    if (n < 0)
        return {TAlbumChange::TResult::NotFound, QString(), QString()};
    // other equals n when the new name differs only in letter case, such as "Trip" to "TRIP"; that
    // is allowed.
    if (other >= 0 && other != n)
        return {TAlbumChange::TResult::NameTaken, QString(), QString()};
    QByteArray record = index.Bytes.mid(qsizetype(n) * TAlbumRecord::Size, TAlbumRecord::Size);
    // Only the name field changes; the album keeps its folder, so no files have to move.
    TAlbumRecord::PutField(record, TAlbumRecord::NameAt, newName);
    QString reason;
    if (!WriteRecord(index.File, n, record, reason))
        return TAlbumChange::Failure(CannotWrite(path, reason));
    // Bytes still holds the record as it was before the write, but the folder is the same in both.
    return {TAlbumChange::TResult::Done, RecordAt(index.Bytes, n).Folder, QString()};
}

TAlbumChange TAlbumStore::InstallIndex(const QByteArray& shipped) const {
    const QString path = IndexFile();
    const TFileLock lock(path);
    if (!lock.Locked())
        return TAlbumChange::Failure(lock.ErrorText());
    QString reason;
    // An index that already exists is reported as Kept, not as a failure, so callers can tell the
    // two apart.
    switch (TAtomicFile::WriteNew(path, shipped, reason)) {
    case TAtomicFile::TNew::Written:
        return {TAlbumChange::TResult::Done, QString(), QString()};
    case TAtomicFile::TNew::Existed:
        return {TAlbumChange::TResult::Kept, QString(), QString()};
    case TAtomicFile::TNew::Failed:
        break;
    }
    return TAlbumChange::Failure(CannotWrite(path, reason));
}

QList<TAlbumRecord> TAlbumStore::ListAlbums() const {
    const QString path = IndexFile();
    QByteArray bytes;
    // ReadIndex has let go of its shared lock by the time it returns, so InstallIndex can take its
    // own.
    if (!ReadIndex(path, bytes)) {
        // Only a missing index is created; one that exists but cannot be read stays as it is.
        QByteArray record(TAlbumRecord::Size, '\0');
        TAlbumRecord{QLatin1String(DefaultName), QLatin1String(DefaultFolder)}.EncodeInto(record);
        InstallIndex(record);
        // This call still lists nothing; the default album appears at the next call, once its
        // record can be read.
        return {};
    }
    QList<TAlbumRecord> albums;
    // Albums come out in index order, without the deleted slots.
    for (int n = 0; n < RecordCount(bytes); ++n) {
        const TAlbumRecord record = RecordAt(bytes, n);
        if (!record.IsEmptySlot())
            albums.append(record);
    }
    return albums;
}
