/*
 * Keeps reduced PNG copies of photos on disk, one file for each photo, named by a hash of its file
 * URI. A caller takes a Stamp of the photo and passes it to Lookup; after a miss it decodes the
 * photo itself and gives the same stamp to Store. The URI and modification time travel inside the
 * PNG as texts, and ParseEntry accepts an entry only if both equal the stamp's, so a photo with a
 * new time is a miss. Bad entries and failed writes come back as nullopt or false.
 */
#include "TThumbnailCache.h"

#include "codecs/EImageError.h"
#include "codecs/TPngDecoder.h"
#include "codecs/TPngEncoder.h"
#include "platform/TRegularFile.h"
#include "platform/TSystemPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ParseEntry requires the URI and time texts, so renaming either key turns the existing entries
// into misses.
const QByteArray UriKey = QByteArrayLiteral("Thumb::URI");
const QByteArray MTimeKey = QByteArrayLiteral("Thumb::MTime");
const QByteArray WidthKey = QByteArrayLiteral("Thumb::Image::Width");
const QByteArray HeightKey = QByteArrayLiteral("Thumb::Image::Height");
const QByteArray SoftwareKey = QByteArrayLiteral("Software");

// Tells which bytes stand unescaped in a URI. The set decides the entry's file name through the
// hash: changing it loses the entries of paths that contain the changed byte. '%' is not in it and
// becomes %25.
bool KeptInUri(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    static const char kept[] = "-._~!$&'()*+,;=:@/";
    for (const char* k = kept; *k; ++k)
        if (c == static_cast<unsigned char>(*k))
            return true;
    return false;
}

// A whole decimal number and nothing else.
bool ParseNumber(const QByteArray& text, qint64& value) {
    // The largest qint64 has 19 digits. The loop below also refuses signs and blanks, which
    // toLongLong would accept.
    if (text.isEmpty() || text.size() > 19)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    value = text.toLongLong();
    return true;
}

// Closes its descriptor on every way out of a scope. It cannot be copied, since two owners would
// close the same number twice; a negative one from a failed open is held but not closed.
class TDescriptor {
public:
    explicit TDescriptor(int fd)
        : FFd(fd) {}
    ~TDescriptor() {
        if (FFd >= 0)
            ::close(FFd);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Fd() const { return FFd; }

private:
    int FFd;
};

bool MakePrivateFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) == 0)
        return true;
    struct stat info {};
    // EEXIST is also reported for a plain file of that name, hence the folder check. A folder that
    // already exists keeps its own permissions.
    return errno == EEXIST && ::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

// Cleaning drops a trailing slash, which the prefix test in Stamp relies on when it appends its
// own.
TThumbnailCache::TThumbnailCache(QString cacheFolder)
    : FFolder(QDir::cleanPath(std::move(cacheFolder))) {}

std::shared_ptr<TThumbnailCache> TThumbnailCache::ForUser() {
    return std::make_shared<TThumbnailCache>(TSystemPaths::ThumbnailCacheFolder());
}

QString TThumbnailCache::LargeFolder() const {
    return FFolder + QStringLiteral("/large");
}

// Two URIs with the same hash would share a file, but ParseEntry compares the stored URI, so one
// photo never gets the other's thumbnail.
QString TThumbnailCache::EntryPath(const QByteArray& uri) const {
    return LargeFolder() + u'/' +
           QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) +
           QStringLiteral(".png");
}

QByteArray TThumbnailCache::FileUri(const QString& absolutePath) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray uri = QByteArrayLiteral("file://");
    for (const char byte : QFile::encodeName(absolutePath)) {
        // Unsigned, because a negative char would index outside hex. Byte 0xC3 splits into 12 and
        // 3 and is written as %C3.
        const auto c = static_cast<unsigned char>(byte);
        if (KeptInUri(c)) {
            uri.append(byte);
        } else {
            uri.append('%');
            uri.append(hex[c >> 4]);
            uri.append(hex[c & 15]);
        }
    }
    return uri;
}

bool TThumbnailCache::Stamp(const QString& photo, TStamp& stamp) const {
    const QString path = QDir::cleanPath(QFileInfo(photo).absoluteFilePath());
    // Thumbnails of thumbnails would feed the cache from itself.
    if (path.startsWith(FFolder + u'/'))
        return false;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // stat follows links, so a linked photo is stamped with its target's time. The access check
    // refuses photos the user may not read, even if a thumbnail of them exists.
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        ::access(name.constData(), R_OK) != 0)
        return false;
    stamp.Path = path;
    stamp.Uri = FileUri(path);
    stamp.MTime = static_cast<qint64>(info.st_mtime);
    return true;
}

std::optional<TThumbnailCache::TEntry> TThumbnailCache::Lookup(const TStamp& stamp) const {
    QString reason;
    // A pipe or device at the entry's name is refused without waiting for a writer.
    TDescriptor file(TRegularFile::OpenDescriptor(EntryPath(stamp.Uri), O_RDONLY, reason));
    struct stat info {};
    // The size is taken from the open descriptor, so it belongs to the file being read even if the
    // name is replaced meanwhile. It is checked before it sets the buffer's length.
    if (file.Fd() < 0 || ::fstat(file.Fd(), &info) != 0 || info.st_size <= 0 ||
        info.st_size > MaxEntryBytes)
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    // read may deliver less than asked for or be interrupted by a signal, so it is repeated until
    // the buffer is full.
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.Fd(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt; // shrank while being read: another program is replacing it
        got += n;
    }
    return ParseEntry(bytes, stamp.Uri, stamp.MTime);
}

