#pragma once

#include "TThumbnailDecoder.h"
#include "TThumbnailRequest.h"
#include "TThumbnailResult.h"

#include <QList>
#include <QObject>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TThumbnailCache;

// Decodes thumbnails on a pool of worker threads (one per core, each with its own reusable
// decoder) for every grid of the program, and hands the results to the owning thread.
//
// Each asker (a grid, a command) is a client of its own: its results come back in the order
// it asked, and cancelling it drops its own requests only. Workers take urgent requests
// (pictures on screen) before all others, and the newest client's before older ones, so the
// window on top is served first. Results are handed out by DeliverReady on the owning thread,
// a batch at a time within a time budget, so a folder of large photos never stalls the event
// loop. Time comes from an injectable clock so tests can check the budget without waiting.
//
// With a cache set, a current cached thumbnail serves a request without decoding the photo,
// and a photo that had to be decoded is written to the cache afterwards, by the workers, once
// no picture on screen is waiting.
class TThumbnailQueue : public QObject {
    Q_OBJECT

public:
    using TClock = std::function<qint64()>; // monotonic milliseconds
    using TReceiver = std::function<void(const TThumbnailResult&)>;
    using TClientId = quint64;
    // Requests made without a client of their own.
    static constexpr TClientId LooseClient = 0;
    // Decoded thumbnails waiting to be written to the cache, at most; beyond this a worker
    // writes before it decodes again, so a long load never piles them up in memory.
    static constexpr int MaxWaitingStores = 64;
    // Added to the workers' nice value (Linux schedules threads one by one).
    static constexpr int WorkerNiceness = 5;

    // workers <= 0: one per core.
    explicit TThumbnailQueue(int workers = 0, QObject* parent = nullptr);
    // Writes the thumbnails still waiting for the cache, then stops; requests still waiting
    // are dropped.
    ~TThumbnailQueue() override;

    TClientId NewClient();
    // Cancels the client's requests and forgets it.
    void EndClient(TClientId client);

    // Queues one picture. The receiver is called on the owning thread, after the receivers
    // of every earlier request of the same client. It must guard against its target having
    // gone meanwhile. A request of an ended client is dropped.
    void Request(TClientId client, const TThumbnailRequest& request, TReceiver receiver);
    // Queues many pictures, each handed to the same receiver, under one lock: a folder of
    // thousands must not wake a worker per picture while the window waits.
    void RequestAll(TClientId client, const QList<TThumbnailRequest>& requests,
                    const TReceiver& receiver);
    void Request(const QString& path, TReceiver receiver) {
        Request(LooseClient, TThumbnailRequest{path}, std::move(receiver));
    }
    // Forgets every request of the client not yet handed out; its results still being decoded
    // are dropped. Other clients' requests are untouched.
    void Cancel(TClientId client);

    // nullptr: no cache.
    void SetCache(std::shared_ptr<const TThumbnailCache> cache);
    std::shared_ptr<const TThumbnailCache> Cache() const;

    int Workers() const { return static_cast<int>(FThreads.size()); }
    // Requests not yet handed out, of every client or of one.
    int Waiting() const;
    int Waiting(TClientId client) const;
    bool Idle() const { return Waiting() == 0; }

    void SetClock(TClock clock) { FClock = std::move(clock); }
    // Called on a worker right before it decodes a request (tests watch the order here).
    using TDecodeObserver = std::function<void(const TThumbnailRequest&)>;
    void SetDecodeObserver(TDecodeObserver observer);
    qint64 DeliveryBudget() const { return FBudget; }
    void SetDeliveryBudget(qint64 milliseconds) { FBudget = milliseconds; }

    // Hands out the ready results at the head of each client's queue in request order,
    // newest client first: at least one when one is ready, then more until the budget is
    // spent. Returns how many. When ready results remain, another round is posted.
    int DeliverReady();
    // Blocks until every request made so far is decoded (tests, benchmarks, the tool).
    void WaitDecoded();
    // Blocks until every decoded thumbnail waiting for the cache has been written.
    void WaitStored();

signals:
    // Everything requested, of every client, has been handed out.
    void Drained();

private:
    struct TSlot {
        qint64 Ticket = 0;
        TThumbnailRequest Request;
        TReceiver Receiver;
        TThumbnailResult Result;
        bool Ready = false;
    };
    struct TClient {
        std::deque<TSlot> Slots; // in request order, from ticket Head on
        qint64 Head = 0;
        qint64 Next = 0;
        std::deque<qint64> Urgent; // tickets not yet taken by a worker
        std::deque<qint64> Normal;
    };
    struct TStore {
        std::shared_ptr<const TThumbnailCache> Cache;
        TThumbnailDecoder::TCacheStore Entry;
    };
    struct TTask {
        bool IsStore = false;
        TClientId Client = 0;
        qint64 Ticket = 0;
        TThumbnailRequest Request;
        std::shared_ptr<const TThumbnailCache> Cache;
        TStore Store;
    };

    void WorkerLoop();
    bool TakeTask(TTask& task); // caller holds FMutex
    bool TakeDecode(bool urgent, TTask& task);
    bool HasWork() const; // caller holds FMutex
    TSlot* FindSlot(TClientId client, qint64 ticket);
    void PostDelivery(); // caller holds FMutex
    void DeliverPosted();
    bool DecodesPending() const; // caller holds FMutex

    mutable std::mutex FMutex;
    std::condition_variable FWork;
    std::condition_variable FDone;
    std::map<TClientId, TClient> FClients;
    TClientId FNextClient = LooseClient + 1;
    std::deque<TStore> FStores;
    std::shared_ptr<const TThumbnailCache> FCache;
    int FDecoding = 0;
    int FStoring = 0;
    bool FPosted = false;
    bool FStop = false;
    std::vector<std::thread> FThreads;

    TDecodeObserver FObserver;
    TClock FClock;
    qint64 FBudget = 10;
};
