#pragma once

#include <QByteArray>
#include <QString>

// File access shared by the codecs; failures throw EImageError naming the path.
namespace CodecFiles {

// Refuses what is not a regular file ("Not a regular file") before opening it.
QByteArray ReadAll(const QString& path);

// Writes through a temporary file in the same folder that replaces the target only once
// complete (QSaveFile), so a failed save never destroys the previous file.
void WriteSafely(const QString& path, const QByteArray& bytes);

} // namespace CodecFiles
