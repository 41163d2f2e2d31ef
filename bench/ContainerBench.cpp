// Writing a slideshow container of 100 camera photos, against cat writing the same files to
// the same folder. scripts/bench-container runs both and prints the ratio (target: 1.5).
// The photos are 3264 x 2448 (8 MP) at quality 90, kept in TOLVAR_CONTAINER_CACHE or the
// build folder's bench-cache, and made once.
#include "codecs/TJpegEncoder.h"
#include "slideshow/TSoundPictureList.h"
#include "support/TestPictures.h"

#include "BenchPhotoCache.h"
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

// Times two ways of writing one set of photos to disk so that their figures can be compared. Both
// benchmarks take the same cached list, delete their output before each pass and derive throughput
// from the input photos' size, not from the bytes written. The list is built before either
// benchmark starts.
constexpr int PhotoCount = 100;
constexpr int PhotoWidth = 3264;
constexpr int PhotoHeight = 2448;

QString CacheFolder() {
    return BenchPhotoCache::CacheFolder("TOLVAR_CONTAINER_CACHE",
                                        QStringLiteral(TOLVAR_BENCH_CACHE));
}

QStringList Photos() {
    // Filled on the first call and reused afterwards, so later calls cost only a list copy.
    static const QStringList files =
        BenchPhotoCache::Photos(CacheFolder(), PhotoCount, QSize(PhotoWidth, PhotoHeight));
    return files;
}

qint64 TotalBytes() {
    return BenchPhotoCache::TotalBytes(Photos());
}

void BM_WriteContainer(benchmark::State& state) {
    const QStringList photos = Photos();
    const QString out = CacheFolder() + QStringLiteral("/out.QXV");
    for (auto _ : state) {
        QFile::remove(out);
        // Lives for one pass, so its construction and destruction are both timed.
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
        // -1 lifts QProcess's default 30-second limit; a cat that cannot start also gives false
        // here.
        if (!cat.waitForFinished(-1) || cat.exitCode() != 0)
            state.SkipWithError("cat failed");
    }
    QFile::remove(out);
    // Ten passes count as ten times the photos' total.
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
// Wall-clock time is needed because cat works in a child process, outside this thread's CPU time.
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
