#include "TAlbumStore.h"

#include "common/PathRoutines.h"
#include "platform/TCaseInsensitivePath.h"
#include "slideshow/StoredNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The whole index, cut to whole records: a truncated last record is ignored.
bool ReadRecords(QFile& index, QByteArray& bytes) {
    if (!index.seek(0))
        return false;
    bytes = index.readAll();
    if (index.error() != QFileDevice::NoError)
        return false;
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

bool WriteRecord(QFile& index, int n, const QByteArray& record) {
    return index.seek(qint64(n) * TAlbumRecord::Size) && index.write(record) == record.size() &&
           index.flush();
}

} // namespace

TAlbumStore::TAlbumStore(const QString& programFolder)
    : FProgramFolder(programFolder) {}

QString TAlbumStore::IndexFile() const {
    return TCaseInsensitivePath::Resolve(JoinPath(FProgramFolder, QLatin1String(IndexFileName)));
}

QString TAlbumStore::AlbumsRoot() const {
    return TCaseInsensitivePath::Resolve(JoinPath(FProgramFolder, QStringLiteral("Albums"))) + u'/';
}

QString TAlbumStore::AlbumFolder(const QString& folder) const {
    return TCaseInsensitivePath::Resolve(AlbumsRoot() + folder) + u'/';
}

bool TAlbumStore::IsPlainFolderName(const QString& folder) {
    return !folder.isEmpty() && folder != u"." && folder != u".." && !folder.contains(u'/') &&
           !folder.contains(QChar(0));
}

QString TAlbumStore::AlbumNameOfFolder(const QString& folder) const {
    QFile index(IndexFile());
    QByteArray bytes;
    if (!index.open(QIODevice::ReadOnly) || !ReadRecords(index, bytes))
        return {};
    const int n = FindFolder(bytes, folder);
    return n < 0 ? QString() : RecordAt(bytes, n).Name;
}

bool TAlbumStore::AlbumExists(const QString& name) const {
    QFile index(IndexFile());
    QByteArray bytes;
    return index.open(QIODevice::ReadOnly) && ReadRecords(index, bytes) &&
           FindName(bytes, name) >= 0;
}

bool TAlbumStore::FindAlbum(const QString& name, TAlbumRecord& found) const {
    QFile index(IndexFile());
    QByteArray bytes;
    if (!index.open(QIODevice::ReadOnly) || !ReadRecords(index, bytes))
        return false;
    const int n = FindRecord(bytes, [&name](const TAlbumRecord& record) {
        return !record.IsEmptySlot() && SameNameIgnoringAsciiCase(record.Name, name);
    });
    if (n < 0)
        return false;
    found = RecordAt(bytes, n);
    return true;
}

QString TAlbumStore::CreateAlbum(const QString& name) const {
    QFile index(IndexFile());
    QByteArray bytes;
    if (!index.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || !ReadRecords(index, bytes))
        return {};
    // Only the index counts: a folder on disk without a record is not taken.
    int number = 1;
    while (FindFolder(bytes, QStringLiteral("Album%1").arg(number)) >= 0)
        ++number;
    const QString folder = QStringLiteral("Album%1").arg(number);
    QDir().mkdir(AlbumsRoot() + folder); // one level; an existing folder is fine
    QByteArray record(TAlbumRecord::Size, '\0');
    TAlbumRecord{name, folder}.EncodeInto(record);
    // At the end of the whole records, so a truncated tail is overwritten, not built on.
    if (!WriteRecord(index, RecordCount(bytes), record))
        return {};
    return folder;
}

void TAlbumStore::DeleteAlbum(const QString& name) const {
    QFile index(IndexFile());
    QByteArray bytes;
    if (!index.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || !ReadRecords(index, bytes))
        return;
    const int n = FindName(bytes, name);
    if (n < 0)
        return;
    const TAlbumRecord album = RecordAt(bytes, n);
    // A folder value from the file never reaches outside the Albums root.
    if (IsPlainFolderName(album.Folder))
        DeleteFolderFiles(AlbumFolder(album.Folder));
    QByteArray record = bytes.mid(qsizetype(n) * TAlbumRecord::Size, TAlbumRecord::Size);
    record[TAlbumRecord::NameAt] = 0;
    record[TAlbumRecord::FolderAt] = 0;
    WriteRecord(index, n, record);
}

void TAlbumStore::RenameAlbum(const QString& oldName, const QString& newName) const {
    QFile index(IndexFile());
    QByteArray bytes;
    if (!index.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || !ReadRecords(index, bytes))
        return;
    const int n = FindName(bytes, oldName);
    if (n < 0)
        return;
    QByteArray record = bytes.mid(qsizetype(n) * TAlbumRecord::Size, TAlbumRecord::Size);
    TAlbumRecord::PutField(record, TAlbumRecord::NameAt, newName);
    WriteRecord(index, n, record);
}

QList<TAlbumRecord> TAlbumStore::ListAlbums() const {
    QFile index(IndexFile());
    QByteArray bytes;
    if (!index.open(QIODevice::ReadOnly) || !ReadRecords(index, bytes)) {
        // Only a missing index is created; one that exists but cannot be read stays as it is.
        if (!QFileInfo::exists(index.fileName()) && !QFileInfo(index.fileName()).isSymLink()) {
            QFile created(index.fileName());
            QByteArray record(TAlbumRecord::Size, '\0');
            TAlbumRecord{QLatin1String(DefaultName), QLatin1String(DefaultFolder)}.EncodeInto(
                record);
            if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                created.write(record);
        }
        return {};
    }
    QList<TAlbumRecord> albums;
    for (int n = 0; n < RecordCount(bytes); ++n) {
        const TAlbumRecord record = RecordAt(bytes, n);
        if (!record.IsEmptySlot())
            albums.append(record);
    }
    return albums;
}
