// Balloons: fitting a text into a talk balloon, painting the balloon, and one step of a drag
// over a 12-megapixel photo as the photo window shows it.
//   balloon_bench [benchmark options]
// Goals: a drag step repaints in under 8 ms (dragging at 120 frames a second), a text fit
// takes under 2 ms. The photo (4000 x 3000, quality 90) is kept in TOLVAR_BALLOON_CACHE or the
// build folder's bench-cache.
#include "BenchPhotoCache.h"
#include "balloons/TBalloonPainter.h"
#include "balloons/TBalloonShapes.h"
#include "balloons/TBalloonTextLayout.h"
#include "balloons/TTextBaloon.h"
#include "composer/TFImageEditor.h"
#include "composer/TOptionsDialog.h"
#include "imagecard/TImageCard.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const QString TwoHundred = QStringLiteral(
    "Look at this view! We climbed for three hours to get here, and the sandwiches were "
    "squashed flat, but who cares when the whole valley lies at your feet like a map? Next "
    "year we bring better bread, ok.");

// A new talk balloon: 220 x 100 with its tail on the right.
TBalloonModel TalkBalloon() {
    TBalloonModel model;
    model.SetText(TwoHundred);
    return model;
}

void BM_TextFit(benchmark::State& state) {
    const TBalloonModel model = TalkBalloon();
    const QSize box = TBalloonShapes::TextBox(model); // 160 x 75
    int size = 0;
    for (auto _ : state) {
        const TTextFit fit =
            TBalloonTextLayout::Fit(model.Text(), model.Font(), box.width(), box.height());
        size = fit.FontSize;
        benchmark::DoNotOptimize(fit);
    }
    state.counters["font_size"] = size;
}
BENCHMARK(BM_TextFit)->Unit(benchmark::kMicrosecond);

// The whole paint of the balloon, fitting included (what a change of its text costs) or
// from the layout cache (what any other repaint costs).
void BM_TalkPaint(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    const TBalloonModel model = TalkBalloon();
    QImage image(model.Bounds().size(), QImage::Format_ARGB32_Premultiplied);
    TMemValue cache;
    for (auto _ : state) {
        if (!cached)
            cache.Dirty = true;
        image.fill(Qt::transparent);
        QPainter painter(&image);
        TBalloonPainter::PrepareScreen(painter, model);
        TBalloonPainter::Paint(painter, QRect(QPoint(0, 0), model.Bounds().size()), model, cache);
    }
    state.SetLabel(cached ? "cached layout" : "fitted from 70");
}
BENCHMARK(BM_TalkPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Counts the paints a widget receives.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return QObject::eventFilter(watched, event);
    }
};

void SendMouse(QWidget* control, QEvent::Type type, QPoint local) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(control->mapToGlobal(local)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(control, &event);
}

// One mouse move of a drag and the repaint it causes: the photo under the old and the new
// place, and the balloon (outline only while the mouse is down).
void BM_DragStep(benchmark::State& state) {
    const QStringList photos = BenchPhotoCache::Photos(
        BenchPhotoCache::CacheFolder("TOLVAR_BALLOON_CACHE", QStringLiteral(TOLVAR_BENCH_CACHE) +
                                                                 QStringLiteral("/4000x3000")),
        1, QSize(4000, 3000));
    TFImageEditor editor;
    editor.ImageCard()->SetScreenSize(QSize(1920, 1080));
    editor.resize(1000, 680);
    editor.OpenPhoto(photos.first());
    TTextBaloon* balloon = editor.AddBalloon(btTalk);
    balloon->SetText(TwoHundred);
    TOptionsDialog::HideGlobal();
    QApplication::processEvents();
    const QPoint grip(60, 40);
    SendMouse(balloon, QEvent::MouseButtonPress, grip);
    QApplication::processEvents();
    TPaintCounter photoPaints;
    editor.ImageCard()->DisplayImageControl()->installEventFilter(&photoPaints);
    int direction = 1;
    for (auto _ : state) {
        // Back and forth by 6 pixels: always a real move, never against the panel's edge.
        SendMouse(balloon, QEvent::MouseMove, grip + QPoint(6 * direction, 3 * direction));
        QApplication::processEvents();
        direction = -direction;
    }
    SendMouse(balloon, QEvent::MouseButtonRelease, grip);
    // Every step must really have repainted the photo under the balloon.
    state.counters["photo_paints_per_step"] =
        static_cast<double>(photoPaints.Paints) / static_cast<double>(state.iterations());
    state.counters["photo_shown_w"] = editor.ImageCard()->DisplayRect().width();
    state.counters["photo_full_mp"] =
        editor.ImageCard()->FullPictureWidth() * editor.ImageCard()->FullPictureHeight() / 1e6;
    editor.SetModified(false);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
