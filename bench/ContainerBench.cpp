// Writing a slideshow container of 100 camera photos, against cat writing the same files to
// the same folder. scripts/bench-container runs both and prints the ratio (target: 1.5).
// The photos are 3264 x 2448 (8 MP) at quality 90, kept in TOLVAR_CONTAINER_CACHE or the
// build folder's bench-cache, and made once.
#include "codecs/TJpegEncoder.h"
#include "slideshow/TSoundPictureList.h"
#include "support/TestPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <atomic>
#include <benchmark/benchmark.h>
#include <thread>
#include <vector>

namespace {

constexpr int PhotoCount = 100;
constexpr int PhotoWidth = 3264;
constexpr int PhotoHeight = 2448;

QString CacheFolder() {
    const QString custom = qEnvironmentVariable("TOLVAR_CONTAINER_CACHE");
    return custom.isEmpty() ? QStringLiteral(TOLVAR_BENCH_CACHE) : custom;
}

QStringList Photos() {
    static QStringList files;
    if (!files.isEmpty())
        return files;
    const QString folder = CacheFolder();
    QDir().mkpath(folder);
    for (int i = 0; i < PhotoCount; ++i)
        files << folder + QStringLiteral("/photo%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
    std::atomic<int> next{0};
    auto make = [&] {
        for (int i = next++; i < PhotoCount; i = next++)
            if (QFileInfo(files[i]).size() == 0)
                TJpegEncoder::EncodeToFile(
                    TestPictures::PhotoLike(PhotoWidth, PhotoHeight, static_cast<unsigned>(i + 1)),
                    files[i], 90);
    };
    std::vector<std::thread> makers;
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
        makers.emplace_back(make);
    for (std::thread& maker : makers)
        maker.join();
    return files;
}

qint64 TotalBytes() {
    qint64 total = 0;
    for (const QString& file : Photos())
        total += QFileInfo(file).size();
    return total;
}

void BM_WriteContainer(benchmark::State& state) {
    const QStringList photos = Photos();
    const QString out = CacheFolder() + QStringLiteral("/out.QXV");
    for (auto _ : state) {
        QFile::remove(out);
        TSoundPictureList writer;
        writer.SetFileName(out);
        for (const QString& photo : photos)
            writer.AddPicture(photo);
    }
    QFile::remove(out);
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_WriteContainer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Cat(benchmark::State& state) {
    const QStringList photos = Photos();
    const QString out = CacheFolder() + QStringLiteral("/out.cat");
    for (auto _ : state) {
        QFile::remove(out);
        QProcess cat;
        cat.setStandardOutputFile(out);
        cat.start(QStringLiteral("cat"), photos);
        if (!cat.waitForFinished(-1) || cat.exitCode() != 0)
            state.SkipWithError("cat failed");
    }
    QFile::remove(out);
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_Cat)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Photos();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
