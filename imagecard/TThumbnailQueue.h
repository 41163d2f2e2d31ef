#pragma once

#include "TThumbnailResult.h"

#include <QObject>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Decodes thumbnails on a pool of worker threads (one per core, each with its own reusable
// decoder) and hands the results to the GUI thread in the order they were requested.
// Photos are spread across workers; one photo is never split. Results are handed out by
// DeliverReady on the thread that owns the queue, a batch at a time within a time budget,
// so a folder of large photos never stalls the event loop. Time comes from an injectable
// clock so tests can check the budget without waiting.
class TThumbnailQueue : public QObject {
    Q_OBJECT

public:
    using TClock = std::function<qint64()>; // monotonic milliseconds
    using TReceiver = std::function<void(const TThumbnailResult&)>;

    // workers <= 0: one per core.
    explicit TThumbnailQueue(int workers = 0, QObject* parent = nullptr);
    ~TThumbnailQueue() override;

    // Queues one picture. The receiver is called on the owning thread, after the receivers
    // of every earlier request. It must guard against its target having gone meanwhile.
    void Request(const QString& path, TReceiver receiver);
    // Forgets every request not yet handed out; results still being decoded are dropped.
    void Cancel();

    int Workers() const { return static_cast<int>(FThreads.size()); }
    // Requests not yet handed out.
    int Waiting() const;
    bool Idle() const { return Waiting() == 0; }

    void SetClock(TClock clock) { FClock = std::move(clock); }
    qint64 DeliveryBudget() const { return FBudget; }
    void SetDeliveryBudget(qint64 milliseconds) { FBudget = milliseconds; }

    // Hands out the ready results at the head of the queue in request order: at least one
    // when one is ready, then more until the budget is spent. Returns how many. When ready
    // results remain, another round is posted to the event loop.
    int DeliverReady();
    // Blocks until every request made so far is decoded (tests and benchmarks).
    void WaitDecoded();

signals:
    // Everything requested has been handed out.
    void Drained();

private:
    struct TSlot {
        QString Path;
        TReceiver Receiver;
        TThumbnailResult Result;
        bool Ready = false;
    };

    void WorkerLoop();
    void PostDelivery(); // caller holds FMutex
    void DeliverPosted();

    mutable std::mutex FMutex;
    std::condition_variable FWork;
    std::condition_variable FDecoded;
    std::deque<TSlot> FSlots;
    qint64 FHead = 0;       // ticket of FSlots.front()
    qint64 FNextDecode = 0; // next ticket a worker takes
    qint64 FGeneration = 0; // bumped by Cancel
    int FInFlight = 0;
    bool FPosted = false;
    bool FStop = false;
    std::vector<std::thread> FThreads;

    TClock FClock;
    qint64 FBudget = 10;
};
