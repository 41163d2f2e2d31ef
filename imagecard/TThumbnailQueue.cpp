/*
 * Turns picture requests into decode work for a pool of threads and brings the results back to the
 * owning thread in each client's request order. A request becomes a slot plus a ticket: a worker
 * takes the ticket, decodes with FMutex released and fills the slot, then DeliverReady moves
 * finished slots off the front and calls their receivers. A decode may also leave an entry in
 * FStores, which the same workers write to the cache later. FMutex guards the clients, stores,
 * counters and flags; FWork wakes workers and FDone wakes the blocking waits.
 */
#include "TThumbnailQueue.h"

#include "TThumbnailCache.h"

#include <QMetaObject>
#include <chrono>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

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
    // The loose client must exist from the start, because Request drops anything asked for an id
    // it cannot find.
    FClients[LooseClient];
    if (workers <= 0)
        workers = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when the count is unknown; without a worker no request
    // would ever be decoded.
    workers = qMax(1, workers);
    FThreads.reserve(static_cast<size_t>(workers));
    // Started last, since a worker uses the members at once.
    for (int i = 0; i < workers; ++i)
        FThreads.emplace_back([this] { WorkerLoop(); });
}

TThumbnailQueue::~TThumbnailQueue() {
    {
        std::lock_guard lock(FMutex);
        // Set under the lock so a worker between testing its wait condition and falling asleep
        // cannot miss the wake-up.
        FStop = true;
    }
    FWork.notify_all();
    // Joined before QObject's destructor removes our posted events, so no worker can post
    // to a half-destroyed queue.
    for (std::thread& thread : FThreads)
        thread.join();
}

TThumbnailQueue::TClientId TThumbnailQueue::NewClient() {
    std::lock_guard lock(FMutex);
    // Ids only grow, so a late result for an ended client cannot land in a newer one.
    const TClientId id = FNextClient++;
    FClients[id];
    return id;
}

void TThumbnailQueue::EndClient(TClientId client) {
    // The loose client is emptied but never erased, so path-only requests keep working.
    if (client == LooseClient) {
        Cancel(client);
        return;
    }
    std::lock_guard lock(FMutex);
    FClients.erase(client);
    // Dropping tickets can be what ends a wait in WaitDecoded or WaitStored.
    FDone.notify_all();
}

void TThumbnailQueue::Request(TClientId client, const TThumbnailRequest& request,
                              TReceiver receiver) {
    {
        std::lock_guard lock(FMutex);
        const auto found = FClients.find(client);
        if (found == FClients.end())
            return;
        TClient& asker = found->second;
        // Tickets are consecutive per client, which lets FindSlot compute a slot's index instead
        // of searching.
        const qint64 ticket = asker.Next++;
        asker.Slots.push_back(TSlot{ticket, request, std::move(receiver), {}, false});
        (request.Urgent ? asker.Urgent : asker.Normal).push_back(ticket);
    }
    FWork.notify_one();
}

void TThumbnailQueue::RequestAll(TClientId client, const QList<TThumbnailRequest>& requests,
                                 const TReceiver& receiver) {
    {
        std::lock_guard lock(FMutex);
        const auto found = FClients.find(client);
        if (found == FClients.end())
            return;
        TClient& asker = found->second;
        for (const TThumbnailRequest& request : requests) {
            const qint64 ticket = asker.Next++;
            asker.Slots.push_back(TSlot{ticket, request, receiver, {}, false});
            (request.Urgent ? asker.Urgent : asker.Normal).push_back(ticket);
        }
    }
    FWork.notify_all();
}

void TThumbnailQueue::Cancel(TClientId client) {
    std::lock_guard lock(FMutex);
    const auto found = FClients.find(client);
    if (found == FClients.end())
        return;
    TClient& asker = found->second;
    // Tickets below Head are stale: a result still being decoded for one is dropped.
    asker.Head = asker.Next;
    asker.Slots.clear();
    asker.Urgent.clear();
    asker.Normal.clear();
    FDone.notify_all();
}

