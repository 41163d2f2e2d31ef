/*
 * Stores pictures and sounds in one container file: an index of fixed-size records at the front,
 * then the data, each entry starting on a block boundary. AddPicture and AddSound both end in
 * AppendEntry, which copies the data first and writes the record last. The reading methods open
 * the container anew on each call, read the whole index and work from its records. Record numbers
 * start at 1 and count pictures and sounds alike, whereas GotoPicture takes a zero-based index
 * that counts pictures alone. FFileName has to be set beforehand, and most failures are thrown as
 * EInOutError.
 */
#include "TPictureList.h"

#include "EInOutError.h"
#include "platform/TRegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The 500-byte blocks describe the layout, not the system calls: data move in large chunks.
constexpr qint64 CopyChunk = 1 << 20;

[[noreturn]] void Fail(const QString& message) {
    throw EInOutError(message);
}

void WriteAll(QFile& file, const QString& name, const char* data, qint64 size) {
    // QFile::write may return -1 or a short count; either one ends the operation.
    if (file.write(data, size) != size)
        Fail(QStringLiteral("Cannot write to %1: %2").arg(name, file.errorString()));
}

// The part of a path after its last separator; both kinds count, so a name made on Windows
// loses its folder too.
QString NamePart(const QString& path) {
    // With no separator both searches give -1 and mid(0) keeps the whole name. In C:\pics\a.jpg
    // the last separator is at 7, so mid(8) yields a.jpg. A path that ends in a separator yields
    // an empty name.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

// Replaces a link (never following it) and creates or truncates a plain file.
int CreateTargetFile(const QString& target) {
    const QByteArray path = QFile::encodeName(target);
    struct stat info {};
    if (::lstat(path.constData(), &info) == 0 && S_ISLNK(info.st_mode))
        ::unlink(path.constData());
    // O_NOFOLLOW covers the moment between the check and the open: if a link appears there, the
    // open fails instead of writing through it. The caller gets the descriptor and must close it,
    // or gets -1 with errno set.
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
}

} // namespace

TPictureList::TPictureList() = default;
TPictureList::~TPictureList() = default;

bool TPictureList::OpenForReading(QFile& container, QString& reason) const {
    // A pipe or a device named like a slideshow is refused before it could block the open.
    return TRegularFile::Open(container, FFileName, QIODevice::ReadOnly | QIODevice::Unbuffered,
                              reason);
}

void TPictureList::CheckBeforeWriting(const QByteArray& index, qint64 containerSize) const {
    if (containerSize < IndexSize)
        Fail(QStringLiteral("The slideshow %1 is damaged: its index is cut short").arg(FFileName));
    // Goes no further than the first unused record, since the used ones form one run from record
    // 1.
    for (int record = 1; record <= LastRecord; ++record) {
        const TPictureRecord entry = RecordAt(index, record);
        if (!entry.InUse())
            break;
        CheckData(entry, record, containerSize);
    }
}

QByteArray TPictureList::ReadIndex(QFile& container) const {
    if (!container.seek(0))
        Fail(QStringLiteral("Cannot read %1: %2").arg(FFileName, container.errorString()));
    // A file shorter than the index gives fewer bytes without an error. RecordAt catches that case
    // by checking against the size actually read.
    const QByteArray index = container.read(IndexSize);
    if (container.error() != QFileDevice::NoError)
        Fail(QStringLiteral("Cannot read %1: %2").arg(FFileName, container.errorString()));
    return index;
}

TPictureRecord TPictureList::RecordAt(const QByteArray& index, int record) const {
    const qint64 start = qint64(record) * TPictureRecord::Size;
    if (record < 0 || record >= RecordCount || start + TPictureRecord::Size > index.size())
        Fail(QStringLiteral("Read beyond end of file: record %1 of %2").arg(record).arg(FFileName));
    return TPictureRecord::Decode(index.constData() + start);
}

