// The composite save and the picture insertion (scripts/bench-compose prints both with their
// goals):
// - saving a 640 x 480 wallpaper with five balloons and two pictures through the card, as
//   "Save" does, against cjpeg -quality 100 of the same pixels;
// - inserting a 24-megapixel JPEG as a picture, against djpeg of that file.
//   compose_bench [benchmark options]
//   compose_bench --insert-memory    one insertion, then the peak resident memory (JSON)
// Photos are made once into TOLVAR_COMPOSE_CACHE or the build folder's bench-cache.
#include "BenchPhotoCache.h"
#include "balloons/TImageBaloon.h"
#include "balloons/TTextBaloon.h"
#include "codecs/TImageFile.h"
#include "composer/TFImageEditor.h"
#include "composer/TOptionsDialog.h"
#include "composer/TPictureInsertion.h"
#include "imagecard/TImageCard.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

constexpr QSize WallpaperSize(640, 480);
constexpr QSize CameraSize(6000, 4000); // 24 MP

QString CacheFolder() {
    return BenchPhotoCache::CacheFolder("TOLVAR_COMPOSE_CACHE", QStringLiteral(TOLVAR_BENCH_CACHE));
}

QString Wallpaper() {
    static const QString file =
        BenchPhotoCache::Photos(CacheFolder() + QStringLiteral("/640x480"), 1, WallpaperSize)
            .first();
    return file;
}

QString Camera() {
    static const QString file =
        BenchPhotoCache::Photos(CacheFolder() + QStringLiteral("/6000x4000"), 1, CameraSize)
            .first();
    return file;
}

// A photo window showing the wallpaper at its own size.
std::unique_ptr<TFImageEditor> OpenWallpaper() {
    auto window = std::make_unique<TFImageEditor>();
    window->ImageCard()->SetScreenSize(QSize(1920, 1080));
    window->ImageCard()->SetShowSaveProgress(false);
    window->resize(WallpaperSize + QSize(40, 40));
    window->OpenPhoto(Wallpaper());
    return window;
}

// Five balloons with text, filled and see-through, and two camera pictures, one transparent.
std::unique_ptr<TFImageEditor> ComposedWallpaper() {
    auto window = OpenWallpaper();
    const QPoint photo = window->ImageCard()->DisplayRect().topLeft();
    const TBalloonType types[5] = {btTalk, btThink, btScreem, btText, btTalk};
    for (int i = 0; i < 5; ++i) {
        TTextBaloon* balloon = window->AddBalloon(types[i]);
        balloon->setGeometry(
            QRect(photo + QPoint(20 + 120 * i, 20 + 50 * (i % 2)), QSize(150, 110)));
        balloon->SetText(QStringLiteral("Balloon number %1, with some words").arg(i + 1));
        if (i % 2 == 0)
            balloon->SetBalloonColor(QColor(255, 255, 200));
    }
    const QStringList pictures =
        BenchPhotoCache::Photos(CacheFolder() + QStringLiteral("/1600x1200"), 2, QSize(1600, 1200));
    for (int i = 0; i < 2; ++i) {
        std::vector<std::unique_ptr<TImageBaloon>> objects;
        objects.push_back(
            TPictureInsertion::CreatePicture(pictures[i], window->ImageCard(), false));
        objects.back()->setGeometry(QRect(photo + QPoint(60 + 300 * i, 250), QSize(240, 180)));
        objects.back()->SetTransparent(i == 1);
        window->AddPictures(std::move(objects));
    }
    TOptionsDialog::HideGlobal();
    return window;
}

void BM_CompositeSave(benchmark::State& state) {
    const auto window = ComposedWallpaper();
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("wallpaper.jpg"));
    for (auto _ : state) {
        window->BeginRender();
        const bool written = window->ImageCard()->SaveComposite(target);
        window->EndRender();
        if (!written)
            state.SkipWithError("not saved");
    }
    state.counters["bytes"] = double(QFile(target).size());
}
BENCHMARK(BM_CompositeSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// cjpeg -quality 100 of the saved composite's pixels, read from a PPM file.
void BM_Cjpeg(benchmark::State& state) {
    const auto window = ComposedWallpaper();
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("wallpaper.bmp"));
    window->ImageCard()->SaveComposite(saved);
    const QString ppm = folder.filePath(QStringLiteral("wallpaper.ppm"));
    TImageFile::Load(saved).convertToFormat(QImage::Format_RGB888).save(ppm, "PPM");
    const QString out = folder.filePath(QStringLiteral("cjpeg.jpg"));
    for (auto _ : state) {
        QProcess cjpeg;
        cjpeg.setStandardOutputFile(out);
        cjpeg.start(QStringLiteral("cjpeg"),
                    {QStringLiteral("-quality"), QStringLiteral("100"), ppm});
        if (!cjpeg.waitForFinished(-1) || cjpeg.exitCode() != 0)
            state.SkipWithError("cjpeg failed");
    }
}
BENCHMARK(BM_Cjpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InsertCameraPicture(benchmark::State& state) {
    const auto window = OpenWallpaper();
    for (auto _ : state) {
        auto picture = TPictureInsertion::CreatePicture(Camera(), window->ImageCard(), false);
        benchmark::DoNotOptimize(picture.get());
    }
}
BENCHMARK(BM_InsertCameraPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Djpeg(benchmark::State& state) {
    for (auto _ : state) {
        QProcess djpeg;
        djpeg.setStandardOutputFile(QProcess::nullDevice());
        djpeg.start(QStringLiteral("djpeg"), {Camera()});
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

// The peak of the whole process (Qt included) over one insertion, and what it adds.
int InsertMemoryRun() {
    Camera();
    const auto window = OpenWallpaper();
    const long before = ResidentKb();
    auto picture = TPictureInsertion::CreatePicture(Camera(), window->ImageCard(), false);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("{\"before_kb\": %ld, \"peak_kb\": %ld, \"picture\": \"%dx%d\"}\n", before,
                usage.ru_maxrss, picture->SourceBitmap().width(), picture->SourceBitmap().height());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--insert-memory") == 0)
        return InsertMemoryRun();
    benchmark::Initialize(&argc, argv);
    Wallpaper();
    Camera();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