void TThumbnailQueue::SetCache(std::shared_ptr<const TThumbnailCache> cache) {
    std::lock_guard lock(FMutex);
    FCache = std::move(cache);
}

void TThumbnailQueue::SetDecodeObserver(TDecodeObserver observer) {
    std::lock_guard lock(FMutex);
    FObserver = std::move(observer);
}

std::shared_ptr<const TThumbnailCache> TThumbnailQueue::Cache() const {
    std::lock_guard lock(FMutex);
    return FCache;
}

int TThumbnailQueue::Waiting() const {
    std::lock_guard lock(FMutex);
    size_t waiting = 0;
    // Counts slots, so pictures being decoded or ready but not yet handed out are included.
    for (const auto& [id, client] : FClients)
        waiting += client.Slots.size();
    return static_cast<int>(waiting);
}

int TThumbnailQueue::Waiting(TClientId client) const {
    std::lock_guard lock(FMutex);
    const auto found = FClients.find(client);
    return found == FClients.end() ? 0 : static_cast<int>(found->second.Slots.size());
}

TThumbnailQueue::TSlot* TThumbnailQueue::FindSlot(TClientId client, qint64 ticket) {
    const auto found = FClients.find(client);
    if (found == FClients.end())
        return nullptr;
    TClient& asker = found->second;
    // Slots hold tickets Head to Head + size - 1. With Head 5 and three slots, ticket 7 is index
    // 2, while 4 (handed out or cancelled) and 8 give nullptr.
    if (ticket < asker.Head || ticket >= asker.Head + static_cast<qint64>(asker.Slots.size()))
        return nullptr;
    return &asker.Slots[static_cast<size_t>(ticket - asker.Head)];
}

bool TThumbnailQueue::TakeDecode(bool urgent, TTask& task) {
    // The newest client first: the window opened last is the one in front of the user.
    for (auto it = FClients.rbegin(); it != FClients.rend(); ++it) {
        std::deque<qint64>& tickets = urgent ? it->second.Urgent : it->second.Normal;
        while (!tickets.empty()) {
            const qint64 ticket = tickets.front();
            tickets.pop_front();
            if (TSlot* slot = FindSlot(it->first, ticket)) {
                // Only the ticket leaves the queue; the slot stays to keep its place in the order.
                // The request and cache are copied because the decode runs unlocked, and SetCache
                // may replace FCache meanwhile.
                task.IsStore = false;
                task.Client = it->first;
                task.Ticket = ticket;
                task.Request = slot->Request;
                task.Cache = FCache;
                return true;
            }
        }
    }
    return false;
}

bool TThumbnailQueue::TakeTask(TTask& task) {
    const auto takeStore = [&] {
        task.IsStore = true;
        task.Store = std::move(FStores.front());
        FStores.pop_front();
        return true;
    };
    // When stopping, waiting tickets are ignored but the stores are still written out; false then
    // ends the worker.
    if (FStop)
        return !FStores.empty() && takeStore();
    if (static_cast<int>(FStores.size()) >= MaxWaitingStores)
        return takeStore();
    if (TakeDecode(true, task))
        return true;
    // Writing the cache waits for the pictures on screen, not for the rest of a folder.
    if (!FStores.empty())
        return takeStore();
    return TakeDecode(false, task);
}

bool TThumbnailQueue::HasWork() const {
    if (!FStores.empty())
        return true;
    if (FStop)
        return false;
    for (const auto& [id, client] : FClients)
        if (!client.Urgent.empty() || !client.Normal.empty())
            return true;
    return false;
}