std::optional<TThumbnailCache::TEntry>
TThumbnailCache::ParseEntry(const QByteArray& bytes, const QByteArray& uri, qint64 mtime) {
    if (bytes.size() > MaxEntryBytes)
        return std::nullopt;
    // The header first: a file claiming more than a large thumbnail is not decoded at all.
    QSize size;
    try {
        size = TPngDecoder::ReadSize(bytes, QStringLiteral("thumbnail"));
    } catch (const EImageError&) {
        return std::nullopt;
    }
    if (size.width() < 1 || size.height() < 1 || size.width() > LargeSide ||
        size.height() > LargeSide)
        return std::nullopt;
    QList<TPngText> texts;
    TEntry entry;
    try {
        entry.Image = TPngDecoder::DecodeWithTexts(bytes, QStringLiteral("thumbnail"), texts);
    } catch (const EImageError&) {
        return std::nullopt;
    }
    bool uriMatches = false;
    bool mtimeMatches = false;
    qint64 width = 0;
    qint64 height = 0;
    // Texts may come in any order. If the URI or time key is repeated, the last one decides; a
    // time that is no plain number counts as a mismatch.
    for (const TPngText& text : texts) {
        qint64 number = 0;
        if (text.Key == UriKey)
            uriMatches = text.Value == uri;
        else if (text.Key == MTimeKey)
            mtimeMatches = ParseNumber(text.Value, number) && number == mtime;
        else if (text.Key == WidthKey && ParseNumber(text.Value, number))
            width = number;
        else if (text.Key == HeightKey && ParseNumber(text.Value, number))
            height = number;
    }
    if (!uriMatches || !mtimeMatches || entry.Image.isNull())
        return std::nullopt;
    // The full size is optional: without two usable numbers the entry is still valid and FullSize
    // keeps its default. The upper limits protect the casts to int.
    if (width > 0 && height > 0 && width <= INT_MAX && height <= INT_MAX)
        entry.FullSize = QSize(int(width), int(height));
    return entry;
}

QImage TThumbnailCache::LargeImage(const QImage& picture) {
    if (picture.width() <= LargeSide && picture.height() <= LargeSide)
        return picture;
    const QSize fitted = picture.size().scaled(LargeSide, LargeSide, Qt::KeepAspectRatio);
    // A strip more than LargeSide times as long as it is wide would get a short side of 0, so each
    // side is held to at least 1 pixel.
    return picture.scaled(fitted.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

QByteArray TThumbnailCache::EntryBytes(const TStamp& stamp, const QImage& large, QSize fullSize) {
    QList<TPngText> texts = {
        {UriKey, stamp.Uri},
        {MTimeKey, QByteArray::number(stamp.MTime)},
    };
    // An unknown size is left out rather than written as zero; ParseEntry accepts entries without
    // it.
    if (fullSize.isValid() && !fullSize.isEmpty()) {
        texts.append({WidthKey, QByteArray::number(fullSize.width())});
        texts.append({HeightKey, QByteArray::number(fullSize.height())});
    }
    texts.append({SoftwareKey, QByteArrayLiteral("Zeduda Kwinto")});
    return TPngEncoder::EncodeRgba(large, texts);
}

bool TThumbnailCache::MakeFolders() const {
    const QString parent = QFileInfo(FFolder).absolutePath();
    if (!QFileInfo(parent).isDir() && !QDir().mkpath(parent))
        return false;
    // mkdir creates one level only, so the parent has to exist first and FFolder has to come
    // before its subfolder.
    return MakePrivateFolder(FFolder) && MakePrivateFolder(LargeFolder());
}

bool TThumbnailCache::Store(const TStamp& stamp, const QImage& picture, QSize fullSize) const {
    if (picture.isNull())
        return false;
    QByteArray bytes;
    try {
        bytes = EntryBytes(stamp, LargeImage(picture), fullSize);
    } catch (const EImageError&) {
        return false;
    }
    // A photo rewritten while it was decoded would get a thumbnail of its old content under
    // its new time.
    struct stat info {};
    if (::stat(QFile::encodeName(stamp.Path).constData(), &info) != 0 ||
        static_cast<qint64>(info.st_mtime) != stamp.MTime)
        return false;
    if (!MakeFolders())
        return false;
    const QString target = EntryPath(stamp.Uri);
    // The temporary file lies in the target's folder because rename replaces atomically only
    // within one file system. mkstemp overwrites the six X in this buffer, which then holds the
    // real name for rename and unlink.
    QByteArray temporary = QFile::encodeName(target + QStringLiteral(".XXXXXX"));
    // mkstemp makes the file 0600 whatever the umask says.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    QString reason;
    const bool written = TRegularFile::WriteAll(fd, bytes.constData(), bytes.size(), reason);
    // Closed even after a failed write, so the descriptor does not leak. close can itself report a
    // delayed write error, so its result is checked before the rename makes the entry visible.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed ||
        ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}
