// The album preview: from choosing the next photo to the picture laid out in a full-HD
// window, for a 24-megapixel camera photo fitted (the decoder's reduced scale) and at its own
// size, against djpeg decoding the same file whole; and the time the GUI thread is busy per
// photo while the decode runs beside it.
//   preview_bench [benchmark options]
// Photos are made once into TOLVAR_PREVIEW_CACHE or the build folder's bench-cache.
#include "BenchPhotoCache.h"
#include "albums/TPreviewArea.h"
#include "albums/TPreviewPictureLoader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

constexpr QSize PhotoSize(6000, 4000); // 24 MP

QStringList Photos() {
    static const QStringList files = BenchPhotoCache::Photos(
        BenchPhotoCache::CacheFolder("TOLVAR_PREVIEW_CACHE", QStringLiteral(TOLVAR_BENCH_CACHE)) +
            QStringLiteral("/6000x4000"),
        2, PhotoSize);
    return files;
}

// Shows the two photos in turn in a picture area of a maximized full-HD album preview;
// counts the GUI thread's own time apart from waiting for the decode.
void NextPhoto(benchmark::State& state, bool fit) {
    TPreviewArea area(TPreviewLayout::TKind::Album);
    area.resize(1920 - 129, 1080 - 36);
    area.SetFit(fit);
    area.show();
    qint64 guiNanoseconds = 0;
    int shown = 0;
    for (auto _ : state) {
        area.SetFile(Photos()[shown++ % 2]);
        while (area.Busy()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // The layout that follows the decode is the GUI thread's work; measure it again.
        QElapsedTimer gui;
        gui.start();
        area.LayoutPicture();
        guiNanoseconds += gui.nsecsElapsed();
        if (area.PictureSize() != PhotoSize)
            state.SkipWithError("photo not shown");
    }
    state.counters["gui_ms"] = benchmark::Counter(static_cast<double>(guiNanoseconds) / 1e6 /
                                                  std::max<qint64>(1, state.iterations()));
    state.counters["decoded_w"] = area.DecodedSize().width();
}

void BM_NextPhotoFitted(benchmark::State& state) {
    NextPhoto(state, true);
}
BENCHMARK(BM_NextPhotoFitted)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NextPhotoOriginalSize(benchmark::State& state) {
    NextPhoto(state, false);
}
BENCHMARK(BM_NextPhotoOriginalSize)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Djpeg(benchmark::State& state) {
    for (auto _ : state) {
        QProcess djpeg;
        djpeg.setStandardOutputFile(QProcess::nullDevice());
        djpeg.start(QStringLiteral("djpeg"), {Photos().first()});
        if (!djpeg.waitForFinished(-1) || djpeg.exitCode() != 0)
            state.SkipWithError("djpeg failed");
    }
}
BENCHMARK(BM_Djpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Photos();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