void TThumbnailQueue::WorkerLoop() {
    // Below the GUI thread: on a busy machine a folder of photos decoding on every core must
    // not keep the window from answering input.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), WorkerNiceness);
    TThumbnailDecoder decoder;
    std::unique_lock lock(FMutex);
    for (;;) {
        FWork.wait(lock, [this] { return FStop || HasWork(); });
        TTask task;
        if (!TakeTask(task)) {
            if (FStop)
                return;
            continue; // only stale tickets were left
        }
        if (task.IsStore) {
            // The entry has already left FStores, so this count is what keeps WaitStored from
            // returning before the write ends.
            ++FStoring;
            lock.unlock();
            task.Store.Cache->Store(task.Store.Entry.Stamp, task.Store.Entry.Large,
                                    task.Store.Entry.FullSize);
            lock.lock();
            --FStoring;
            FDone.notify_all();
            continue;
        }
        ++FDecoding;
        const TDecodeObserver observer = FObserver;
        lock.unlock();
        if (observer)
            observer(task.Request);

        std::optional<TThumbnailDecoder::TCacheStore> store;
        TThumbnailResult result =
            decoder.Decode(task.Request, task.Cache.get(), task.Cache ? &store : nullptr);

        lock.lock();
        --FDecoding;
        // Queued under the same lock that lowers FDecoding, so WaitStored never sees a gap between
        // the two. The entry is kept even if the request was cancelled meanwhile.
        if (store)
            FStores.push_back(TStore{task.Cache, std::move(*store)});
        if (TSlot* slot = FindSlot(task.Client, task.Ticket)) {
            slot->Result = std::move(result);
            slot->Ready = true;
            // Only the front slot can be delivered. If ticket 1 finishes before ticket 0, nothing
            // is posted until 0 is done, and that round then hands out both.
            if (task.Ticket == FClients[task.Client].Head)
                PostDelivery();
        }
        FDone.notify_all();
        // Moving the contents out leaves the optional engaged, so this still tells that a store
        // was queued.
        if (store)
            FWork.notify_one();
    }
}

void TThumbnailQueue::PostDelivery() {
    // One posted round is enough, as it takes whatever is ready when it runs.
    if (FPosted)
        return;
    FPosted = true;
    QMetaObject::invokeMethod(this, &TThumbnailQueue::DeliverPosted, Qt::QueuedConnection);
}

void TThumbnailQueue::DeliverPosted() {
    {
        std::lock_guard lock(FMutex);
        // Cleared before delivering, so a result that becomes ready during the round can post
        // another.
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
            TClient* ready = nullptr;
            for (auto it = FClients.rbegin(); it != FClients.rend(); ++it)
                if (!it->second.Slots.empty() && it->second.Slots.front().Ready) {
                    ready = &it->second;
                    break;
                }
            if (!ready)
                break;
            // Checked only after the first delivery, so even a budget of 0 makes progress, one
            // picture a round.
            if (delivered > 0 && FClock() - start >= FBudget) {
                // Let input and painting run; the rest follows in the next round.
                PostDelivery();
                return delivered;
            }
            slot = std::move(ready->Slots.front());
            ready->Slots.pop_front();
            // Moves along with pop_front, or FindSlot would index the wrong slots.
            ++ready->Head;
        }
        // Outside the lock: a receiver may request more or cancel.
        if (slot.Receiver)
            slot.Receiver(slot.Result);
        ++delivered;
    }
    // Idle locks FMutex itself, so it must be called with the lock released.
    if (delivered > 0 && Idle())
        emit Drained();
    return delivered;
}

bool TThumbnailQueue::DecodesPending() const {
    // A decode under way has no ticket in the queues any more, so it is counted separately.
    if (FDecoding > 0)
        return true;
    for (const auto& [id, client] : FClients)
        if (!client.Urgent.empty() || !client.Normal.empty())
            return true;
    return false;
}

void TThumbnailQueue::WaitDecoded() {
    std::unique_lock lock(FMutex);
    // Waits for decoding, not delivery, so the owning thread can block here without running its
    // event loop.
    FDone.wait(lock, [this] { return !DecodesPending(); });
}

void TThumbnailQueue::WaitStored() {
    std::unique_lock lock(FMutex);
    FDone.wait(lock, [this] { return !DecodesPending() && FStores.empty() && FStoring == 0; });
}
