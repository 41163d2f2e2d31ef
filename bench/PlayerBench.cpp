// The slideshow player: from a key press to the next picture drawn on a 24-megapixel slide,
// against djpeg decoding the same file; and the player's memory while it steps through a
// slideshow of 100 camera photos (scripts/bench-player prints both).
//   player_bench [benchmark options]
//   player_bench --memory        steps through 100 photos and prints the resident memory
// Photos are made once into TOLVAR_PLAYER_CACHE or the build folder's bench-cache.
#include "BenchPhotoCache.h"
#include "slideshow/TExtractFolder.h"
#include "slideshow/TFSlideShow.h"
#include "slideshow/TPictureListScroller.h"
#include "slideshow/TSoundPictureList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

constexpr QSize SlideSize(6000, 4000);  // 24 MP
constexpr QSize CameraSize(3264, 2448); // 8 MP
constexpr int SlideCount = 3;
constexpr int CameraCount = 100;

QString CacheFolder() {
    return BenchPhotoCache::CacheFolder("TOLVAR_PLAYER_CACHE", QStringLiteral(TOLVAR_BENCH_CACHE));
}

QString Container(const QString& name, const QStringList& photos) {
    const QString path = CacheFolder() + u'/' + name;
    if (QFileInfo(path).size() == 0) {
        QFile::remove(path);
        TSoundPictureList writer;
        writer.SetFileName(path);
        for (const QString& photo : photos)
            writer.AddPicture(photo);
    }
    return path;
}

QStringList Slides() {
    static const QStringList files = BenchPhotoCache::Photos(
        CacheFolder() + QStringLiteral("/6000x4000"), SlideCount, SlideSize);
    return files;
}

// A player window at full-HD size that has opened the container; settings in a folder of
// its own.
struct TPlayer {
    QTemporaryDir Settings;
    TExtractFolder Extract{Settings.path()};
    TPlayerSetup Setup;
    std::unique_ptr<TFSlideShow> Window;

    explicit TPlayer(const QString& container) {
        Setup.PlayerFolder = Settings.path();
        Setup.ProgramPath = Settings.path() + QStringLiteral("/slydra");
        Setup.SettingsFolder = Settings.path();
        Setup.ExtractFolder = Extract.Path();
        Window = std::make_unique<TFSlideShow>(Setup);
        Window->resize(1920, 1080);
        Window->show();
        Window->Start(TPlayerArguments::Parse({container}));
        // A player started with a slideshow shows its first picture again after 500 ms.
        QElapsedTimer started;
        started.start();
        while (started.elapsed() < 700)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    void Press(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(Window->PictureArea(), &press);
        Window->repaint(); // drawn, not only asked for
    }
};

void BM_KeyToNextPicture(benchmark::State& state) {
    TPlayer player(Container(QStringLiteral("slides24mp.QXV"), Slides()));
    for (auto _ : state) {
        const bool last = player.Window->PictureArea()->ImageIndex() == SlideCount - 1;
        player.Press(last ? Qt::Key_Home : Qt::Key_Right);
    }
    if (!player.Window->StatusText().isEmpty())
        state.SkipWithError(player.Window->StatusText().toStdString().c_str());
}
BENCHMARK(BM_KeyToNextPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Djpeg(benchmark::State& state) {
    const QString slide = Slides().first();
    for (auto _ : state) {
        QProcess djpeg;
        djpeg.setStandardOutputFile(QProcess::nullDevice());
        djpeg.start(QStringLiteral("djpeg"), {slide});
        if (!djpeg.waitForFinished(-1) || djpeg.exitCode() != 0)
            state.SkipWithError("djpeg failed");
    }
}
BENCHMARK(BM_Djpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

int MemoryRun() {
    const QStringList photos = BenchPhotoCache::Photos(CacheFolder() + QStringLiteral("/3264x2448"),
                                                       CameraCount, CameraSize);
    TPlayer player(Container(QStringLiteral("camera100.QXV"), photos));
    long after10 = 0;
    for (int shown = 1; shown < CameraCount; ++shown) {
        const int before = player.Window->PictureArea()->ImageIndex();
        player.Press(Qt::Key_Right);
        if (player.Window->PictureArea()->ImageIndex() != before + 1)
            std::fprintf(stderr, "press %d: index %d -> %d\n", shown, before,
                         player.Window->PictureArea()->ImageIndex());
        // What the event loop does between two key presses, deleting the pictures shown
        // before (outside exec() only an explicit call does).
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (shown + 1 == 10)
            after10 = ResidentKb();
    }
    const long after100 = ResidentKb();
    const int index = player.Window->PictureArea()->ImageIndex();
    std::printf("{\"after10_kb\": %ld, \"after100_kb\": %ld, \"index\": %d, \"status\": \"%s\"}\n",
                after10, after100, index, qPrintable(player.Window->StatusText()));
    return index == CameraCount - 1 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--memory") == 0)
        return MemoryRun();
    benchmark::Initialize(&argc, argv);
    Slides();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
