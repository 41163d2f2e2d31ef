// Thumbnail cards of a folder of camera-like photos, against djpeg doing the same decoding
// (one eighth, fast IDCT, no fancy upsampling) through xargs over the same files.
//   thumbnail_bench [benchmark options]
//   thumbnail_bench --write-fixtures     makes the photos (once) and prints their folder
// The photos are 4000 x 3000 (12 MP, what phones take) at quality 90, kept in
// TOLVAR_THUMBNAIL_CACHE or the build folder's bench-cache.
#include "BenchPhotoCache.h"
#include "StallMeter.h"
#include "imagecard/TCardFolderLoader.h"
#include "imagecard/TImageCard.h"
#include "imagecard/TImageCardList.h"
#include "imagecard/TThumbnailDecoder.h"
#include "imagecard/TThumbnailQueue.h"
#include "support/TestPictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int PhotoCount = 200;
constexpr int FirstCards = 30;
constexpr int PhotoWidth = 4000;
constexpr int PhotoHeight = 3000;
constexpr int CardSize = 100;
constexpr int Pitch = 105;
constexpr int Columns = 20;

QString CacheFolder() {
    return BenchPhotoCache::CacheFolder("TOLVAR_THUMBNAIL_CACHE",
                                        QStringLiteral(TOLVAR_BENCH_CACHE));
}

QStringList Photos() {
    static const QStringList files = BenchPhotoCache::Photos(
        CacheFolder() + QStringLiteral("/%1x%2").arg(PhotoWidth).arg(PhotoHeight), PhotoCount,
        QSize(PhotoWidth, PhotoHeight));
    return files;
}

qint64 TotalBytes(const QStringList& files) {
    return BenchPhotoCache::TotalBytes(files);
}

struct TLoadFigures {
    double AllMs = 0;
    double FirstMs = 0;
    double MaxStallMs = 0;   // longest wall-clock gap between heartbeats
    double MaxBusyCpuMs = 0; // most GUI-thread CPU time spent between two heartbeats
    double GuiCpuMs = 0;     // all GUI-thread CPU time of the load
};

// One folder load as a grid does it: cards made, filled and shown in file order, then the
// grid painted. The GUI thread's longest busy stretch is measured by a 1 ms heartbeat.
TLoadFigures LoadCards(const QStringList& files, int workers) {
    QWidget grid;
    grid.resize(Columns * Pitch + 10, (PhotoCount / Columns) * Pitch + 10);
    grid.show();
    TImageCardList list;
    list.SetShowProgress(false);
    TThumbnailQueue queue(workers);
    TCardFolderLoader loader(list, queue);
    int made = 0;
    loader.SetCardFactory([&](const QString&) {
        auto* card = new TImageCard(&grid);
        card->setGeometry(10 + Pitch * (made % Columns), 10 + Pitch * (made / Columns), CardSize,
                          CardSize);
        ++made;
        return card;
    });

    TLoadFigures figures;
    QElapsedTimer clock;
    int shown = 0;
    QEventLoop loop;
    QTimer heartbeat;
    heartbeat.setInterval(1);
    TStallMeter stalls;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { stalls.Beat(); });
    QObject::connect(&loader, &TCardFolderLoader::CardReady, [&](TClientImageCard* card) {
        card->show();
        if (++shown == FirstCards) {
            grid.repaint();
            figures.FirstMs = clock.nsecsElapsed() / 1e6;
        }
    });
    QObject::connect(&loader, &TCardFolderLoader::Finished, &loop, &QEventLoop::quit);

    // The window's first paint is no part of loading a folder.
    QCoreApplication::processEvents();
    grid.repaint();
    clock.start();
    stalls.Start();
    const double startCpu = ThreadCpuMs();
    heartbeat.start();
    loader.Load(files);
    loop.exec();
    heartbeat.stop();
    figures.MaxStallMs = stalls.MaxGapMs();
    figures.MaxBusyCpuMs = stalls.MaxCpuMs();
    grid.repaint();
    figures.AllMs = clock.nsecsElapsed() / 1e6;
    figures.GuiCpuMs = ThreadCpuMs() - startCpu;
    if (shown != files.size())
        std::fprintf(stderr, "only %d of %d cards shown\n", shown, int(files.size()));
    return figures;
}

