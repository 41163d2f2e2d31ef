#include "TThumbnailQueue.h"

#include "TThumbnailDecoder.h"

#include <QMetaObject>
#include <chrono>

namespace {

qint64 SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

TThumbnailQueue::TThumbnailQueue(int workers, QObject* parent)
    : QObject(parent)
    , FClock(SteadyMilliseconds) {
    if (workers <= 0)
        workers = static_cast<int>(std::thread::hardware_concurrency());
    workers = qMax(1, workers);
    FThreads.reserve(static_cast<size_t>(workers));
    for (int i = 0; i < workers; ++i)
        FThreads.emplace_back([this] { WorkerLoop(); });
}

TThumbnailQueue::~TThumbnailQueue() {
    {
        std::lock_guard lock(FMutex);
        FStop = true;
    }
    FWork.notify_all();
    // Joined before QObject's destructor removes our posted events, so no worker can post
    // to a half-destroyed queue.
    for (std::thread& thread : FThreads)
        thread.join();
}

void TThumbnailQueue::Request(const QString& path, TReceiver receiver) {
    {
        std::lock_guard lock(FMutex);
        FSlots.push_back(TSlot{path, std::move(receiver), {}, false});
    }
    FWork.notify_one();
}

void TThumbnailQueue::Cancel() {
    std::lock_guard lock(FMutex);
    FHead += static_cast<qint64>(FSlots.size());
    FNextDecode = FHead;
    FSlots.clear();
    ++FGeneration;
}

int TThumbnailQueue::Waiting() const {
    std::lock_guard lock(FMutex);
    return static_cast<int>(FSlots.size());
}

void TThumbnailQueue::WorkerLoop() {
    TThumbnailDecoder decoder;
    std::unique_lock lock(FMutex);
    for (;;) {
        FWork.wait(lock, [this] {
            return FStop || FNextDecode < FHead + static_cast<qint64>(FSlots.size());
        });
        if (FStop)
            return;
        const qint64 ticket = FNextDecode++;
        const qint64 generation = FGeneration;
        const QString path = FSlots[static_cast<size_t>(ticket - FHead)].Path;
        ++FInFlight;
        lock.unlock();

        TThumbnailResult result = decoder.Decode(path);

        lock.lock();
        --FInFlight;
        if (generation == FGeneration && ticket >= FHead) {
            TSlot& slot = FSlots[static_cast<size_t>(ticket - FHead)];
            slot.Result = std::move(result);
            slot.Ready = true;
            if (ticket == FHead)
                PostDelivery();
        }
        FDecoded.notify_all();
    }
}

void TThumbnailQueue::PostDelivery() {
    if (FPosted)
        return;
    FPosted = true;
    QMetaObject::invokeMethod(this, &TThumbnailQueue::DeliverPosted, Qt::QueuedConnection);
}

void TThumbnailQueue::DeliverPosted() {
    {
        std::lock_guard lock(FMutex);
        FPosted = false;
    }
    DeliverReady();
}

int TThumbnailQueue::DeliverReady() {
    const qint64 start = FClock();
    int delivered = 0;
    for (;;) {
        TSlot slot;
        {
            std::lock_guard lock(FMutex);
            if (FSlots.empty() || !FSlots.front().Ready)
                break;
            if (delivered > 0 && FClock() - start >= FBudget) {
                // Let input and painting run; the rest follows in the next round.
                PostDelivery();
                return delivered;
            }
            slot = std::move(FSlots.front());
            FSlots.pop_front();
            ++FHead;
        }
        // Outside the lock: a receiver may request more or cancel.
        if (slot.Receiver)
            slot.Receiver(slot.Result);
        ++delivered;
    }
    if (delivered > 0 && Idle())
        emit Drained();
    return delivered;
}

void TThumbnailQueue::WaitDecoded() {
    std::unique_lock lock(FMutex);
    FDecoded.wait(lock, [this] {
        return FInFlight == 0 && FNextDecode >= FHead + static_cast<qint64>(FSlots.size());
    });
}