void TPictureList::CheckRecordNumber(int record) const {
    // Record 0 is reserved; no operation reads past record 199.
    if (record < 1 || record > LastRecord)
        Fail(QStringLiteral("No entry %1 in %2").arg(record).arg(FFileName));
}

// Block number and size come from the file and may hold any value. The product is formed in 64
// bits because block 5,000,000 of 500 bytes already starts at 2,500,000,000, beyond a 32-bit
// integer. An entry may end exactly at the end of the container.
void TPictureList::CheckData(const TPictureRecord& entry, int record, qint64 containerSize) const {
    // The data area begins after the index; data inside the index would be overwritten by
    // the next record written.
    if (entry.FirstBlock <= 0 || entry.DataSize < 0 ||
        qint64(entry.FirstBlock) * BlockSize < IndexSize ||
        qint64(entry.FirstBlock) * BlockSize + entry.DataSize > containerSize)
        Fail(QStringLiteral("The slideshow %1 is damaged: entry %2 lies outside its data area")
                 .arg(FFileName)
                 .arg(record));
}

// Turns a stored name into a plain file name that cannot lead out of the extract folder. For
// record 7, "../a.jpg" becomes "a.jpg", a control character becomes an underscore, and ".."
// becomes "entry7". Two entries with the same name still get the same result, so the later
// extraction replaces the earlier file.
QString TPictureList::SafeEntryName(const QString& storedName, int record) {
    QString name = NamePart(storedName);
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control)
            c = u'_';
    if (name.isEmpty() || name == u"." || name == u"..")
        return QStringLiteral("entry%1").arg(record);
    return name;
}

QString TPictureList::ExtractPath(const QString& storedName, int record) const {
    // An empty folder adds no slash, which leaves a path relative to the current directory rather
    // than one at the root.
    QString folder = FExtractFolder;
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder + SafeEntryName(storedName, record);
}

