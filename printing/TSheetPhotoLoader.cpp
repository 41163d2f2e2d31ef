/*
 * Decodes and fits photos on several threads while the calling thread reports progress. Load
 * starts the workers, which take job numbers from a shared counter and run LoadOne for each.
 * LoadOne finds the photo's size, asks TCellPlacement for its rectangle, then decodes, scales and
 * turns the picture. One mutex guards the job counter, the done count and the results.
 */
#include "TSheetPhotoLoader.h"

#include "TCellPlacement.h"
#include "codecs/EImageError.h"
#include "codecs/TImageFile.h"
#include "codecs/TJpegDecoder.h"
#include "common/BitmapRoutines.h"
#include "platform/TRegularFile.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Atomic because workers of one or more loaders raise it at the same time.
std::atomic<int> TSheetPhotoLoader::FDecodeCount{0};

// One per thread, so decoders are never shared and need no lock, yet serve all jobs of their
// thread.
struct TSheetPhotoLoader::TWorker {
    TJpegDecoder Jpeg;
};

namespace {

// Goes by the leading bytes, so a JPEG with another extension is still recognised.
bool IsJpegData(const QByteArray& data) {
    return data.size() >= 3 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xD8 &&
           uchar(data[2]) == 0xFF;
}

// Rounds up, to at least one pixel. In doubles 100 * 1.1 comes out slightly above 110; the 1e-9
// keeps it at 110 instead of 111.
int DevicePixels(int length, double scale) {
    return std::max(1, int(std::ceil(length * scale - 1e-9)));
}

} // namespace

TSheetPhotoLoader::TSheetPhotoLoader(const TSheetOptions& options, double scaleX, double scaleY)
    : FOptions(options)
    , FScaleX(scaleX)
    , FScaleY(scaleY) {}

// Turns a failure into an Error text, since an exception leaving a thread's function would end the
// whole process.
TSheetPhotoLoader::TResult TSheetPhotoLoader::LoadOne(TWorker& worker, const TJob& job) const {
    TResult result;
    try {
        QByteArray data;
        QString reason;
        if (!TRegularFile::ReadAll(job.Path, data, reason))
            throw EImageError(reason);
        const bool jpeg = IsJpegData(data);
        QImage whole;
        if (jpeg) {
            // The size alone is enough for the placement, which then tells how large the JPEG must
            // be decoded. Other formats are loaded whole first.
            result.PhotoSize = worker.Jpeg.ReadSize(data, job.Path);
        } else {
            whole = TImageFile::Load(job.Path);
            result.PhotoSize = whole.size();
        }
        const TCellPlacement placement =
            TCellPlacement::Place(job.Cell, result.PhotoSize, job.Path, FOptions);
        const QRect target = placement.PictureRect;
        // No room for the picture: the result has a PhotoSize but neither Picture nor Error.
        if (target.width() <= 0 || target.height() <= 0)
            return result;
        const QSize device(DevicePixels(target.width(), FScaleX),
                           DevicePixels(target.height(), FScaleY));
        // Before turning, the photo's width becomes the picture's height.
        const QSize upright = placement.Turned ? device.transposed() : device;
        QImage picture;
        if (jpeg) {
            picture = worker.Jpeg.DecodeAtLeast(data, job.Path, upright).Image;
        } else {
            picture = std::move(whole);
        }
        ++FDecodeCount;
        if (picture.width() != upright.width() || picture.height() != upright.height())
            picture = picture.scaled(upright, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (placement.Turned)
            RotateGraphic90(picture);
        result.Picture = std::move(picture);
    } catch (const EImageError& error) {
        // The size may already have been set before decoding failed; an empty one marks the photo
        // as unreadable.
        result.PhotoSize = QSize();
        result.Error = QStringLiteral("%1: %2").arg(job.Path, error.Message());
    } catch (const std::bad_alloc&) {
        result.PhotoSize = QSize();
        result.Error = QStringLiteral("%1: not enough memory").arg(job.Path);
    }
    return result;
}

QList<TSheetPhotoLoader::TResult>
TSheetPhotoLoader::Load(const QList<TJob>& jobs,
                        const std::function<void(int done)>& onDone) const {
    QList<TResult> results(jobs.size());
    if (jobs.isEmpty())
        return results;
    // hardware_concurrency may answer 0, hence the minimum of 1. Three jobs on eight cores start
    // three threads.
    const int workers =
        int(std::min<qsizetype>(jobs.size(), std::max(1u, std::thread::hardware_concurrency())));
    std::mutex mutex;
    std::condition_variable finished;
    qsizetype next = 0;
    int done = 0;
    std::vector<std::thread> threads;
    threads.reserve(size_t(workers));
    for (int i = 0; i < workers; ++i)
        threads.emplace_back([&] {
            TWorker worker;
            for (;;) {
                qsizetype index = 0;
                {
                    std::lock_guard lock(mutex);
                    if (next >= jobs.size())
                        return;
                    index = next++;
                }
                // Runs without the lock, so that photos are decoded in parallel.
                TResult result = LoadOne(worker, jobs[index]);
                std::lock_guard lock(mutex);
                results[index] = std::move(result);
                ++done;
                finished.notify_one();
            }
        });
    int reported = 0;
    while (reported < jobs.size()) {
        int now = 0;
        {
            std::unique_lock lock(mutex);
            finished.wait(lock, [&] { return done > reported; });
            // Copied so that onDone runs without holding up the workers. If reported is 2 and now
            // is 5, onDone still gets 3, 4 and 5 in turn.
            now = done;
        }
        while (reported < now)
            if (onDone)
                onDone(++reported);
            else
                ++reported;
    }
    for (std::thread& thread : threads)
        thread.join();
    return results;
}
