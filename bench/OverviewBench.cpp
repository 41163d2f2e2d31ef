// Opening an album in the photo overview: time until the first screen of cards is drawn,
// against xargs -P$(nproc) djpeg -scale 1/8 over those cards' files; then the same album
// opened again with the desktop's thumbnail cache filled; and the GUI thread's longest
// stall and the process's peak memory during the loads.
//   overview_bench [COUNT [WIDTHxHEIGHT]]      default 200 4000x3000 (12 MP)
// Photos are kept in TOLVAR_OVERVIEW_CACHE or the build folder's bench-cache; the thumbnail
// cache is a fresh temporary folder per run.
#include "BenchPhotoCache.h"
#include "StallMeter.h"
#include "albums/TFImageOverview.h"
#include "common/ModalRunner.h"
#include "imagecard/TCardFolderLoader.h"
#include "imagecard/TClientImageCard.h"
#include "imagecard/TThumbnailCache.h"
#include "imagecard/TThumbnailQueue.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMetaEnum>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct TOpen {
    double FirstScreenMs = 0;
    double AllMs = 0;
    double MaxStallMs = 0;
    double MaxBusyCpuMs = 0; // most GUI-thread CPU time between two heartbeats
    double ModalMs = 0;      // Execute has listed the folder and queued the cards
    double ShownMs = 0;      // the window is on screen
    double FirstCardMs = 0;  // the first card is in the grid
    int FirstScreenCards = 0;
    QStringList FirstFiles;
};

// Times every event the event loop hands out, so the GUI thread's longest stretch of own work
// can be named: its event type and receiver.
class TTimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (!Measuring || FDepth > 0)
            return QApplication::notify(receiver, event);
        ++FDepth;
        const double cpu = ThreadCpuMs();
        // Taken before delivery (the event may delete both), named only for a new longest.
        const int type = event->type();
        const char* className = receiver->metaObject()->className();
        const QString objectName = receiver->objectName();
        const bool result = QApplication::notify(receiver, event);
        --FDepth;
        const double spent = ThreadCpuMs() - cpu;
        if (spent > LongestMs) {
            LongestMs = spent;
            const char* key = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
            Longest = QStringLiteral("%1 to %2 %3")
                          .arg(key ? QString::fromLatin1(key) : QString::number(type),
                               QString::fromLatin1(className), objectName);
        }
        return result;
    }

    bool Measuring = false;
    double LongestMs = 0;
    QString Longest;

private:
    int FDepth = 0;
};

// Runs the overview on the folder until every card is loaded.
TOpen OpenAlbum(const QString& programFolder, const QString& folder) {
    TOpen figures;
    TFImageOverview overview(programFolder);
    overview.Configure(OverviewSwitchesFor(TOverviewCaller::OpenPhoto));
    QElapsedTimer clock;
    QWidget* viewport = overview.findChild<QScrollArea*>(QStringLiteral("sbGrid"))->viewport();
    int ready = 0;
    bool firstDone = false;
    const auto firstScreen = [&] {
        viewport->repaint();
        figures.FirstScreenMs = clock.nsecsElapsed() / 1e6;
        figures.FirstScreenCards = ready;
        firstDone = true;
    };
    // Watched from the start: cards may arrive while the window is being shown.
    QObject::connect(&overview.Loader(), &TCardFolderLoader::CardReady,
                     [&](TClientImageCard* card) {
                         if (figures.FirstCardMs == 0)
                             figures.FirstCardMs = clock.nsecsElapsed() / 1e6;
                         if (firstDone)
                             return;
                         // The first card below the view: the screen above it is full.
                         if (card->y() >= viewport->height() && overview.isVisible()) {
                             firstScreen();
                             return;
                         }
                         ++ready;
                         figures.FirstFiles << card->Filename();
                     });
    SetModalHandler([&](QDialog& dialog) {
        figures.ModalMs = clock.nsecsElapsed() / 1e6;
        dialog.show();
        QCoreApplication::processEvents();
        figures.ShownMs = clock.nsecsElapsed() / 1e6;
        TStallMeter stalls;
        stalls.Start();
        QTimer heartbeat;
        heartbeat.setInterval(1);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] { stalls.Beat(); });
        heartbeat.start();
        auto* timed = static_cast<TTimedApplication*>(QCoreApplication::instance());
        timed->Measuring = true;
        QEventLoop loop;
        QObject::connect(&overview.Loader(), &TCardFolderLoader::Finished, &loop,
                         &QEventLoop::quit);
        if (overview.Loader().Busy())
            loop.exec();
        if (!firstDone)
            firstScreen();
        figures.AllMs = clock.nsecsElapsed() / 1e6;
        figures.MaxStallMs = stalls.MaxGapMs();
        figures.MaxBusyCpuMs = stalls.MaxCpuMs();
        timed->Measuring = false;
        dialog.done(0);
    });
    clock.start();
    overview.Execute(folder);
    SetModalHandler({});
    return figures;
}

double RunDjpeg(const QStringList& files) {
    QProcess xargs;
    xargs.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    xargs.start(QStringLiteral("xargs"),
                {QStringLiteral("-P%1").arg(std::max(1u, std::thread::hardware_concurrency())),
                 QStringLiteral("-n1"), QStringLiteral("djpeg"), QStringLiteral("-scale"),
                 QStringLiteral("1/8"), QStringLiteral("-dct"), QStringLiteral("fast"),
                 QStringLiteral("-nosmooth")});
    xargs.write(files.join(QLatin1Char('\n')).toLocal8Bit() + '\n');
    xargs.closeWriteChannel();
    xargs.waitForFinished(-1);
    return clock.nsecsElapsed() / 1e6;
}