// xargs -P<parallel> -n1 djpeg -scale 1/8 -dct fast -nosmooth over the files.
double RunDjpeg(const QStringList& files, int parallel) {
    QProcess xargs;
    xargs.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    xargs.start(QStringLiteral("xargs"),
                {QStringLiteral("-P%1").arg(parallel), QStringLiteral("-n1"),
                 QStringLiteral("djpeg"), QStringLiteral("-scale"), QStringLiteral("1/8"),
                 QStringLiteral("-dct"), QStringLiteral("fast"), QStringLiteral("-nosmooth")});
    xargs.write(files.join(QLatin1Char('\n')).toLocal8Bit() + '\n');
    xargs.closeWriteChannel();
    xargs.waitForFinished(-1);
    return clock.nsecsElapsed() / 1e6;
}

// kwinto-tool thumbnails over the folder, as a user would run it; with an output folder it
// also writes every thumbnail as PNG.
double RunTool(const QString& folder, const QString& out) {
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    QStringList arguments{QStringLiteral("thumbnails"), folder};
    if (!out.isEmpty())
        arguments << QStringLiteral("--out") << out;
    QElapsedTimer clock;
    clock.start();
    tool.start(QStringLiteral(KWINTO_TOOL), arguments);
    tool.waitForFinished(-1);
    const double ms = clock.nsecsElapsed() / 1e6;
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        std::fprintf(stderr, "kwinto-tool failed: %s\n", tool.readAllStandardError().constData());
    return ms;
}

int Cores() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void SetBytes(benchmark::State& state, const QStringList& files) {
    state.counters["MB_per_s"] = benchmark::Counter(
        static_cast<double>(TotalBytes(files)) * static_cast<double>(state.iterations()) / 1e6,
        benchmark::Counter::kIsRate);
}

// Cards of all 200 photos on all cores (or one worker with arg 1).
void BM_Cards(benchmark::State& state) {
    const QStringList files = Photos();
    const int workers = state.range(0) == 0 ? Cores() : static_cast<int>(state.range(0));
    double first = 0;
    double stall = 0;
    double busy = 0;
    double guiCpu = 0;
    for (auto _ : state) {
        const TLoadFigures figures = LoadCards(files, workers);
        state.SetIterationTime(figures.AllMs / 1000.0);
        first += figures.FirstMs;
        stall = std::max(stall, figures.MaxStallMs);
        busy = std::max(busy, figures.MaxBusyCpuMs);
        guiCpu += figures.GuiCpuMs;
    }
    state.counters["gui_cpu_ms"] = guiCpu / static_cast<double>(state.iterations());
    state.counters["max_gui_busy_cpu_ms"] = busy;
    state.counters["first30_ms"] = first / static_cast<double>(state.iterations());
    state.counters["max_gui_stall_ms"] = stall;
    state.counters["workers"] = workers;
    SetBytes(state, files);
}

// The decoding alone, one thread, no cards: what the pipeline adds shows against BM_Cards/1.
void BM_Decoder(benchmark::State& state) {
    const QStringList files = Photos();
    TThumbnailDecoder decoder;
    for (auto _ : state)
        for (const QString& file : files)
            benchmark::DoNotOptimize(decoder.Decode(file));
    SetBytes(state, files);
}

// djpeg over all photos (arg 0: as many at once as cores) or the first 30.
void BM_Djpeg(benchmark::State& state) {
    QStringList files = Photos();
    if (state.range(1) > 0)
        files = files.mid(0, static_cast<int>(state.range(1)));
    const int parallel = state.range(0) == 0 ? Cores() : static_cast<int>(state.range(0));
    for (auto _ : state)
        state.SetIterationTime(RunDjpeg(files, parallel) / 1000.0);
    state.counters["parallel"] = parallel;
    SetBytes(state, files);
}

// kwinto-tool thumbnails over the folder of 200 photos (arg 1: with --out).
void BM_Tool(benchmark::State& state) {
    const QStringList files = Photos();
    const QString folder = QFileInfo(files.first()).absolutePath();
    QTemporaryDir out;
    for (auto _ : state)
        state.SetIterationTime(RunTool(folder, state.range(0) ? out.path() : QString()) / 1000.0);
    SetBytes(state, files);
}

BENCHMARK(BM_Cards)->ArgName("workers")->Arg(0)->Arg(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_Tool)->ArgName("out")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decoder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Djpeg)
    ->ArgNames({"parallel", "files"})
    ->Args({0, 0})
    ->Args({0, FirstCards})
    ->Args({1, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--write-fixtures") {
        const QStringList files = Photos();
        std::printf("%s\n", qPrintable(QFileInfo(files.first()).absolutePath()));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Photos(); // made once, outside every measurement
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
