// One contact sheet of 24 camera photos (4000 x 3000, quality 90) rendered as the preview
// does (every core, each photo decoded at the size its cell needs), against the same
// decodes by 8 parallel djpeg -scale 1/8 over the same files; and paging back to a sheet
// already rendered, which must decode nothing.
//   contactsheet_bench [benchmark options]
#include "BenchPhotoCache.h"
#include "albums/PhotoListText.h"
#include "printing/TImagePrinter.h"
#include "printing/TSheetPhotoLoader.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

constexpr int PhotoCount = 24;

QStringList Photos() {
    static const QStringList files =
        BenchPhotoCache::Photos(BenchPhotoCache::CacheFolder("TOLVAR_CONTACTSHEET_CACHE",
                                                             QStringLiteral(TOLVAR_BENCH_CACHE)) +
                                    QStringLiteral("/4000x3000"),
                                PhotoCount, QSize(4000, 3000));
    return files;
}

TSheetOptions SheetOptions() {
    TSheetOptions options;
    options.ImagesPerPage = PhotoCount;
    options.DrawImageName = true;
    options.DrawFrame = true;
    return options;
}

void BM_Sheet(benchmark::State& state) {
    const QString list = JoinPhotoList(Photos());
    for (auto _ : state) {
        TImagePrinter printer(list, SheetOptions());
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(printer.RenderPage(1).Bitmap.constBits());
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}

void BM_PageBack(benchmark::State& state) {
    TImagePrinter printer(JoinPhotoList(Photos()), SheetOptions());
    printer.GotoPage(1);
    const int before = TSheetPhotoLoader::DecodeCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(printer.GotoPage(1).Bitmap.constBits());
    state.counters["decodes"] = TSheetPhotoLoader::DecodeCount() - before;
}

// xargs -P8 -n1 djpeg -scale 1/8 over the 24 files.
void BM_Djpeg(benchmark::State& state) {
    const QByteArray files = Photos().join(QLatin1Char('\n')).toLocal8Bit() + '\n';
    for (auto _ : state) {
        QProcess xargs;
        xargs.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        xargs.start(QStringLiteral("xargs"),
                    {QStringLiteral("-P8"), QStringLiteral("-n1"), QStringLiteral("djpeg"),
                     QStringLiteral("-scale"), QStringLiteral("1/8")});
        xargs.write(files);
        xargs.closeWriteChannel();
        xargs.waitForFinished(-1);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}

BENCHMARK(BM_Sheet)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Djpeg)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageBack)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Photos(); // made once, outside every measurement
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