// The same heartbeat on a thread that does nothing of ours, beside one busy thread per core at
// the decoding workers' niceness: the stalls the machine itself gives a thread under that
// load, the floor under the GUI thread's figures. On a virtual machine whose host throttles
// its processors, this floor can exceed 100 ms without any work of ours.
struct TStallFloor {
    double MaxGapMs = 0;
    double MaxCpuMs = 0;
};

TStallFloor MachineStallFloor(int busyThreads, int milliseconds) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> busy;
    for (int i = 0; i < busyThreads; ++i)
        busy.emplace_back([&stop] {
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), TThumbnailQueue::WorkerNiceness);
            volatile unsigned spin = 0;
            while (!stop.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    TStallMeter stalls;
    QElapsedTimer clock;
    clock.start();
    stalls.Start();
    while (clock.elapsed() < milliseconds) {
        // Half a millisecond of work and half of rest, like a GUI thread during a load.
        const qint64 work = clock.nsecsElapsed();
        while (clock.nsecsElapsed() - work < 500000) {
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        stalls.Beat();
    }
    stop = true;
    for (std::thread& thread : busy)
        thread.join();
    return {stalls.MaxGapMs(), stalls.MaxCpuMs()};
}

double Median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// The 1, 5 and 15 minute load averages: the figures mean little without them on a shared
// machine.
std::string LoadAverage() {
    QFile load(QStringLiteral("/proc/loadavg"));
    if (!load.open(QIODevice::ReadOnly))
        return "unknown";
    const QList<QByteArray> fields = load.readLine().split(' ');
    return fields.mid(0, 3).join(' ').toStdString();
}

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char** argv) {
    TTimedApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    QSize size(4000, 3000);
    if (argc > 2) {
        const QStringList parts = QString::fromLocal8Bit(argv[2]).split(u'x');
        size = QSize(parts.value(0).toInt(), parts.value(1).toInt());
    }
    const QString photos =
        BenchPhotoCache::CacheFolder("TOLVAR_OVERVIEW_CACHE", QStringLiteral(TOLVAR_BENCH_CACHE)) +
        QStringLiteral("/%1-%2x%3").arg(count).arg(size.width()).arg(size.height());
    const QStringList files = BenchPhotoCache::Photos(photos, count, size);
    QTemporaryDir program;
    QTemporaryDir thumbnails;
    auto cache =
        std::make_shared<TThumbnailCache>(thumbnails.filePath(QStringLiteral("thumbnails")));
    TThumbnailQueue& queue = TClientImageCard::SharedThumbnailQueue();

    std::printf("machine: %u cores, load average %s\n", std::thread::hardware_concurrency(),
                LoadAverage().c_str());
    std::printf("album: %d photos of %d x %d\n", count, size.width(), size.height());
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const TStallFloor floor = MachineStallFloor(cores, 3000);
    std::printf(
        "machine floor: a 1 ms heartbeat, half of it busy, beside %d busy threads at nice +%d: "
        "longest gap %.1f ms, most CPU time charged between two heartbeats %.1f ms\n",
        cores, TThumbnailQueue::WorkerNiceness, floor.MaxGapMs, floor.MaxCpuMs);
    constexpr int Runs = 3;
    QList<double> cold, warm, djpeg, coldAll, warmAll;
    double stall = 0;
    double busy = 0;
    int cards = 0;
    for (int run = 0; run < Runs; ++run) {
        QDir(cache->Folder()).removeRecursively();
        queue.SetCache(cache);
        const TOpen first = OpenAlbum(program.path(), photos);
        queue.WaitStored();
        const TOpen second = OpenAlbum(program.path(), photos);
        queue.SetCache(nullptr);
        // Without the cache, as the first opening decodes them.
        djpeg << RunDjpeg(first.FirstFiles);
        cold << first.FirstScreenMs;
        coldAll << first.AllMs;
        warm << second.FirstScreenMs;
        warmAll << second.AllMs;
        stall = std::max({stall, first.MaxStallMs, second.MaxStallMs});
        busy = std::max({busy, first.MaxBusyCpuMs, second.MaxBusyCpuMs});
        cards = first.FirstScreenCards;
        std::printf("run %d: listed %.0f/%.0f ms, shown %.0f/%.0f ms, first card %.0f/%.0f ms, "
                    "first screen %.0f/%.0f ms (empty/filled cache)\n",
                    run, first.ModalMs, second.ModalMs, first.ShownMs, second.ShownMs,
                    first.FirstCardMs, second.FirstCardMs, first.FirstScreenMs,
                    second.FirstScreenMs);
    }
    const double c = Median(cold), w = Median(warm), d = Median(djpeg);
    std::printf("first screen (%d cards), empty cache: %.0f ms; djpeg -scale 1/8 of those "
                "files on all cores: %.0f ms; ratio %.2f (target <= 1.2)\n",
                cards, c, d, c / d);
    std::printf("first screen, cache filled: %.0f ms; ratio to the first opening %.2f "
                "(target <= 0.2)\n",
                w, w / c);
    std::printf("whole album: %.0f ms empty cache, %.0f ms cache filled\n", Median(coldAll),
                Median(warmAll));
    std::printf("GUI thread: longest gap between 1 ms heartbeats %.1f ms (target < 100), most "
                "own CPU time between two heartbeats %.1f ms\n",
                stall, busy);
    std::printf("GUI thread: longest own work in one event %.1f ms (%s)\n", app.LongestMs,
                qPrintable(app.Longest));
    std::printf("peak memory (max RSS): %.0f MB (target < 300)\n", PeakMb());
    std::printf("load average at the end: %s\n", LoadAverage().c_str());
    return 0;
}
