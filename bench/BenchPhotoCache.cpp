/*
 * Makes the missing photos of a cache folder in parallel and returns the paths of all of them. The
 * threads share one counter that hands out file numbers, and Photos joins them before it returns.
 */
#include "BenchPhotoCache.h"

#include "codecs/TJpegEncoder.h"
#include "support/TestPictures.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace BenchPhotoCache {

QString CacheFolder(const char* environmentVariable, const QString& defaultFolder) {
    const QString custom = qEnvironmentVariable(environmentVariable);
    return custom.isEmpty() ? defaultFolder : custom;
}

QStringList Photos(const QString& folder, int count, QSize size) {
    QDir().mkpath(folder);
    QStringList files;
    for (int i = 0; i < count; ++i)
        files << folder + QStringLiteral("/photo%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
    std::atomic<int> next{0};
    auto make = [&] {
        // next++ gives each number to one thread only.
        for (int i = next++; i < count; i = next++) {
            // An empty or absent file is made; a longer one is kept without looking at its
            // dimensions, so each picture size needs its own folder.
            if (QFileInfo(files[i]).size() > 0)
                continue;
            // The seed depends on the file number, not on the thread.
            const QImage photo =
                TestPictures::PhotoLike(size.width(), size.height(), static_cast<unsigned>(i + 1));
            TJpegEncoder::EncodeToFile(photo, files[i], 90);
        }
    };
    std::vector<std::thread> makers;
    // hardware_concurrency may return 0 when the count is unknown.
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
        makers.emplace_back(make);
    for (std::thread& maker : makers)
        maker.join();
    return files;
}

qint64 TotalBytes(const QStringList& files) {
    qint64 total = 0;
    for (const QString& file : files)
        total += QFileInfo(file).size();
    return total;
}

} // namespace BenchPhotoCache