void TPictureList::CreateIndex() {
    if (QFileInfo::exists(FFileName))
        return;
    QFile container(FFileName);
    // NewOnly makes the open fail if the file has come into being since the check above, so an
    // existing container is never truncated here.
    if (!container.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        Fail(QStringLiteral("Cannot create %1: %2").arg(FFileName, container.errorString()));
    const QByteArray zeros(IndexSize, '\0');
    WriteAll(container, FFileName, zeros.constData(), zeros.size());
    // This file is opened with buffering, so a full disk may show up at the flush and not in
    // WriteAll.
    if (!container.flush())
        Fail(QStringLiteral("Cannot write to %1: %2").arg(FFileName, container.errorString()));
}

void TPictureList::AddPicture(const QString& path) {
    // The link belongs to this one entry, whatever happens to it.
    struct TResetLink {
        // A reference, so the destructor resets the list's own member, also when CreateIndex or
        // AppendEntry throws. Otherwise a failed AddSound would leave its link behind for the next
        // picture.
        qint32& Link;
        ~TResetLink() { Link = TPictureRecord::PictureLink; }
    } reset{FSoundLink};
    FSourceFile = path;
    CreateIndex();
    AppendEntry(path);
}

void TPictureList::CheckContainer() {
    QFile container;
    QString reason;
    if (!OpenForReading(container, reason))
        Fail(QStringLiteral("Cannot open %1: %2").arg(FFileName, reason));
    CheckBeforeWriting(ReadIndex(container), container.size());
}

void TPictureList::AddSound(const QString& path, int pictureRecord) {
    // Comes first for two reasons: AddPicture would create a container that does not exist, and
    // FindSoundFor answers -1 for one it cannot open, which would read as "no sound yet".
    CheckContainer();
    const QList<TPictureRecord> entries = Entries();
    if (pictureRecord < 1 || pictureRecord > entries.size() ||
        !entries[pictureRecord - 1].IsPicture())
        Fail(QStringLiteral("Record %1 of %2 is not a picture").arg(pictureRecord).arg(FFileName));
    if (FindSoundFor(pictureRecord) != -1)
        Fail(QStringLiteral("The picture in record %1 already has a sound").arg(pictureRecord));
    // The link is what makes the new entry a sound: for the picture in record 1 it is 1.
    // AddPicture stores it in the record and then sets it back.
    FSoundLink = pictureRecord;
    AddPicture(path);
}

void TPictureList::AppendEntry(const QString& path) {
    QFile container;
    QString reason;
    if (!TRegularFile::Open(container, FFileName, QIODevice::ReadWrite | QIODevice::Unbuffered,
                            reason))
        Fail(QStringLiteral("Cannot open %1: %2").arg(FFileName, reason));
    const QByteArray index = ReadIndex(container);
    // Checked as the readers check it, before anything is written into it.
    CheckBeforeWriting(index, container.size());
    // Taking the first unused record keeps the used ones in one unbroken run, which the readers
    // depend on when they stop at a gap.
    int freeRecord = 0;
    for (int record = 1; record <= LastRecord && freeRecord == 0; ++record)
        if (!RecordAt(index, record).InUse())
            freeRecord = record;
    if (freeRecord == 0)
        Fail(QStringLiteral("The slideshow %1 is full: it holds at most %2 entries")
                 .arg(FFileName)
                 .arg(LastRecord));

    QFile source;
    if (!TRegularFile::Open(source, path, QIODevice::ReadOnly | QIODevice::Unbuffered, reason))
        Fail(QStringLiteral("Cannot open %1: %2").arg(path, reason));
    const qint64 size = source.size();
    // The record keeps the size in 32 bits. The test stands before the first write, so a source
    // that is too large leaves the container unchanged.
    if (size > std::numeric_limits<qint32>::max())
        Fail(QStringLiteral("%1 is too large for a slideshow").arg(path));
    FDataSize = static_cast<qint32>(size);

    const qint64 length = container.size();
    // Pads the container to a block boundary, because a record stores a block number and not a
    // byte offset. With blocks of 500, a length of 1300 needs 200 bytes and the data starts at
    // block 3. The outer remainder turns a filler of 500 into 0 when the length, say 1500, already
    // fits.
    const qint64 filler = (BlockSize - length % BlockSize) % BlockSize;
    const qint64 firstBlock = (length + filler) / BlockSize;
    if (firstBlock > std::numeric_limits<qint32>::max())
        Fail(QStringLiteral("The slideshow %1 is too large").arg(FFileName));
    if (!container.seek(length))
        Fail(QStringLiteral("Cannot write to %1: %2").arg(FFileName, container.errorString()));
    const QByteArray fill(filler, FillerByte);
    WriteAll(container, FFileName, fill.constData(), fill.size());
    FFirstBlock = static_cast<qint32>(firstBlock);

    // At least one byte, so that the buffer is not empty for an empty source. The loop copies
    // exactly the size measured above: a source that grows meanwhile is cut there, one that
    // shrinks ends in the failure below.
    std::vector<char> buffer(static_cast<size_t>(std::min(CopyChunk, std::max<qint64>(size, 1))));
    for (qint64 copied = 0; copied < size;) {
        const qint64 got =
            source.read(buffer.data(), std::min<qint64>(qint64(buffer.size()), size - copied));
        if (got <= 0)
            Fail(QStringLiteral("Cannot read %1: %2").arg(path, source.errorString()));
        WriteAll(container, FFileName, buffer.data(), got);
        copied += got;
    }

    TPictureRecord entry;
    entry.FirstBlock = FFirstBlock;
    entry.DataSize = FDataSize;
    entry.Name = NamePart(path);
    entry.SoundLink = FSoundLink;
    const QByteArray bytes = entry.Encode();
    // The record goes in last. If copying fails before this point, the record is still unused and
    // the list unchanged; the next entry is simply appended after the leftover bytes.
    if (!container.seek(qint64(freeRecord) * TPictureRecord::Size))
        Fail(QStringLiteral("Cannot write to %1: %2").arg(FFileName, container.errorString()));
    WriteAll(container, FFileName, bytes.constData(), bytes.size());
}

const QStringList& TPictureList::GetNames() {
    // Cleared before the open, so an unreadable container gives an empty list and not the names of
    // an earlier call. The caller receives a reference to this member, and the next call refills
    // it.
    FNames.clear();
    QFile container;
    QString reason;
    if (!OpenForReading(container, reason))
        return FNames;
    const QByteArray index = ReadIndex(container);
    for (int record = 1; record <= LastRecord; ++record) {
        const TPictureRecord entry = RecordAt(index, record);
        if (entry.DataSize == 0)
            break;
        // Sounds are listed too, so the name at position n belongs to record n + 1.
        FNames.append(entry.Name);
    }
    return FNames;
}

int TPictureList::PictureCount() {
    QFile container;
    QString reason;
    if (!OpenForReading(container, reason))
        Fail(QStringLiteral("Cannot open %1: %2").arg(FFileName, reason));
    const QByteArray index = ReadIndex(container);
    int count = 0;
    for (int record = 1; record <= LastRecord; ++record) {
        const TPictureRecord entry = RecordAt(index, record);
        if (entry.DataSize == 0)
            break;
        // Sounds are passed over without ending the count, as they lie between the pictures in the
        // same index.
        if (entry.IsPicture())
            ++count;
    }
    return count;
}

void TPictureList::GotoPicture(int index) {
    QFile container;
    QString reason;
    if (!OpenForReading(container, reason))
        Fail(QStringLiteral("Cannot open %1: %2").arg(FFileName, reason));
    if (index < 0)
        Fail(QStringLiteral("No picture %1 in %2").arg(index).arg(FFileName));
    const QByteArray records = ReadIndex(container);
    int passed = 0;
    for (int record = 1; record <= LastRecord; ++record) {
        // The counter moves on pictures alone. With a picture, a sound and a picture in records 1
        // to 3, index 1 is met when passed reaches 2, and FCurrentRecord becomes 3.
        if (RecordAt(records, record).IsPicture() && ++passed == index + 1) {
            FCurrentRecord = record;
            return;
        }
    }
    Fail(QStringLiteral("Read beyond end of file: no picture %1 in %2").arg(index).arg(FFileName));
}

QString TPictureList::CurrentName() {
    // 0 means that no record has been chosen yet; the first one is then taken and remembered.
    if (FCurrentRecord == 0)
        FCurrentRecord = 1;
    const QStringList& names = GetNames();
    if (FCurrentRecord > names.size())
        Fail(QStringLiteral("List index out of bounds (%1)").arg(FCurrentRecord - 1));
    return names[FCurrentRecord - 1];
}

void TPictureList::ExtractEntry(int record) {
    QFile container;
    QString reason;
    // An unopenable container ends the call without an exception and leaves FExtractedFile as it
    // was.
    if (!OpenForReading(container, reason))
        return;
    CheckRecordNumber(record);
    const TPictureRecord entry = RecordAt(ReadIndex(container), record);
    FExtractedFile = ExtractPath(entry.Name, record);
    FFirstBlock = entry.FirstBlock;
    FDataSize = entry.DataSize;
    CheckData(entry, record, container.size());
    ExtractData(container, entry, FExtractedFile);
}

void TPictureList::ExtractData(QFile& container, const TPictureRecord& entry,
                               const QString& target) {
    if (!container.seek(qint64(entry.FirstBlock) * BlockSize))
        Fail(QStringLiteral("Cannot read %1: %2").arg(FFileName, container.errorString()));
    // An entry named like the container, extracted beside it, would truncate what is read.
    struct stat source {};
    struct stat existing {};
    // Device and inode are compared together, because inode numbers are unique within one device
    // only. This also recognises a hard link to the container under another name. When the target
    // does not exist, lstat fails and there is nothing to protect.
    if (::fstat(container.handle(), &source) == 0 &&
        ::lstat(QFile::encodeName(target).constData(), &existing) == 0 &&
        source.st_dev == existing.st_dev && source.st_ino == existing.st_ino)
        Fail(QStringLiteral("Cannot extract %1 over the slideshow itself").arg(target));
    const int fd = CreateTargetFile(target);
    if (fd < 0)
        Fail(QStringLiteral("Cannot create %1: %2")
                 .arg(target, QString::fromLocal8Bit(strerror(errno))));
    // Failures in the loop are noted here and thrown after the close, because a plain descriptor
    // is not closed by an exception.
    QString error;
    std::vector<char> buffer(
        static_cast<size_t>(std::min<qint64>(CopyChunk, std::max<qint32>(entry.DataSize, 1))));
    for (qint64 copied = 0; copied < entry.DataSize && error.isEmpty();) {
        const qint64 got = container.read(
            buffer.data(), std::min<qint64>(qint64(buffer.size()), entry.DataSize - copied));
        if (got <= 0) {
            error = QStringLiteral("Cannot read %1: %2").arg(FFileName, container.errorString());
            break;
        }
        // write may take part of the data: if 600 of 1000 bytes are accepted, the next round sends
        // the remaining 400. An interrupted call is repeated. The break leaves this inner loop
        // alone; the outer one ends because error is no longer empty.
        for (qint64 done = 0; done < got;) {
            const ssize_t n = ::write(fd, buffer.data() + done, static_cast<size_t>(got - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                error = QStringLiteral("Cannot write to %1: %2")
                            .arg(target, QString::fromLocal8Bit(strerror(errno)));
                break;
            }
            done += n;
        }
        copied += got;
    }
    // close can report a write error that was delayed until now. An earlier error is kept, as it
    // is nearer to the cause.
    if (::close(fd) != 0 && error.isEmpty())
        error = QStringLiteral("Cannot write to %1: %2")
                    .arg(target, QString::fromLocal8Bit(strerror(errno)));
    if (!error.isEmpty())
        Fail(error);
}

QByteArray TPictureList::ReadEntryData(int record, TPictureRecord* read) {
    QFile container;
    QString reason;
    if (!OpenForReading(container, reason))
        Fail(QStringLiteral("Cannot open %1: %2").arg(FFileName, reason));
    CheckRecordNumber(record);
    const TPictureRecord entry = RecordAt(ReadIndex(container), record);
    CheckData(entry, record, container.size());
    if (read)
        *read = entry;
    if (!container.seek(qint64(entry.FirstBlock) * BlockSize))
        Fail(QStringLiteral("Cannot read %1: %2").arg(FFileName, container.errorString()));
    // The whole entry is read into memory. CheckData has already tied DataSize to the size of the
    // container, so a damaged record cannot ask for more than the file holds.
    const QByteArray data = container.read(entry.DataSize);
    if (data.size() != entry.DataSize)
        Fail(QStringLiteral("Cannot read %1: %2").arg(FFileName, container.errorString()));
    return data;
}

// Answers a zero-based position, not a record number: a sound stored in record 4 gives 3, which
// fits the lists of GetNames and Entries. -1 stands for no sound and also for a container that
// cannot be opened.
int TPictureList::FindSoundFor(int record) {
    QFile container;
    QString reason;
    if (!OpenForReading(container, reason))
        return -1;
    const QByteArray index = ReadIndex(container);
    for (int position = 0; position < LastRecord; ++position) {
        const TPictureRecord entry = RecordAt(index, position + 1);
        if (entry.SoundLink == record)
            return position;
        if (!entry.InUse())
            return -1;
    }
    return -1;
}

QList<TPictureRecord> TPictureList::Entries() {
    QFile container;
    QString reason;
    if (!OpenForReading(container, reason))
        Fail(QStringLiteral("Cannot open %1: %2").arg(FFileName, reason));
    const QByteArray index = ReadIndex(container);
    QList<TPictureRecord> entries;
    // Position n of the result is record n + 1, which AddSound uses to look up the picture.
    for (int record = 1; record <= LastRecord; ++record) {
        const TPictureRecord entry = RecordAt(index, record);
        if (!entry.InUse())
            break;
        entries.append(entry);
    }
    return entries;
}
