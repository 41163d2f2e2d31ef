/*
 * Resets, counts and deletes the contents of a folder by walking it through open directory
 * descriptors. Each public method opens the root in a TWalker, which also records the root's
 * mount, and then recurses with Names for the entries, KindOf to sort them and OpenFolder to go
 * down. Entries that cannot be examined or opened are skipped, so one obstacle does not stop the
 * rest of the walk. The root descriptor stays open until the TWalker goes out of scope.
 */
#include "TTreeRemover.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Where one entry lies: its type and the mount it belongs to.
struct TEntryKind {
    // Stays false when the entry could not be examined; the walks then leave it alone.
    bool Ok = false;
    bool Folder = false;
    // Set for folders only.
    bool OtherMount = false;
};

struct TMountOf {
    dev_t Device = 0;
    quint64 MountId = 0;
    // False when the kernel did not report a mount id; KindOf then does without that comparison.
    bool HasMountId = false;
};

TMountOf MountOf(int fd) {
    TMountOf mount;
    struct statx info {};
    // The empty name with AT_EMPTY_PATH asks about the open descriptor itself, so the answer
    // belongs to the folder really opened.
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_TYPE | STATX_MNT_ID, &info) == 0) {
        mount.Device = makedev(info.stx_dev_major, info.stx_dev_minor);
        mount.HasMountId = (info.stx_mask & STATX_MNT_ID) != 0;
        mount.MountId = info.stx_mnt_id;
    }
    return mount;
}

