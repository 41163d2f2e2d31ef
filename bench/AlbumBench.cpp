// The album store on large indexes: creating, renaming and deleting an album, and listing,
// at 2,500 and 20,000 records, through the store and through kwinto-tool as a user runs it.
// Every change reads the index once and is linear in its size; listing is the yardstick.
//   build/bench/album_bench
#include "albums/TAlbumStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Records "Album <n>" in folders Album1 ... Album<count>, all taken.
QByteArray IndexOf(int count) {
    QByteArray index;
    // Room for the whole index is taken at once, so appending up to 20,000 records does not move
    // the buffer again and again.
    index.reserve(qsizetype(count) * TAlbumRecord::Size);
    for (int n = 1; n <= count; ++n) {
        // Each record has a fixed size, so the buffer is made at full length, filled with zeros,
        // before the fields are encoded into it.
        QByteArray record(TAlbumRecord::Size, '\0');
        TAlbumRecord{QStringLiteral("Album %1").arg(n), QStringLiteral("Album%1").arg(n)}
            .EncodeInto(record);
        index += record;
    }
    return index;
}

// A temporary program folder holding an album index of the wanted size, for one benchmark run. The
// index bytes are made once and kept, so that Reset only has to write them back. QTemporaryDir
// deletes the folder when the object goes, so the object must outlive the runs that use its path.
class TProgramFolder {
public:
    explicit TProgramFolder(int records)
        : FIndex(IndexOf(records)) {
        QDir().mkpath(FFolder.filePath(QStringLiteral("Albums")));
        Reset();
    }
    QString Path() const { return FFolder.path(); }
    // The index as made, without the albums a run added.
    void Reset() {
        QFile file(FFolder.filePath(QLatin1String(TAlbumStore::IndexFileName)));
        // Ends the whole program: timings against a partly written index would mean nothing.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(FIndex) != FIndex.size())
            qFatal("cannot write the index");
        // Removes whatever a run left under Albums and makes the folder again, empty.
        QDir albums(FFolder.filePath(QStringLiteral("Albums")));
        albums.removeRecursively();
        QDir().mkpath(albums.path());
    }

private:
    QTemporaryDir FFolder;
    QByteArray FIndex;
};

void BM_CreateAlbum(benchmark::State& state) {
    TProgramFolder folder(int(state.range(0)));
    const TAlbumStore store(folder.Path());
    for (auto _ : state) {
        if (!store.CreateAlbum(QStringLiteral("Newest")).Done())
            state.SkipWithError("create failed");
        state.PauseTiming();
        folder.Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateAlbum)->Arg(2500)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_RenameAlbum(benchmark::State& state) {
    TProgramFolder folder(int(state.range(0)));
    const TAlbumStore store(folder.Path());
    // The last record's name: "Album 2500" for 2500 records, at the very end of the index.
    const QString last = QStringLiteral("Album %1").arg(state.range(0));
    bool renamed = false;
    for (auto _ : state) {
        // The rounds go there and back, "Album 2500" to "Renamed" and then "Renamed" to "Album
        // 2500", so no reset is needed between them.
        const TAlbumChange change = renamed ? store.RenameAlbum(QStringLiteral("Renamed"), last)
                                            : store.RenameAlbum(last, QStringLiteral("Renamed"));
        if (!change.Done())
            state.SkipWithError("rename failed");
        // Must change after each round, or the next would ask for a name that is gone.
        renamed = !renamed;
    }
}
BENCHMARK(BM_RenameAlbum)->Arg(2500)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_DeleteAlbum(benchmark::State& state) {
    TProgramFolder folder(int(state.range(0)));
    const TAlbumStore store(folder.Path());
    const QString last = QStringLiteral("Album %1").arg(state.range(0));
    for (auto _ : state) {
        if (!store.DeleteAlbum(last).Done())
            state.SkipWithError("delete failed");
        // The deleted record has to come back before the next round deletes it again; the pause
        // keeps that out of the result.
        state.PauseTiming();
        folder.Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteAlbum)->Arg(2500)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ListAlbums(benchmark::State& state) {
    TProgramFolder folder(int(state.range(0)));
    const TAlbumStore store(folder.Path());
    // Listing is repeated on the same index without a reset. DoNotOptimize keeps the compiler from
    // dropping the unused result.
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ListAlbums());
}
BENCHMARK(BM_ListAlbums)->Arg(2500)->Arg(20000)->Unit(benchmark::kMillisecond);

// As the user runs it: a whole kwinto-tool process, start-up included.
void RunTool(benchmark::State& state, const QString& programFolder, const QStringList& words) {
    QProcess tool;
    tool.start(QStringLiteral(KWINTO_TOOL),
               QStringList{QStringLiteral("--program-folder"), programFolder} + words);
    // -1 waits without a time limit. A tool that cannot be started makes waitForFinished return
    // false and is reported as an error too.
    if (!tool.waitForFinished(-1) || tool.exitCode() != 0)
        state.SkipWithError("kwinto-tool failed");
}

void BM_ToolAlbumCreate(benchmark::State& state) {
    TProgramFolder folder(int(state.range(0)));
    for (auto _ : state) {
        RunTool(state, folder.Path(),
                {QStringLiteral("album"), QStringLiteral("create"), QStringLiteral("Newest")});
        state.PauseTiming();
        folder.Reset();
        state.ResumeTiming();
    }
}
// The work is done in a child process, whose processor time is not counted as this one's, so
// elapsed time is used.
BENCHMARK(BM_ToolAlbumCreate)->Arg(2500)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ToolAlbumList(benchmark::State& state) {
    TProgramFolder folder(int(state.range(0)));
    for (auto _ : state)
        RunTool(state, folder.Path(), {QStringLiteral("album"), QStringLiteral("list")});
}
BENCHMARK(BM_ToolAlbumList)->Arg(2500)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
