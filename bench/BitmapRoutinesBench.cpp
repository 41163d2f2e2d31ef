// The 24-bit pixel routines on a camera-sized picture (12 MP, 4000 x 3000), each next to
// what Qt itself does for the same result, as a yardstick.
//   bitmap_bench [benchmark options]
#include "common/BitmapRoutines.h"
#include "support/TestPictures.h"

#include <QTransform>
#include <benchmark/benchmark.h>

namespace {

// Made at the first call and then shared by the benchmarks, which must not change it.
const QImage& Photo() {
    static const QImage photo = TestPictures::PhotoLike(4000, 3000, 42);
    return photo;
}

// Times a routine that changes its picture in place; the routine is a template argument, so each
// one gets its own instance.
template <void (*Routine)(QImage&)> void InPlace(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A deep copy, made off the clock: each round starts from the same pixels, and the routine
        // does not pay for detaching from the shared photo.
        QImage image = Photo().copy();
        state.ResumeTiming();
        Routine(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void QtMirrored(benchmark::State& state) {
    // The shared photo stays as it is, so the time includes allocating the mirrored result.
    for (auto _ : state)
        benchmark::DoNotOptimize(Photo().mirrored(true, false).constBits());
}

void QtRotated90(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Photo().transformed(QTransform().rotate(90)).constBits());
}

// Argument 1: the same target again and again (an effect dialog's preview); 0: a new one.
void ReplaceColor(benchmark::State& state) {
    QImage target;
    for (auto _ : state) {
        if (state.range(0) == 0)
            target = QImage();
        // Key point (100, 100) with tolerance 30, in the order that TColorParams takes them.
        ReplaceColorWithTransparent(Photo(), {100, 100, 30}, target);
    }
}

void BlackWhite(benchmark::State& state) {
    QImage target;
    for (auto _ : state) {
        // Emptying the target takes its buffer away, so with argument 0 each round starts without
        // one to reuse.
        if (state.range(0) == 0)
            target = QImage();
        MakeBlackWhite(Photo(), {0, 0, 128}, target);
    }
}

} // namespace

// Named explicitly, so that the report shows the routine instead of the template instance.
BENCHMARK(InPlace<MirrorBitmap>)->Name("MirrorBitmap")->Unit(benchmark::kMillisecond);
BENCHMARK(QtMirrored)->Unit(benchmark::kMillisecond);
BENCHMARK(InPlace<FlipBitmap>)->Name("FlipBitmap")->Unit(benchmark::kMillisecond);
BENCHMARK(InPlace<RotateBitmap180>)->Name("RotateBitmap180")->Unit(benchmark::kMillisecond);
BENCHMARK(InPlace<RotateGraphic90>)->Name("RotateGraphic90")->Unit(benchmark::kMillisecond);
BENCHMARK(InPlace<RotateBitmap270>)->Name("RotateBitmap270")->Unit(benchmark::kMillisecond);
BENCHMARK(QtRotated90)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceColor)
    ->Name("ReplaceColorWithTransparent")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BlackWhite)->Name("MakeBlackWhite")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
