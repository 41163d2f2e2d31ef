/*
 * Moves a file into the example album by copying first and deleting last, so a failed copy leaves
 * the original in place.
 */
#include "TLegacyPhotoInfo.h"

#include "common/PathRoutines.h"
#include "platform/TCaseInsensitivePath.h"

#include <QFile>
#include <QFileInfo>

bool TLegacyPhotoInfo::Move(const QString& executableFolder) {
    const QString legacy =
        TCaseInsensitivePath::Resolve(JoinPath(executableFolder, QStringLiteral("Photoinfo.ini")));
    if (!QFileInfo(legacy).isFile())
        return false;
    const QString target = TCaseInsensitivePath::Resolve(
        JoinPath(executableFolder, QStringLiteral("Albums/Album1/Photoinfo.ini")));
    // QFile::copy never overwrites: an existing target keeps the legacy file where it is.
    if (QFileInfo::exists(target) || !QFile::copy(legacy, target))
        return false;
    // If only this removal fails, the result is false although the copy exists; a later call then
    // stops at the target check.
    return QFile::remove(legacy);
}
