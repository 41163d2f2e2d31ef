/*
 * Turns files into cards by sending requests to the shared queue and handling each result in Take.
 * FWaiting counts the results still due, and FGeneration marks the load they belong to, so late
 * results of a cancelled load are ignored.
 */
#include "TCardFolderLoader.h"

#include "TImageCard.h"
#include "TImageCardList.h"

#include <QPointer>

TCardFolderLoader::TCardFolderLoader(TImageCardList& list, TThumbnailQueue& queue, QObject* parent)
    : QObject(parent)
    , FList(list)
    , FQueue(queue)
    , FClient(queue.NewClient()) {}

TCardFolderLoader::~TCardFolderLoader() {
    FQueue.EndClient(FClient);
}

void TCardFolderLoader::Load(const QStringList& files, int urgent) {
    Cancel();
    const quint64 generation = ++FGeneration;
    FWaiting = static_cast<int>(files.size());
    // Finished is emitted before Load returns here, so connect to it first.
    if (files.isEmpty()) {
        emit Finished();
        return;
    }
    // The callback may outlive the loader; the guarded pointer is then null and the result is
    // ignored.
    QPointer<TCardFolderLoader> loader(this);
    QList<TThumbnailRequest> requests;
    requests.reserve(files.size());
    for (qsizetype i = 0; i < files.size(); ++i)
        requests.append(TThumbnailRequest{files[i], FBox, i < urgent});
    FQueue.RequestAll(FClient, requests, [loader, generation](const TThumbnailResult& result) {
        if (loader)
            loader->Take(generation, result);
    });
}

void TCardFolderLoader::Cancel() {
    if (FWaiting > 0)
        FQueue.Cancel(FClient);
    ++FGeneration;
    FWaiting = 0;
}

void TCardFolderLoader::Take(quint64 generation, const TThumbnailResult& result) {
    // Load raises the number twice, once through Cancel: after a first load tagged 2, the next is
    // tagged 4.
    if (generation != FGeneration)
        return;
    // Counted down before the signals, so Busy is already false when the last card is announced.
    --FWaiting;
    if (result.Loaded()) {
        TClientImageCard* card = FFactory ? FFactory(result.Path) : new TImageCard();
        card->SetHighQuality(false);
        card->SetThumbnailQueue(&FQueue);
        card->SetThumbnailBox(FBox);
        card->ApplyThumbnail(result);
        FList.Add(card);
        emit CardReady(card);
    } else {
        emit FileDropped(result.Path, result.Status == TThumbnailResult::TStatus::TooLarge
                                          ? QStringLiteral("too large")
                                          : result.Message);
    }
    if (FWaiting == 0)
        emit Finished();
}
