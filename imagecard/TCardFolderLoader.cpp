#include "TCardFolderLoader.h"

#include "TImageCard.h"
#include "TImageCardList.h"
#include "TThumbnailQueue.h"

#include <QPointer>

TCardFolderLoader::TCardFolderLoader(TImageCardList& list, TThumbnailQueue& queue, QObject* parent)
    : QObject(parent)
    , FList(list)
    , FQueue(queue) {}

TCardFolderLoader::~TCardFolderLoader() {
    Cancel();
}

void TCardFolderLoader::Load(const QStringList& files) {
    Cancel();
    const quint64 generation = ++FGeneration;
    FWaiting = static_cast<int>(files.size());
    if (files.isEmpty()) {
        emit Finished();
        return;
    }
    QPointer<TCardFolderLoader> loader(this);
    for (const QString& file : files)
        FQueue.Request(file, [loader, generation](const TThumbnailResult& result) {
            if (loader)
                loader->Take(generation, result);
        });
}

void TCardFolderLoader::Cancel() {
    if (FWaiting > 0)
        FQueue.Cancel();
    ++FGeneration;
    FWaiting = 0;
}

void TCardFolderLoader::Take(quint64 generation, const TThumbnailResult& result) {
    if (generation != FGeneration)
        return;
    --FWaiting;
    if (result.Loaded()) {
        TClientImageCard* card = FFactory ? FFactory(result.Path) : new TImageCard();
        card->SetHighQuality(false);
        card->SetThumbnailQueue(&FQueue);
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
