#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// Camera-like JPEGs (quality 90) made once into a cache folder on every core and kept for
// later runs, so a benchmark measures its work and not the making of its pictures.
namespace BenchPhotoCache {

// The folder named by the environment variable when set, else the build's default.
QString CacheFolder(const char* environmentVariable, const QString& defaultFolder);
// folder/photo000.jpg ... in order; files already there are kept.
QStringList Photos(const QString& folder, int count, QSize size);
qint64 TotalBytes(const QStringList& files);

} // namespace BenchPhotoCache