TEntryKind KindOf(int dirFd, const char* name, const TMountOf& root) {
    TEntryKind kind;
    struct statx info {};
    // The flags describe a link itself and keep the mere look from triggering an automount.
    if (::statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_MNT_ID,
                &info) != 0)
        return kind;
    kind.Ok = true;
    kind.Folder = S_ISDIR(info.stx_mode);
    if (kind.Folder) {
        // The mask tells whether the attribute is supported at all; a clear bit without it would
        // mean nothing.
        const bool mountRoot = (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
                               (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
        const bool otherDevice = makedev(info.stx_dev_major, info.stx_dev_minor) != root.Device;
        // A bind mount from the same file system has the same device number, so the device alone
        // would not reveal it.
        const bool otherMount = root.HasMountId && (info.stx_mask & STATX_MNT_ID) != 0 &&
                                info.stx_mnt_id != root.MountId;
        kind.OtherMount = mountRoot || otherDevice || otherMount;
    }
    return kind;
}

QList<QByteArray> Names(int dirFd) {
    QList<QByteArray> names;
    // Opens the folder a second time because closedir closes the descriptor it was given, while
    // dirFd must stay usable for the caller. The new descriptor also reads from the start.
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return names;
    DIR* dir = ::fdopendir(listFd);
    if (dir == nullptr) {
        ::close(listFd);
        return names;
    }
    // The list is complete before the caller acts on it, so deleting entries cannot disturb the
    // reading.
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    return names;
}

int OpenFolder(int dirFd, const char* name) {
    // If the entry was replaced by a link after KindOf looked at it, the open fails and the
    // callers skip it.
    return ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Visits the folder below an open root; each callback gets the parent folder, the entry
// name and its full path. enter decides whether a plain folder is gone into.
class TWalker {
public:
    // Opening fails when root itself is a link or not a folder; the public methods check Opened
    // and then do nothing.
    explicit TWalker(const QString& root)
        : FRootPath(root) {
        FRootFd = ::open(QFile::encodeName(root).constData(),
                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (FRootFd >= 0)
            FMount = MountOf(FRootFd);
    }
    ~TWalker() {
        if (FRootFd >= 0)
            ::close(FRootFd);
    }
    // A copy would close the same descriptor a second time.
    TWalker(const TWalker&) = delete;
    TWalker& operator=(const TWalker&) = delete;

    bool Opened() const { return FRootFd >= 0; }
    int RootFd() const { return FRootFd; }
    const QString& RootPath() const { return FRootPath; }
    const TMountOf& Mount() const { return FMount; }

private:
    QString FRootPath;
    int FRootFd = -1;
    TMountOf FMount;
};

void ResetBelow(int dirFd, const TMountOf& mount) {
    for (const QByteArray& name : Names(dirFd)) {
        const TEntryKind kind = KindOf(dirFd, name.constData(), mount);
        if (!kind.Ok || kind.OtherMount)
            continue;
        // KindOf keeps only the type, so the permission bits are fetched here. The existing bits
        // stay and owner rights are added: a file of mode 0444 becomes 0644, a folder of 0555
        // becomes 0755.
        struct stat info {};
        if (::fstatat(dirFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            S_ISLNK(info.st_mode))
            continue; // a link's own mode means nothing, and its target is not ours
        ::fchmodat(dirFd, name.constData(),
                   (info.st_mode & 07777) | S_IRUSR | S_IWUSR | (kind.Folder ? S_IXUSR : 0), 0);
        // Going down comes after the mode change, because a folder its owner could not read or
        // enter would fail to open.
        if (kind.Folder) {
            const int sub = OpenFolder(dirFd, name.constData());
            if (sub >= 0) {
                ResetBelow(sub, mount);
                ::close(sub);
            }
        }
    }
}

int CountBelow(int dirFd, const TMountOf& mount, bool keepAlbums) {
    int count = 0;
    for (const QByteArray& name : Names(dirFd)) {
        const TEntryKind kind = KindOf(dirFd, name.constData(), mount);
        if (!kind.Ok)
            continue;
        // A link counts as one entry, whatever it points to. Two files beside a folder of three
        // give 5, the folder itself adding nothing.
        if (!kind.Folder) {
            ++count;
            continue;
        }
        if (kind.OtherMount ||
            (keepAlbums && QFile::decodeName(name).toUpper() == QLatin1String("USER")))
            continue;
        const int sub = OpenFolder(dirFd, name.constData());
        if (sub >= 0) {
            count += CountBelow(sub, mount, keepAlbums);
            ::close(sub);
        }
    }
    return count;
}

} // namespace

void TTreeRemover::ResetAttributes(const QString& folder) const {
    const TWalker walker(folder);
    if (walker.Opened())
        ResetBelow(walker.RootFd(), walker.Mount());
}

int TTreeRemover::CountFiles(const QString& folder) const {
    const TWalker walker(folder);
    return walker.Opened() ? CountBelow(walker.RootFd(), walker.Mount(), FKeepAlbums) : 0;
}

void TTreeRemover::DeleteTree(const QString& folder, const std::function<void()>& onDeleted) {
    const TWalker walker(folder);
    if (!walker.Opened())
        return;
    // Depth first, each folder by its open descriptor, paths kept only for the album rule.
    std::function<void(int, const QString&)> deleteBelow = [&](int dirFd, const QString& path) {
        for (const QByteArray& name : Names(dirFd)) {
            const TEntryKind kind = KindOf(dirFd, name.constData(), walker.Mount());
            if (!kind.Ok)
                continue;
            const QString full = path + u'/' + QFile::decodeName(name);
            if (kind.Folder) {
                // A skipped mount also keeps the folders above it, since they never become empty.
                if (kind.OtherMount)
                    continue;
                if (FKeepAlbums && QFile::decodeName(name).toUpper() == QLatin1String("ALBUMS"))
                    continue;
                const int sub = OpenFolder(dirFd, name.constData());
                if (sub < 0)
                    continue;
                // The contents go first, as AT_REMOVEDIR refuses a folder that still holds
                // something, such as kept albums.
                deleteBelow(sub, full);
                ::close(sub);
                ::unlinkat(dirFd, name.constData(), AT_REMOVEDIR); // only when empty
                continue;
            }
            // The text may stand anywhere in the path, including the root's own part, so
            // "x.tqz.bak" is kept too.
            if (FKeepAlbums && full.toUpper().contains(QLatin1String(".TQZ")))
                continue;
            // Only successful deletions of non-folders are counted and reported. The total keeps
            // growing over several calls on the same object.
            if (::unlinkat(dirFd, name.constData(), 0) == 0) {
                ++FDeleted;
                if (onDeleted)
                    onDeleted();
            }
        }
    };
    deleteBelow(walker.RootFd(), walker.RootPath());
    ::rmdir(QFile::encodeName(folder).constData());
}
